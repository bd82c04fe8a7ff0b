// Every place and item of the world data must have its pictures in the baked assets: each background and
// thumbnail frame in the sheet the world names for it, and every item, open and locked, in its collection's
// sheet. The drawing table must give each item its own picture within its collection.

#include "server/World.h"

#include <gtest/gtest.h>
#include <toml++/toml.h>
#include <pugixml.hpp>

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path sourceDir() {
    return VIZIR_SOURCE_DIR;
}

fs::path assetsDir() {
    const char* dir = std::getenv("VIZIR_ASSETS");
    return dir ? fs::path(dir) : sourceDir() / "build" / "assets";
}

/// The world as the server reads it; a world it refuses fails the test with the server's reason.
server::World world() {
    std::string error;
    std::optional<server::World> w =
        server::World::load((sourceDir() / "assets/world/world.toml").string(), error);
    if (!w) {
        ADD_FAILURE() << error;
        return {};
    }
    return std::move(*w);
}

std::vector<server::Place> worldPlaces() {
    std::vector<server::Place> places;
    for (const auto& map : world().maps) places.insert(places.end(), map.begin(), map.end());
    return places;
}

// The frame names of one sheet, read from its property list; empty when the list is missing or unreadable.
class Sheets {
  public:
    const std::set<std::string>& frames(const std::string& base) {
        auto found = cache_.find(base);
        if (found != cache_.end())
            return found->second;
        std::set<std::string>& names = cache_[base];
        pugi::xml_document doc;
        if (!doc.load_file((assetsDir() / (base + ".plist")).c_str()))
            return names;
        const pugi::xml_node top = doc.child("plist").child("dict");
        for (pugi::xml_node key = top.child("key"); key; key = key.next_sibling("key")) {
            if (std::string(key.text().get()) != "frames")
                continue;
            const pugi::xml_node dict = key.next_sibling("dict");
            for (pugi::xml_node frame = dict.child("key"); frame; frame = frame.next_sibling("key"))
                names.insert(frame.text().get());
        }
        return names;
    }

  private:
    std::map<std::string, std::set<std::string>> cache_;
};

TEST(WorldPictures, WorldHasEveryPlace) {
    const server::World w = world();
    auto places = [&](server::MapId map) { return w.maps[static_cast<int>(map)].size(); };
    EXPECT_EQ(places(server::MapId::Vizir), 28u);
    EXPECT_EQ(places(server::MapId::Slots), 10u);
    EXPECT_EQ(places(server::MapId::Highroller), 8u);
    EXPECT_EQ(places(server::MapId::Vip), 3u);
    EXPECT_EQ(places(server::MapId::Limited), 1u);
}

TEST(WorldPictures, EveryBackgroundThumbnailAndItemIsBaked) {
    Sheets sheets;
    int missing = 0;
    auto expectFrame = [&](const std::string& sheet, const std::string& frame, const std::string& place) {
        if (sheets.frames(sheet).count(frame))
            return;
        ADD_FAILURE() << place << ": no frame \"" << frame << "\" in " << sheet << ".plist";
        ++missing;
    };
    for (const server::Place& p : worldPlaces()) {
        expectFrame(p.backgroundSheet, p.background, p.name);
        expectFrame(p.thumbnailSheet, p.thumbnail, p.name);
        for (size_t i = 0; i < p.items.size(); ++i) {
            expectFrame(p.sheet, p.folder + std::to_string(i) + ".png", p.name);
            expectFrame(p.sheet, p.folder + std::to_string(i) + "_locked.png", p.name);
        }
    }
    EXPECT_EQ(missing, 0);
}

TEST(WorldPictures, EverySheetPictureExists) {
    std::set<std::string> bases;
    for (const server::Place& p : worldPlaces()) bases.insert({p.sheet, p.backgroundSheet, p.thumbnailSheet});
    for (const std::string& base : bases) {
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file((assetsDir() / (base + ".plist")).c_str())) << base;
        std::string texture;
        const pugi::xml_node top = doc.child("plist").child("dict");
        for (pugi::xml_node key = top.child("key"); key; key = key.next_sibling("key")) {
            if (std::string(key.text().get()) != "metadata")
                continue;
            const pugi::xml_node meta = key.next_sibling("dict");
            for (pugi::xml_node m = meta.child("key"); m; m = m.next_sibling("key"))
                if (std::string(m.text().get()) == "textureFileName")
                    texture = m.next_sibling().text().get();
        }
        ASSERT_FALSE(texture.empty()) << base;
        // The texture is named beside its property list, or from the top of the assets.
        const fs::path beside = (assetsDir() / base).parent_path() / texture;
        EXPECT_TRUE(fs::exists(beside) || fs::exists(assetsDir() / texture)) << base << ": " << texture;
    }
}

TEST(WorldPictures, EachItemHasItsOwnDrawing) {
    const toml::table drawings = toml::parse_file((sourceDir() / "assets/world/pictures.toml").string());
    for (const server::Place& p : worldPlaces()) {
        const toml::table* table = drawings[p.name].as_table();
        ASSERT_NE(table, nullptr) << "no drawings for " << p.name;
        std::set<std::string> seen;
        for (const std::string& item : p.items) {
            const std::optional<std::string> how = (*table)[item].value<std::string>();
            ASSERT_TRUE(how.has_value()) << p.name << ": no drawing for " << item;
            EXPECT_TRUE(seen.insert(*how).second) << p.name << ": " << item << " is drawn like another item";
        }
    }
}

}  // namespace
