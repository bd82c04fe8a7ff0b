#pragma once
// The round results, which pay out a round of a city.
// Its screen is still to be built; for now the scene is empty.

#include "engine/scene/Scene.h"

#include <string>

class GameOver : public engine::Layer {
  public:
    /// `city` is the played city's index in the player's collections of the selected map.
    static engine::ScenePtr createScene(int city);

    static int playedCity;
};
