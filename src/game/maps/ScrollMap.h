#pragma once
// The day map of bingo cities, and the choice of city that outlives a change of scene.
// Its screen is still to be built; for now the scene is empty.

#include "engine/scene/Scene.h"

#include <string>

class ScrollMap : public engine::Layer {
  public:
    static engine::ScenePtr createScene();

    /// The chosen city, an index into the player's collections of the selected map.
    static int cityTag;
    /// The chosen city's name or picture name, or "vip", "highroller", "limited" on the special maps.
    static std::string cityName;
    /// A collections album is open over a map or the room.
    static bool inventoryClicked;
};
