#pragma once
// What the game holds of the player, as tools that drive the game (the driver, scenario tests) read it.

#include <array>
#include <string>

namespace game {

struct ProfileProbe {
    std::string id;
    long long coins = 0;
    long long chips = 0;
    /// Chips the bingo room took for cards not dealt yet: the server is charged for them at the
    /// deal, and leaving the room first gives them back.
    long long heldChips = 0;
    int level = 0;
    std::array<int, 9> powers{};  ///< counts by power kind, 0 double XP .. 8 joker
};

/// The profile as the game holds it now.
ProfileProbe probeProfile();

/// Forgets what the game holds in memory, as a fresh process would start (the driver runs several
/// games one after another in one process).
void resetGame();

}  // namespace game
