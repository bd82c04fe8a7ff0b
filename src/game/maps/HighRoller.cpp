/*
 * Describes the high-roller map to the shared MenuBarMap base in one filled-in style record, and
 * wraps a map built from it in a scene.
 */
#include "game/maps/HighRoller.h"

namespace {

/// The cities' names as players read them, in the order of their buttons.
const std::vector<std::string_view> highRollerCollections{
    "Royal Family",   "Cleopatra",           "Bonnie & Clyde", "Wicked Garden",
    "Romeo & Juliet", "Tarv Amusement Park", "Olympus",        "Zodiac"};

// The city count and the titles must change together: eight cities, eight names.
MenuBarMapStyle highRollerStyle() {
    return {
        .layout = "highRoller/Scene.csb",
        .layoutTag = HighRoller::kLayoutTag,
        .cityContainer = {MenuBarMap::kScrollView, 101},
        .cityCount = 8,
        .dimTag = 279,
        .rulesKey = "highroller",
        .unlockRule = UnlockRule::HighRoller,
        .map = CityDataManager::MAP_HIGHROLLER,
        .cityNameAtPlay = "highroller",
        .scrolls = true,
        .seedsAtPlay = false,
        .panelShowsFirstCity = false,
        .titles = highRollerCollections,
    };
}

}  // namespace

// When init() fails, the map is dropped and the caller gets a scene without a map in it, not a
// null pointer.
engine::ScenePtr HighRoller::createScene() {
    auto scene = engine::Scene::create();
    auto map = std::make_shared<HighRoller>();
    if (map->init()) {
        scene->addChild(map);
    }
    return scene;
}

HighRoller::HighRoller() : MenuBarMap(highRollerStyle()) {}
