/*
 * Plays the spins one after another on a single set of reels and adds up the results in a
 * ReturnReport. Each round draws a spin, moves the reels, evaluates the window and opens a chest
 * if one was won. The reels are shuffled once at the start and carry their order from spin to
 * spin.
 */
#include "game/slots/rules/ReturnSimulation.h"

#include "game/slots/rules/Bets.h"
#include "game/slots/rules/ReelStops.h"
#include "game/slots/rules/TreasureChest.h"

namespace game::slots {

// Line and chest coins count together: 150 and 40 back for 200 staked give 0.95. With nothing
// staked the result is 0, not a division by zero.
double ReturnReport::returned() const {
    return staked > 0 ? static_cast<double>(lineCoins + chestCoins) / static_cast<double>(staked) : 0.0;
}

double ReturnReport::perSpin(long long count) const {
    return spins > 0 ? static_cast<double>(count) / static_cast<double>(spins) : 0.0;
}

ReturnReport simulateReturn(const CityPayTable& table, long long spins, engine::Random& random,
                            Stopping stopping) {
    const Stake stake{kMaxLines, kMinBetPerLine};
    ReturnReport report;
    Reels reels = shuffledReels(random);
    for (long long i = 0; i < spins; ++i) {
        SpinDraw draw = drawSpin(random);
        if (stopping == Stopping::Early) {
            // Stopped part-way: each reel stands where it had turned to, with no second look.
            for (int r = 0; r < kReelCount; ++r) {
                turnReel(reels[r], random.uniform(1, draw.reelStopTicks[r]));
            }
        } else {
            spinReels(reels, draw, random);
        }
        SpinResult result = evaluateSpin(shownWindow(reels), stake, table);
        ++report.spins;
        report.staked += stake.total();
        report.lineCoins += result.win;
        for (const auto& line : result.winningLines) {
            // Runs of 3, 4 and 5 go to places 0, 1 and 2; evaluateSpin lists no shorter run, so
            // the index cannot be negative.
            ++report.runs[line.run.count - kShortestRun];
        }
        if (result.bonusWon) {
            ++report.chests;
            report.chestCoins += openChest(stake.total(), random).coins;
        }
    }
    return report;
}

}  // namespace game::slots
