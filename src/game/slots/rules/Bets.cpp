/*
 * Each function takes a stake by value and returns the changed one, or the same one when the step
 * is not allowed.
 */
#include "game/slots/rules/Bets.h"

namespace game::slots {

Stake fewerLines(Stake stake) {
    if (stake.linesCount >= 2 && stake.linesCount <= kMaxLines) {
        --stake.linesCount;
    }
    return stake;
}

Stake moreLines(Stake stake) {
    // Dividing the cap avoids an overflowing product, and the test before it a division by zero.
    // At 10000 a line the limit is 10: 9 lines become 10, and 10 stay.
    if (stake.linesCount < kMaxLines && stake.betPerLine > 0 &&
        stake.linesCount < totalBetCap / stake.betPerLine) {
        ++stake.linesCount;
    }
    return stake;
}

Stake higherBet(Stake stake, int coins) {
    long long doubled = 2LL * stake.betPerLine;
    // With 1000 coins on 20 lines the limit is 50: a bet of 20 doubles to 40, but 40 goes back to
    // 10.
    bool affordable = stake.linesCount > 0 && doubled < coins / stake.linesCount;
    if (affordable && doubled * stake.linesCount <= totalBetCap) {
        stake.betPerLine = static_cast<int>(doubled);
    } else {
        stake.betPerLine = kMinBetPerLine;
    }
    return stake;
}

Stake lowerBet(Stake stake) {
    if (stake.betPerLine >= 2 * kMinBetPerLine) {
        stake.betPerLine /= 2;
    }
    return stake;
}

}  // namespace game::slots
