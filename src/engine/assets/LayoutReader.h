#pragma once
// Reads one layout file, and the files it includes, into nodes or a timeline.
//
// The reader walks the XML in document order. Variables and repeats are worked out as it goes:
// a <var> holds for what follows it in the same element, a <repeat> reads its body once per
// value. Faults are reported with the file and line and skipped; the rest is still built.

#include "engine/actions/TimelineData.h"
#include "engine/assets/LayoutElement.h"
#include "engine/assets/LayoutFactory.h"
#include "engine/assets/LayoutScope.h"

#include <pugixml.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class LayoutReader {
  public:
    explicit LayoutReader(const LayoutFactory& factory) : factory_(factory) {}

    /// Values an include hands to the file it includes, over the file's own defaults.
    using Presets = std::vector<std::pair<std::string, LayoutValue>>;

    /// The built root of a layout file; nullptr when it is missing or unreadable.
    NodePtr build(std::string_view path, const Presets& presets = {});
    /// The timeline of a layout file; nullptr when the file cannot be read or holds none.
    std::shared_ptr<TimelineData> timeline(std::string_view path);

  private:
    struct File {
        std::string path;
        std::string text;
        pugi::xml_document doc;
        std::vector<std::size_t> lineStarts;
        int lineOf(const pugi::xml_node& node) const;
    };
    using Visit = std::function<void(const pugi::xml_node&, const LayoutScope&)>;

    /// Opens and parses a file; reports and answers nullptr when it cannot.
    std::unique_ptr<File> open(std::string_view path);
    /// Sets up the file's scope and loads its sheets; shared by build() and timeline().
    void prepare(const File& file, LayoutScope& scope);
    /// Visits the elements inside `parent`, working out vars and repeats on the way; top-level
    /// vars are defaults.
    void walk(const File& file, const pugi::xml_node& parent, LayoutScope& scope, bool topLevel,
              const Visit& visit);
    void repeat(const File& file, const pugi::xml_node& element, const LayoutScope& scope,
                const Visit& visit);
    LayoutElement element(const File& file, const pugi::xml_node& node, const LayoutScope& scope);
    void reportUnread(const LayoutElement& element);

    NodePtr buildNode(const File& file, const pugi::xml_node& node, const LayoutScope& scope);
    void buildChildren(const File& file, const pugi::xml_node& node, const LayoutScope& scope, Node& into,
                       const LayoutFactory::Adopt& adopt);
    NodePtr include(const File& file, const pugi::xml_node& node, const LayoutScope& scope);
    /// Tag, name, position, anchor, size, scale, rotation, visibility, opacity, colour, z, cascade.
    static void applyCommon(LayoutElement& element, Node& node);

    void readTrack(const File& file, const pugi::xml_node& node, const LayoutScope& scope,
                   TimelineData& data);
    void readKey(LayoutElement& key, TimelineTrack& track);

    const LayoutFactory& factory_;
    std::vector<std::string> including_;  ///< the files being read, outermost first
};

}  // namespace engine
