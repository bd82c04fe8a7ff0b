#pragma once
// The menu bar of the high-roller and VIP maps, and the name of the map the player is on.
// Its panel is still to be built; for now it holds only what other screens share.

#include "engine/scene/Scene.h"

#include <string>

class MenuUp : public engine::Layer {
  public:
    /// "daymap", "slots", "highroller" or "adult".
    static std::string mapName;
};
