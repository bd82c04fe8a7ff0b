#pragma once
// The VIP map.
// Its screen is still to be built; for now the scene is empty.

#include "engine/scene/Scene.h"

#include <string>

class AdultMap : public engine::Layer {
  public:
    static engine::ScenePtr createScene();
};
