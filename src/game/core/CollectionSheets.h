#pragma once
// Where each collection's item pictures lie: the base path of its sprite sheet (base + ".plist"
// and base + ".png"), found by the collection's name. The table is part of the program, not of
// the server's data; a name matches only when it is exactly equal.

#include "game/core/CityDataManager.h"

#include <optional>
#include <string>
#include <string_view>

namespace CollectionSheets {

/// The sheet of a collection of one map, by its `CityName`; the slots map has none.
std::optional<std::string> forMapCity(CityDataManager::MAPNAME map, std::string_view cityName);
/// The sheet of a slot city, by its icon file name ("hearts.png").
std::optional<std::string> forSlotIcon(std::string_view iconFile);
/// The sheet of any collection, by the name the gift centre lists it under.
std::optional<std::string> forAnyName(std::string_view name);

}  // namespace CollectionSheets
