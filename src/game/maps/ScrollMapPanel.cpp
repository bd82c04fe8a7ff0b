// The day map's play panel: opening it for a tapped city, the unlock check, the lobby count, and
// Play, which asks the server for a room and waits for it before moving to the bingo room.

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "game/client/VizirClient.h"
#include "game/common/ConnectingCircle.h"
#include "game/common/UnlockLevel.h"
#include "game/core/CityDataManager.h"
#include "game/core/GameSceneManager.h"
#include "game/core/PlayerProfileManager.h"
#include "game/maps/ScrollMap.h"
#include "game/maps/ScrollMapCities.h"

namespace {

constexpr int kTappedOpacity = 45;
constexpr int kPanelMenu = 1014;
constexpr int kPanelZ = 2;
constexpr const char* kPlayersPoll = "players";
constexpr const char* kGameLoading = "loading";

}  // namespace

void ScrollMap::createPlayPannel() {
    playPanel_ = PlayPanel::create({.menuTag = kPanelMenu, .initialPicture = "4panel/arrows.png"});
    playPanel_->setHandler([this](int item) { playClicked(item); });
    addChild(playPanel_, kPanelZ);
}

void ScrollMap::cityTapped(int tag) {
    if (tag < 0 || tag >= static_cast<int>(collectionList.size())) {
        engine::log::warn("no collection for city {}", tag);
        return;
    }
    cityTag = tag;
    profile->setCurrentCityTag(tag);

    schedule(
        kPlayersPoll, [this](float dt) { updatePlayersInRoom(dt); }, kPlayersInterval);
    selectedCity = cityData->getCityData(tag);
    selectedCityRules = {};
    cityData->loadCityGamePlayData(selectedCity.CityName, selectedCityRules);
    engine::log::debug("Current CITY BG PATH {}", selectedCity.CityBackGroundAssetPath);

    for (const engine::NodePtr& button : cityButtons) {
        if (button->tag() == tag) {
            button->setOpacity(kTappedOpacity);
        }
    }
    dimLayer->setVisible(true);
    playPanel_->openFor(
        selectedCity.CityBackGroundAssetPath,
        tag < kDayMapCityCount ? dayMapCities[static_cast<std::size_t>(tag)].name : selectedCity.CityName,
        selectedCityRules.costPerCard);
    cityName = selectedCity.CityName;
    checkVisibility();
    lockMap();
}

void ScrollMap::checkVisibility() {
    const int needed = unlockLevel(UnlockRule::DayMap, cityData->getSelectedMapTag(), selectedCityRules,
                                   cityTag, selectedCityRules);
    playPanel_->showUnlock(profile->getUserLevel(), needed);
}

void ScrollMap::updatePlayersInRoom(float /*dt*/) {
    client->requestLobbyPlayerCount();
    playPanel_->setPlayers(client->getTotalLobbyPlayersCount());
}

void ScrollMap::playClicked(int senderTag) {
    if (senderTag == PlayPanel::kPlayItem) {
        unschedule(kPlayersPoll);
        engine::log::debug("can play true");
        // Play while the panel spins shut would start a round the player just turned down.
        if (!playEnabled || panelClosing_) {
            return;
        }
        playEnabled = false;
        yScrollPos = cityScrollView_->innerContainerPosition().y;
        listPositionSaved_ = true;
        engine::log::debug("scrool pos is {}", yScrollPos);
        if (!playPanel_->showsPlay()) {
            return;
        }
        engine::Random::shared().seedWithTime();
        client->setAquiredNewRoomInstance(false);
        client->callUserPlayClicked();
        client->sceneManager->createConnectingCircle();
        schedule(kGameLoading, [this](float dt) { checkGameLoading(dt); });
        playPanel_->showLoading(true);
        return;
    }
    if (senderTag == PlayPanel::kCloseItem && !panelClosing_) {
        closePlayPanel();
    }
}

void ScrollMap::checkGameLoading(float /*dt*/) {
    if (client->getAquiredNewRoomInstance()) {
        playPanel_->showLoading(false);
        client->sceneManager->loadScene(SceneManager::GameSceneManager::PLAY_VIZIR, false, 0, 0);
    }
}

void ScrollMap::closePlayPanel() {
    if (client->sceneManager->isLoading) {
        // The room is on its way in; the panel goes with the map.
        return;
    }
    unschedule(kPlayersPoll);
    if (isScheduled(kGameLoading)) {
        // Closed while it waits for a room: the player turned the round down, so the room that
        // the server finds afterwards is not entered, and nothing is left turning over the map.
        unschedule(kGameLoading);
        if (engine::Scene* running = scene()) {
            running->removeChildByTag(ConnectingCircle::kTag);
        }
    }
    if (cityName == "limited") {
        cityData->loadMapAssetsInfoData(CityDataManager::MAP_VIZIR, CityDataManager::OWNER_SELF);
        cityData->setSelectedMapTag(CityDataManager::MAP_VIZIR);
        cityData->setSelectedInvontoryMapTag(CityDataManager::MAP_VIZIR);
    }
    playEnabled = true;
    engine::log::debug("can play false");
    panelClosing_ = true;
    playPanel_->spinShut([this] {
        panelClosing_ = false;
        cityScrollView_->setTouchEnabled(true);
        for (const engine::NodePtr& button : cityButtons) {
            button->setOpacity(255);
        }
        dimLayer->setVisible(false);
        buttonclickAble = true;
    });
}
