/*
 * Finds the symbol that a row of three reels wins with and turns it into the profile change that
 * pays it; both steps treat a symbol as an index into kPrizes.
 */
#include "game/popups/rules/DailySpinRules.h"

namespace dailyspin {

std::optional<int> winningSymbol(const std::array<int, kReelCount>& row) {
    if (row[0] == row[1] && row[1] == row[2] && row[0] >= 0 && row[0] < kSymbolCount) {
        return row[0];
    }
    return std::nullopt;
}

ClientRecords::PLAYER_SERVER_PROFILE_DATA prizeChange(int symbol) {
    ClientRecords::PLAYER_SERVER_PROFILE_DATA change;
    if (symbol < 0 || symbol >= kSymbolCount) {
        // An out-of-range symbol yields a change with no prize assigned.
        return change;
    }
    const Prize& prize = kPrizes[static_cast<std::size_t>(symbol)];
    change.coins = prize.coins;
    change.chips = prize.chips;
    change.doubleXpforSixHour = prize.doubleXp;
    return change;
}

}  // namespace dailyspin
