#pragma once
// The rules of the daily spin's three-reel machine: what three equal symbols pay, when a pull of
// the lever counts as a spin, and when the turning reels stop.

#include "game/client/ClientRecords.h"

#include <array>
#include <optional>

namespace dailyspin {

constexpr int kSymbolCount = 9;
constexpr int kReelCount = 3;

struct Prize {
    int coins = 0;
    int chips = 0;
    bool doubleXp = false;  ///< double experience for six hours
};

/// The prize of three equal symbols, by symbol.
constexpr std::array<Prize, kSymbolCount> kPrizes{{
    {.doubleXp = true},
    {.coins = 2000},
    {.chips = 50},
    {.coins = 10000},
    {.coins = 20000},
    {.chips = 100},
    {.chips = 10},
    {.chips = 500},
    {.coins = 5000},
}};

/// The symbol the result row wins with, when all three reels show it.
std::optional<int> winningSymbol(const std::array<int, kReelCount>& row);

/// The profile change that reports a prize to the server.
ClientRecords::PLAYER_SERVER_PROFILE_DATA prizeChange(int symbol);

/// The lever rests at the top of its track and spins when pulled below its bottom.
constexpr float kLeverTop = 363;
constexpr float kLeverBottom = 214;
/// A release after a pull of at least this many points spins.
constexpr float kLeverPull = kLeverTop - kLeverBottom;

constexpr bool releaseSpins(float grabbedAtY, float releasedAtY) {
    return grabbedAtY - releasedAtY >= kLeverPull;
}

/// Every tick draws anew how many ticks the spin lasts; it stops on the first tick that reaches its
/// draw, so a spin lasts from the fewest to the most ticks.
constexpr int kFewestTicks = 50;
constexpr int kMostTicks = 100;

constexpr bool stopsAfter(int ticks, int draw) {
    return ticks >= draw;
}

}  // namespace dailyspin
