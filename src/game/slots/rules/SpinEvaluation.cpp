/*
 * Scores a stopped window: evaluateSpin reads each played line through evaluateLine, looks up its
 * multiple in the city's table and collects wins and cards, then counts scatters over the whole
 * window. winTier separately grades a win against the total bet.
 */
#include "game/slots/rules/SpinEvaluation.h"

#include "game/slots/rules/Paylines.h"

#include <algorithm>

namespace game::slots {

int countScatters(const Window& window) {
    int n = 0;
    for (const auto& reel : window) {
        n += static_cast<int>(std::count(reel.begin(), reel.end(), scatterSymbolId));
    }
    return n;
}

SpinResult evaluateSpin(const Window& window, const Stake& stake, const CityPayTable& table) {
    SpinResult result;
    result.stake = stake;
    int multipliers = 0;
    // Keeps the line index within kPaylines whatever line count the stake holds.
    int lines = std::clamp(stake.linesCount, 0, kPaylineCount);
    for (int line = 0; line < lines; ++line) {
        auto shown = symbolsOnLine(window, line);
        LineResult run = evaluateLine(shown);
        if (run.count < kShortestRun) {
            continue;
        }
        LineWin win{line, run, kPaylines[line].rows(), table.totalAmountCalculation(run.symbol, run.count)};
        multipliers += win.multiplier;
        result.winningLines.push_back(win);
        // Two lines of five with the same symbol give one card; five wilds give the wild's own
        // card.
        if (run.count == kReelCount &&
            std::find(result.cards.begin(), result.cards.end(), run.symbol) == result.cards.end()) {
            result.cards.push_back(run.symbol);
        }
    }
    result.scatterHits = countScatters(window);
    result.bonusWon = result.scatterHits >= kChestScatters;
    // The multiples are of the bet per line, not of the total: lines paying 5 and 20 at 10 coins a
    // line win 250.
    result.win = multipliers * stake.betPerLine;
    return result;
}

WinTier winTier(int win, int totalBet) {
    if (totalBet < 1) {
        return WinTier::None;
    }
    // The 64-bit products cannot overflow, and the highest tier is tested first. At a stake of 200
    // the tiers begin at 2000, 4000 and 12000 coins.
    long long w = win;
    if (w >= 60LL * totalBet) {
        return WinTier::SuperBig;
    }
    if (w >= 20LL * totalBet) {
        return WinTier::Mega;
    }
    if (w >= 10LL * totalBet) {
        return WinTier::Big;
    }
    return WinTier::None;
}

}  // namespace game::slots
