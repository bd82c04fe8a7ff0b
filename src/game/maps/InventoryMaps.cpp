// The album's map tabs, which show another map's collections, and the check that pays the
// collections completed since the album was last opened.

#include "game/client/VizirClient.h"
#include "game/core/PlayerProfileManager.h"
#include "game/maps/AlbumRules.h"
#include "game/maps/CollectionComplete.h"
#include "game/maps/Inventory.h"
#include "game/maps/ScrollMap.h"

#include <algorithm>

namespace {

constexpr int kAchievementsPage = 385;

/// The map tabs, children of the layout root, by the number of the map each one shows.
constexpr std::array<int, album::kMapCount> kMapTabTags{198, 197, 196, 194, 195};
/// How much a tab stands out when it shows the album's own map.
constexpr float kShownTabScale = 1.1f;
constexpr float kOtherTabScale = 0.9f;

}  // namespace

void Inventory::otherButtons() {
    for (int map = 0; map < album::kMapCount; ++map) {
        auto& tab = layoutRoot->child<engine::Button>(kMapTabTags[static_cast<std::size_t>(map)]);
        tab.addTouchEventListener(
            [this](engine::Widget& w, engine::TouchPhase p) { otherButtonsClick(w, p); });
        tab.setScale(map == shownMap() ? kShownTabScale : kOtherTabScale);
        mapTabs[static_cast<std::size_t>(map)] = &tab;
    }
}

void Inventory::otherBUttonsVisibility() {
    for (engine::Button* tab : mapTabs) {
        if (tab) {
            tab->setVisible(false);
            tab->setTouchEnabled(false);
        }
    }
}

void Inventory::otherBUttonsVisibilityTrue() {
    for (engine::Button* tab : mapTabs) {
        if (tab) {
            tab->setVisible(true);
            tab->setTouchEnabled(true);
        }
    }
}

void Inventory::otherButtonsClick(engine::Widget& sender, engine::TouchPhase phase) {
    if (phase != engine::TouchPhase::Ended || popupOver() || !mapTapsEnabled) {
        return;
    }
    const auto found = std::find(kMapTabTags.begin(), kMapTabTags.end(), sender.tag());
    if (found == kMapTabTags.end()) {
        return;
    }
    const auto map = static_cast<CityDataManager::MAPNAME>(found - kMapTabTags.begin());
    mapTapsEnabled = false;
    cityData->setSelectedInvontoryMapTag(map);

    if (page(kAchievementsPage).isVisible()) {
        mapTapsEnabled = true;
        for (int m = 0; m < album::kMapCount; ++m) {
            mapTabs[static_cast<std::size_t>(m)]->setScale(m == map ? kShownTabScale : kOtherTabScale);
        }
        achievementsNow();
        return;
    }
    // Another map's collections come in a new album, which takes over what this one was handed.
    engine::Node* host = parent();
    if (!host) {
        return;
    }
    auto next = engine::make<Inventory>(Opening{.goToProfile = opening_.goToProfile,
                                                .otherMapClicked = true,
                                                .giveInputBack = opening_.giveInputBack});
    if (ownScene_) {
        next->becomeOwnScene();
    }
    closed_ = true;
    // The thumbnail sheets stay for the new album, which drops them when it goes.
    next->sheetsLoaded_.insert(next->sheetsLoaded_.end(), sheetsLoaded_.begin(), sheetsLoaded_.end());
    sheetsLoaded_.clear();
    host->addChild(next, zOrder(), kTag);
    removeFromParent();
}

void Inventory::checkIfRoomCompleted(float) {
    if (openFriendInventory) {
        return;
    }
    const CityDataManager::MAPNAME map = shownMap();
    for (std::size_t i = 0; i < cities.size(); ++i) {
        if (!album::completionDue(map, cities[i])) {
            continue;
        }
        const int city = static_cast<int>(i);
        // Settling reloads the map being played; the album's map must be the loaded one for each city.
        cityData->loadMapAssetsInfoData(map, CityDataManager::OWNER_SELF);
        std::vector<CitiesItems::CITYINVENTORYDATA> loaded;
        cityData->loadCitiesInventoryInfo(loaded, CityDataManager::OWNER_SELF);
        if (cityData->saveDeductInventoryCardAtOnce(city)) {
            client->syncCitiesInventoryPlayDataToServer(0, 0, map, city, true);
        }
        profile->setIsUserLevelUp(false);
        ScrollMap::cityTag = city;
        setTag(kTag);
        if (auto popup = CollectionComplete::create()) {
            addChild(popup, 1, CollectionComplete::kTag);
        }
    }
}
