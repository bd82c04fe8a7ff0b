#include "game/slots/rules/Bets.h"

namespace game::slots {

Stake fewerLines(Stake stake) {
    if (stake.lines >= 2 && stake.lines <= kMaxLines) {
        --stake.lines;
    }
    return stake;
}

Stake moreLines(Stake stake) {
    if (stake.lines < kMaxLines && stake.betPerLine > 0 && stake.lines < kTotalBetCap / stake.betPerLine) {
        ++stake.lines;
    }
    return stake;
}

Stake higherBet(Stake stake, int coins) {
    long long doubled = 2LL * stake.betPerLine;
    bool affordable = stake.lines > 0 && doubled < coins / stake.lines;
    if (affordable && doubled * stake.lines <= kTotalBetCap) {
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
