#pragma once
// The bingo room, where a round is played.
// Its screen is still to be built; for now the scene is empty.

#include "engine/scene/Scene.h"

#include <string>

class PlayVizir : public engine::Layer {
  public:
    static engine::ScenePtr createScene();
};
