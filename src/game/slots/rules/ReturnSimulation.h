#pragma once
// Plays a city's machine for many spins to find what it gives back of the stakes: the check
// that a pay table is fair to the player and to the house.
//
// Every spin plays all 20 lines at 10 coins a line; a treasure chest is opened whenever one is
// won. The reels stop by themselves, or, for a player who presses stop on every spin, early.

#include "game/slots/rules/PayTable.h"

#include "engine/base/Random.h"

#include <array>

namespace game::slots {

struct ReturnReport {
    long long spins = 0;
    long long staked = 0;
    long long lineCoins = 0;
    long long chestCoins = 0;
    /// Winning lines with runs of three, four and five.
    std::array<long long, 3> runs{};
    long long chests = 0;

    /// Coins given back for each coin staked.
    double returned() const;
    /// How often something happens per spin.
    double perSpin(long long count) const;
};

enum class Stopping { ByThemselves, Early };

ReturnReport simulateReturn(const CityPayTable& table, long long spins, engine::Random& random,
                            Stopping stopping = Stopping::ByThemselves);

}  // namespace game::slots
