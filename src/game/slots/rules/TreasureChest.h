#pragma once
// What the treasure chest holds: most often the spin's stake in coins, sometimes a card of the
// slot city's collection instead.

#include "engine/base/Random.h"

#include <array>
#include <optional>

namespace game::slots {

struct ChestPrize {
    int coins = 0;
    /// A collection card, 1 to 11.
    std::optional<int> card;
};

/// The coins come 13 times in 16, the card 3 times in 16.
constexpr double kChestCoinChance = 13.0 / 16.0;

/// The prize of a chest opened after a spin that staked `stake` coins.
ChestPrize openChest(int stake, engine::Random& random);

/// The coins each of the four flying coins adds to the counter; they add up to `coins`.
std::array<int, 4> coinShares(int coins);

}  // namespace game::slots
