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
    /// The ranking bonus the room leaves for the payout: chips (the card price times the
    /// multiplier of the player's best place), added to the round's chips.
    static int extraCoinsFromLeaderBoardWin;
    /// The same place's coins (the coins of a money square times the multiplier), added to the
    /// round's coins.
    static int extraChipsFromLeaderBoardWin;
};
