#pragma once
// What a bingo round pays once it is over: experience for the daubs, coins for the money squares,
// chips for the bingos, the ranking bonus, and whatever the collected present boxes held.
//
// Everything is worked out here from the round's counters, before anything is shown, so that the
// profile, the server and the screen all see the same amounts.

#include "game/core/PowerKind.h"
#include "game/vizir/rules/RankingBonus.h"

#include "engine/base/Random.h"

#include <array>
#include <optional>
#include <vector>

namespace game::vizir {

/// Counted during the round, on every card together.
struct RoundCounters {
    int daubs = 0;
    int moneySquares = 0;
    int bingos = 0;
    int presentBoxes = 0;
};

/// The city's rates.
struct PayoutRates {
    int xpPerDaub = 0;
    int cardPrice = 0;
    int coinsPerMoneySquare = 0;
};

/// Extra chips the first box of the kind holds.
constexpr int kBoxChips = 2;

struct PresentBoxContents {
    std::vector<PowerKind> awardedPowers;
    /// A collection item of the city (0 to 9, never the round's own item), when a box held one.
    std::optional<int> boxItemIndex;
    /// A box held two chips.
    bool boxChipsWon = false;
};

/// Opens `boxes` present boxes for a player of `level`, in a round played for item `roundItem`.
/// A round gives at most one box item and one box of chips; the rest are power-ups.
PresentBoxContents getPresentBoxContent(int boxes, int level, int roundItem, engine::Random& random);

struct RoundPayout {
    int experience = 0;
    int coins = 0;
    /// The box chips included.
    int chips = 0;
    /// The chips before the box chips, as the chips count-up shows them.
    int chipsWithoutBox = 0;
    PresentBoxContents boxes;
    /// Power-ups gained by kind, for the profile delta and the stock.
    std::array<int, kPowerKindCount> powerCounts{};
};

/// A double XP doubles the experience; a double win doubles coins and chips, bonus included,
/// but not the box chips.
RoundPayout roundPayout(const RoundCounters& counters, const PayoutRates& rates, const RankingBonus& bonus,
                        bool doubleXp, bool doubleWin, PresentBoxContents boxes);

/// The experience a daub shows: doubled by a double XP, never more than doubled.
constexpr int daubExperience(int xpPerDaub, bool doubled) {
    return doubled ? 2 * xpPerDaub : xpPerDaub;
}

/// A power-up given as a reward (a present box, a level-up): any kind but the joker, with the
/// instant win rarer (1 in 24) than each of the others (23 in 168).
PowerKind drawAwardedPower(engine::Random& random);

/// The collection item a round is played for: 0 to 9 alike, 10 half and 11 a third as often.
int drawRoundItem(engine::Random& random);

}  // namespace game::vizir
