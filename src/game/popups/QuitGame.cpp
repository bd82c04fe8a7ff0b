#include "game/popups/QuitGame.h"

#include "engine/assets/Layout.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "game/client/VizirClient.h"
#include "game/core/CityDataManager.h"
#include "game/core/PlayerProfileManager.h"
#include "game/popups/MenuUp.h"
#include "game/maps/ScrollMap.h"
#include "game/popups/PopupParts.h"

namespace {

constexpr const char* kLayout = "quitGame/Scene.csb";
constexpr int kPanel = 24;
constexpr int kLeaveButton = 27;
constexpr int kStayButton = 28;

bool onSlotsMap() {
    return CityDataManager::getInstance()->getSelectedMapTag() == CityDataManager::MAP_SLOTS;
}

}  // namespace

SceneManager::GameSceneManager::SCENE_STACK quitDestination(std::string_view mapName,
                                                            std::string_view cityName) {
    using Scenes = SceneManager::GameSceneManager;
    if (mapName == "daymap") {
        return Scenes::VIZIR_MAP;
    }
    if (mapName == "adult") {
        return Scenes::VIP_MAP;
    }
    if (mapName == "highroller") {
        return Scenes::HIGH_ROLLER_MAP;
    }
    return cityName == "limited" ? Scenes::SLOTS_MAP : Scenes::VIZIR_MAP;
}

std::shared_ptr<QuitGame> QuitGame::create(Room room) {
    return engine::make<QuitGame>(std::move(room));
}

QuitGame::~QuitGame() {
    popups::emptyTextureCache();
}

bool QuitGame::init() {
    popups::addShade(*this);
    engine::Node& panel = engine::addLayout(*this, kLayout).child(kPanel);
    popups::onPress(panel.child<engine::Button>(kLeaveButton), [this] { leave(); });
    popups::onPress(panel.child<engine::Button>(kStayButton), [this] { stay(); });
    return true;
}

void QuitGame::stay() {
    if (!onSlotsMap() && room_.openInput) {
        room_.openInput();
    }
    removeFromParent();
}

void QuitGame::leave() {
    if (onSlotsMap()) {
        return;
    }
    // Chips the server has charged are gone there too: giving them back here would show chips
    // that the next answer takes away again.
    PlayerProfileManager* profile = PlayerProfileManager::getInstance();
    const int uncharged = room_.takeUnchargedChips ? room_.takeUnchargedChips() : 0;
    profile->setVizirCredits(profile->getVizirCredits() + uncharged);

    VizirClient* client = VizirClient::getInstance();
    client->callUserExitGameInstance();
    client->callUserExitsRoomInstance();
    client->setUserExitsCurrentGameInstance(true);
    if (room_.stopRound) {
        room_.stopRound();
    }
    if (room_.openInput) {
        room_.openInput();
    }
    if (room_.returningToMap) {
        room_.returningToMap();
    }
    engine::log::info("CITY TO RETURN {} ", ScrollMap::cityName);
    client->sceneManager->loadScene(quitDestination(MenuUp::mapName, ScrollMap::cityName), true, 0, 0);
}
