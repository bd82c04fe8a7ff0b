#pragma once
// The slots map of ten slot cities, and the slot city chosen on it.
// Its screen is still to be built; for now the scene is empty.

#include "engine/scene/Scene.h"

#include <string>

class Slots : public engine::Layer {
  public:
    static engine::ScenePtr createScene();

    /// The chosen slot city's icon file name ("hearts.png"), or "limited".
    static std::string slotsCity;
};
