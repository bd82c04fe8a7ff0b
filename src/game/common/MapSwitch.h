#pragma once
// The map switcher that the day map, the slots map and the menu bar each carry: a button for every
// map a player can travel to, and one for the limited city, which each screen opens in place. The
// buttons' tags differ from layout to layout; where each button leads does not.

#include "engine/scene/Node.h"
#include "game/core/CityDataManager.h"
#include "game/core/GameSceneManager.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

struct MapSwitchButtons {
    int dayMap;
    int slotsMap;
    int highRollerMap;
    int limitedCity;
    int vipMap;
};

namespace mapswitch {

struct Destination {
    CityDataManager::MAPNAME map;
    SceneManager::GameSceneManager::SCENE_STACK scene;
};

/// Where a switcher button leads; nothing for the limited city and for any other tag.
std::optional<Destination> destination(const MapSwitchButtons& switcher, int tag);

/// Wires the five buttons, children of `root`, to `act` with the pressed button's tag: as the touch
/// begins when `onTouchBegan`, else as it ends.
void wire(engine::Node& root, const MapSwitchButtons& switcher, bool onTouchBegan,
          std::function<void(int)> act);

/// Makes `map` the one played and shown in the album, with the player's own collections of it.
void selectMap(CityDataManager::MAPNAME map);

/// Leaves the map `current` for the one a switcher button leads to: the map's own sheets and the
/// pictures no longer in use are dropped, the target is selected and its scene loads. False, with
/// nothing done, for the limited city, for `current` itself and for any other tag.
bool leaveFor(const MapSwitchButtons& switcher, int tag, CityDataManager::MAPNAME current,
              const std::vector<std::string>& ownSheets);

}  // namespace mapswitch
