#pragma once
// Reads XML property lists: sheets' frame tables, the server's city and collection data, the pay table.

#include "engine/assets/Value.h"

#include <optional>
#include <string_view>

namespace engine {

class PropertyList {
  public:
    /// The root value of property-list text; nothing when the text is not a readable list.
    static std::optional<Value> parse(std::string_view xml);
    /// The root dictionary of property-list text; nothing when it is not a list with a dictionary root.
    static std::optional<ValueMap> parseDictionary(std::string_view xml);
    /// A property-list file under the asset folder; reports a problem when it is missing.
    static std::optional<ValueMap> loadDictionary(std::string_view assetPath);
};

}  // namespace engine
