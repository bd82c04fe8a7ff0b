/*
 * Sets up the VIP map as plain data: a style record of three cities on a screen that does not
 * scroll goes to the shared map base, which does the rest.
 */
#include "game/maps/AdultMap.h"

namespace {

/// The cities' names as players read them, in the order of their buttons.
const std::vector<std::string_view> vipCollections{"Burlesque", "Honeymoon", "Adults In Uniform"};

MenuBarMapStyle vipStyle() {
    return {
        .layout = "Adult_map/Scene.csb",
        .layoutTag = AdultMap::kLayoutTag,
        .cityContainer = {},
        .cityCount = 3,
        .dimTag = 189,
        .rulesKey = "vip",
        .unlockRule = UnlockRule::Vip,
        .map = CityDataManager::MAP_VIP,
        .cityNameAtPlay = "vip",
        .scrolls = false,
        .seedsAtPlay = true,
        .panelShowsFirstCity = true,
        .titles = vipCollections,
    };
}

}  // namespace

// A map whose init fails is left out, so the caller gets an empty scene rather than null.
engine::ScenePtr AdultMap::createScene() {
    auto scene = engine::Scene::create();
    auto map = std::make_shared<AdultMap>();
    if (map->init()) {
        scene->addChild(map);
    }
    return scene;
}

AdultMap::AdultMap() : MenuBarMap(vipStyle()) {}
