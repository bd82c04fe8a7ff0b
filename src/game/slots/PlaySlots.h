#pragma once
// The slot room that holds the slot machine.
// Its screen is still to be built; for now the scene is empty.

#include "engine/scene/Scene.h"

#include <string>

class PlaySlots : public engine::Layer {
  public:
    static engine::ScenePtr createScene();
};
