/*
 * Checks how the reels are drawn, turned and settled, what a long run of simulated spins yields,
 * and what a chest pays. Outcomes are random, so the tests either hold each draw to fixed bounds
 * or compare a share over many trials with the expected chance, within a tolerance. The generators
 * are seeded, which makes a result repeat from run to run. A strip holds each of the 11 symbols
 * once and its first three positions are in view, which is where the chance of 3 in 11 comes from.
 */
#include "game/slots/rules/ReelStops.h"
#include "game/slots/rules/ReturnSimulation.h"
#include "game/slots/rules/TreasureChest.h"

#include "game/rules/Seeded.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

using namespace game::slots;

namespace {

/// A strip with `symbol` at `position`, and the wild and the scatter otherwise out of view.
ReelStrip stripWith(Symbol symbol, int position) {
    ReelStrip strip{1, 2, 3, 4, 5, 6, 7, 8, 9, wildSymbolId, scatterSymbolId};
    // Swapping keeps each symbol on the strip exactly once, which the chances below depend on.
    // Putting the scatter at position 1, for example, sends the 2 to the scatter's old place at
    // the end.
    std::swap(strip[position], strip[positionOf(strip, symbol)]);
    return strip;
}

bool inView(const ReelStrip& strip, Symbol symbol) {
    return positionOf(strip, symbol) < kRowCount;
}

/// How often `symbol` is in view after reel `reel` settles from `start`.
double shownAfterSettling(const ReelStrip& start, int reel, bool wildSpin, Symbol symbol) {
    // The seed is made from the reel, the kind of spin and the symbol, so cases that differ in
    // these draw different sequences. The position is left out: both scatter cases of reel 2 share
    // one.
    auto random = seeded(static_cast<std::uint64_t>(reel) * 31 + (wildSpin ? 7 : 0) + symbol);
    const int trials = 20000;
    int shown = 0;
    for (int i = 0; i < trials; ++i) {
        // Settling changes the strip in place, so each trial needs a fresh copy of the start.
        ReelStrip strip = start;
        settleReel(strip, reel, wildSpin, random);
        shown += inView(strip, symbol) ? 1 : 0;
    }
    return static_cast<double>(shown) / trials;
}

}  // namespace

TEST(ReelStops, EachStepBringsTheBottomSymbolRoundToTheTop) {
    ReelStrip strip;
    std::iota(strip.begin(), strip.end(), 0);
    ReelStrip turned = strip;
    turnReel(turned);
    EXPECT_EQ(turned.front(), 1);
    EXPECT_EQ(turned.back(), 0);
    // One turn and ten more make a full round of 11, which restores the strip.
    turnReel(turned, 10);
    EXPECT_EQ(turned, strip);
    // Whole rounds cancel out: 7 + 22 turns leave the reel where 7 would.
    turnReel(turned, 7 + 2 * kSymbolCount);
    EXPECT_EQ(turned.front(), 7);
}

TEST(ReelStops, ReelsStopInOrderAfterTheirOwnSteps) {
    auto random = seeded(9);
    // The bounds are inclusive and the ranges don't meet, so whatever is drawn, each reel stops
    // after the one to its left: reel 1 by tick 10 at the latest, reel 2 from tick 17.
    const std::array<std::pair<int, int>, kReelCount> ranges{
        {{7, 10}, {17, 20}, {28, 31}, {39, 42}, {50, 53}}};
    int wildSpins = 0;
    const int spins = 20000;
    for (int i = 0; i < spins; ++i) {
        SpinDraw draw = drawSpin(random);
        for (int r = 0; r < kReelCount; ++r) {
            ASSERT_GE(draw.reelStopTicks[r], ranges[r].first);
            ASSERT_LE(draw.reelStopTicks[r], ranges[r].second);
        }
        wildSpins += draw.wildSpin() ? 1 : 0;
    }
    // About 800 of the 20000 spins should be wild spins, give or take 120.
    EXPECT_NEAR(static_cast<double>(wildSpins) / spins, 0.04, 0.006);
    EXPECT_TRUE((SpinDraw{{}, 39}).wildSpin());
    EXPECT_FALSE((SpinDraw{{}, 40}).wildSpin());
}

TEST(ReelStops, TheSecondLookOfAStoppingReel) {
    struct Case {
        const char* what;
        int reel;
        bool wildSpin;
        Symbol symbol;
        int position;
        double shown;  // how often the symbol is in view afterwards
    };
    // A reshuffle shows a symbol 3 times in 11; five tries at the wild miss it (8/11)^5 of the time,
    // six (a reshuffle, then five tries) (8/11)^6.
    const double reshuffled = 3.0 / 11;
    // This comes to about 0.80, and the chance with one more try to about 0.85.
    const double pushed = 1 - std::pow(8.0 / 11, 5);
    const double pushedAfterReshuffle = 1 - std::pow(8.0 / 11, 6);
    // A symbol turned away may come back, because the reshuffle can put it in view again, hence
    // 3/11 and not 0. A symbol already out of view causes no reshuffle and stays out. On a wild
    // spin, reel 3 first turns its wild away and then tries to bring one in, which gives the six
    // tries.
    const Case cases[] = {
        {"reel 1 keeps a scatter in view", 0, false, scatterSymbolId, 1, 1.0},
        {"reel 2 turns a scatter away", 1, false, scatterSymbolId, 0, reshuffled},
        {"reel 2 leaves a scatter out of view", 1, false, scatterSymbolId, 5, 0.0},
        {"reel 3 turns a wild away", 2, false, wildSymbolId, 2, reshuffled},
        {"reel 3 keeps a scatter", 2, false, scatterSymbolId, 2, 1.0},
        {"reel 4 turns a scatter away", 3, false, scatterSymbolId, 1, reshuffled},
        {"reel 5 turns a scatter away", 4, false, scatterSymbolId, 2, reshuffled},
        {"a wild spin keeps a wild in view", 0, true, wildSymbolId, 0, 1.0},
        {"a wild spin pushes the wild into view", 0, true, wildSymbolId, 9, pushed},
        {"reel 3 on a wild spin may bring it back", 2, true, wildSymbolId, 1, pushedAfterReshuffle},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(shownAfterSettling(stripWith(c.symbol, c.position), c.reel, c.wildSpin, c.symbol),
                    c.shown, 0.015)
            << c.what;
    }
}

TEST(ReelStops, ASpinTurnsEveryReelAndKeepsItsSymbols) {
    auto random = seeded(12);
    Reels reels = shuffledReels(random);
    for (int i = 0; i < 100; ++i) {
        // The same reels go from spin to spin, so a symbol lost or doubled by any of the hundred
        // spins would show up in the check below.
        spinReels(reels, drawSpin(random), random);
        for (const auto& strip : reels) {
            // A copy is sorted, because the next spin starts from the real order.
            ReelStrip sorted = strip;
            std::sort(sorted.begin(), sorted.end());
            ReelStrip all;
            std::iota(all.begin(), all.end(), 0);
            ASSERT_EQ(sorted, all);
        }
    }
    auto window = shownWindow(reels);
    EXPECT_EQ(window[4][2], reels[4][2]);
}

TEST(ReelStops, RunsAndChestsComeAsOftenAsTheMachineIsDesignedFor) {
    // The table stays empty: the figures checked are counts of runs and chests and the sum staked,
    // none of which depends on what a run pays.
    CityPayTable table;
    auto random = seeded(21);
    auto report = simulateReturn(table, 100000, random);
    EXPECT_NEAR(report.perSpin(report.runs[0]), 0.68, 0.02);
    EXPECT_NEAR(report.perSpin(report.runs[1]), 0.16, 0.01);
    EXPECT_NEAR(report.perSpin(report.runs[2]), 0.056, 0.004);
    EXPECT_NEAR(report.perSpin(report.chests), 0.033, 0.003);
    EXPECT_EQ(report.staked, 100000LL * 200);
}

TEST(TreasureChest, MostChestsPayTheStakeAndSomeACard) {
    auto random = seeded(13);
    const int chests = 32000;
    int paid = 0;
    for (int i = 0; i < chests; ++i) {
        // A chest gives either a card or the whole stake in coins, never both.
        auto prize = openChest(200, random);
        if (prize.card) {
            ASSERT_EQ(prize.coins, 0);
            ASSERT_GE(*prize.card, 1);
            ASSERT_LE(*prize.card, 11);
        } else {
            ASSERT_EQ(prize.coins, 200);
            ++paid;
        }
    }
    EXPECT_NEAR(static_cast<double>(paid) / chests, kChestCoinChance, 0.01);
    // The amounts include zero, very small ones and an odd one, since rounding in the split must
    // neither lose nor add a coin.
    for (int coins : {0, 3, 10, 200, 1001}) {
        auto shares = coinShares(coins);
        EXPECT_EQ(std::accumulate(shares.begin(), shares.end(), 0), coins)
            << "the counter ends on what was paid";
    }
}
