/*
 * Maps the tags of a screen's switcher buttons to a map and its scene, and carries out the change.
 * `wire` only reports the pressed tag; the screen's callback decides what to do, and can pass the
 * tag to `leaveFor`. That one frees the old map's pictures, selects the new map and loads its
 * scene, in this order.
 */
#include "game/common/MapSwitch.h"

#include "engine/render/FrameStore.h"
#include "engine/render/TextureStore.h"
#include "engine/ui/Button.h"
#include "game/common/ButtonTaps.h"

namespace mapswitch {

using SceneManager::GameSceneManager;

std::optional<Destination> destination(const MapSwitchButtons& switcher, int tag) {
    if (tag == switcher.dayMap) {
        return Destination{CityDataManager::MAP_VIZIR, GameSceneManager::VIZIR_MAP};
    }
    if (tag == switcher.slotsMap) {
        return Destination{CityDataManager::MAP_SLOTS, GameSceneManager::SLOTS_MAP};
    }
    if (tag == switcher.highRollerMap) {
        return Destination{CityDataManager::MAP_HIGHROLLER, GameSceneManager::HIGH_ROLLER_MAP};
    }
    if (tag == switcher.vipMap) {
        return Destination{CityDataManager::MAP_VIP, GameSceneManager::VIP_MAP};
    }
    // The limited city's tag ends here too, so a caller has to handle that button itself.
    return std::nullopt;
}

void wire(engine::Node& root, const MapSwitchButtons& switcher, bool onTouchBegan,
          std::function<void(int)> act) {
    for (int tag : {switcher.dayMap, switcher.slotsMap, switcher.highRollerMap, switcher.limitedCity,
                    switcher.vipMap}) {
        // Each handler holds its own copy of `act` and reads the tag from the button pressed, so
        // one handler body serves all five.
        auto pressed = [act](engine::Widget& sender) { act(sender.tag()); };
        engine::Node& button = root.child<engine::Button>(tag);
        if (onTouchBegan) {
            buttons::onBegan(button, pressed);
        } else {
            buttons::onEnded(button, pressed);
        }
    }
}

void selectMap(CityDataManager::MAPNAME map) {
    CityDataManager* cities = CityDataManager::getInstance();
    cities->loadMapAssetsInfoData(map, CityDataManager::OWNER_SELF);
    cities->setSelectedMapTag(map);
    cities->setSelectedInvontoryMapTag(map);
}

bool leaveFor(const MapSwitchButtons& switcher, int tag, CityDataManager::MAPNAME current,
              const std::vector<std::string>& ownSheets) {
    const std::optional<Destination> target = destination(switcher, tag);
    // Both refusals come before anything is freed or selected, so on false the current map can
    // carry on unchanged.
    if (!target || target->map == current) {
        return false;
    }
    for (const std::string& sheet : ownSheets) {
        engine::FrameStore::shared().removeSheet(sheet);
    }
    // The sheets have to go first: while a sheet is stored, its frames can keep their texture in
    // use.
    engine::TextureStore::shared().removeUnused();
    // Selected before the scene loads, so that the new scene already finds its own map as the
    // current one.
    selectMap(target->map);
    GameSceneManager::getInstance()->loadScene(target->scene, false, 0, 0);
    return true;
}

}  // namespace mapswitch
