/*
 * Checks the power-ups of a round: how daubs fill the meter, which powers a draw awards, where
 * they land on a card and when they pay out. The meter runs in a cycle of filling, drawing,
 * playing and draining, and most calls made out of turn leave it where it is. Random draws use
 * fixed seeds, so the counts they are compared with repeat from run to run. The last tests put
 * powers on a real card, because collecting a box or tapping an instant win depends on the state
 * of the tile and the card.
 */
#include "game/vizir/rules/BingoCard.h"
#include "game/vizir/rules/PowerMeter.h"
#include "game/vizir/rules/PowerPlacement.h"
#include "game/vizir/rules/RoundPayout.h"

#include "game/rules/Seeded.h"

#include <gtest/gtest.h>

#include <set>

using namespace game::vizir;

namespace {

// Built directly from numbers, without a deal: tile 0 is ball 1, tile 1 is ball 2, and tile 6
// (column 1, row 1) is ball 15 + 1 + 1 = 17.
BingoCard plainCard() {
    CardNumbers numbers;
    for (int t = 0; t < kTileCount; ++t) {
        numbers[t] = tileColumn(t) * kBallsPerColumn + tileRow(t) + 1;
    }
    return BingoCard(numbers);
}

}  // namespace

TEST(PowerMeter, StepTable) {
    struct Case {
        int before;
        int toFill;
        // Empty when the meter is already full and the daub makes no step.
        std::optional<float> percent;
        bool full;
    };
    // A meter that fills in two daubs still starts at 33.33 and then jumps straight to 100.
    const Case cases[] = {
        {0, 3, 33.33f, false},       {1, 3, 66.99f, false}, {2, 3, 100.0f, true},
        {3, 3, std::nullopt, false}, {0, 2, 33.33f, false}, {1, 2, 100.0f, true},
        {2, 2, std::nullopt, false},
    };
    for (const auto& c : cases) {
        auto step = meterStep(c.before, c.toFill);
        ASSERT_EQ(step.has_value(), c.percent.has_value()) << c.before << " of " << c.toFill;
        if (step) {
            EXPECT_FLOAT_EQ(step->percent, *c.percent);
            EXPECT_EQ(step->full, c.full);
        }
    }
}

TEST(PowerMeter, FillsDrawsDrainsAndFillsAgain) {
    PowerMeter meter;
    EXPECT_FALSE(meter.play()) << "nothing drawn yet";
    EXPECT_FALSE(meter.daub()->full);
    EXPECT_FALSE(meter.daub()->full);
    EXPECT_TRUE(meter.daub()->full);
    EXPECT_FALSE(meter.daub()) << "a fourth daub before the draw does not move it";
    meter.drawn(true);
    EXPECT_EQ(meter.state(), PowerMeter::State::Ready);
    EXPECT_FALSE(meter.daub());
    // Charging while a power is ready does not touch the current fill; it shortens the next one,
    // after the drain, from three daubs to two.
    meter.superCharge();
    EXPECT_TRUE(meter.play());
    EXPECT_EQ(meter.drainSeconds(), 5);
    EXPECT_FALSE(meter.daub()) << "daubs while draining do not carry over";
    meter.drained();
    EXPECT_FLOAT_EQ(meter.daub()->percent, 33.33f);
    EXPECT_TRUE(meter.daub()->full) << "two daubs after a super charger";
}

TEST(PowerMeter, ADrawOfNothingLeavesItFullForTheRound) {
    PowerMeter meter;
    meter.daub();
    meter.daub();
    meter.daub();
    meter.drawn(false);
    EXPECT_EQ(meter.state(), PowerMeter::State::Exhausted);
    EXPECT_FALSE(meter.play());
    // Exhausted is final here: not even drained() lets the meter start filling again.
    meter.drained();
    EXPECT_FALSE(meter.daub());
}

TEST(AwardedPowers, NeverJokersAndInstantWinsAreRare) {
    auto random = seeded(5);
    std::array<int, kPowerKindCount> counts{};
    const int draws = 168000;
    for (int i = 0; i < draws; ++i) {
        ++counts[drawAwardedPower(random)];
    }
    EXPECT_EQ(counts[JOKER_CARD], 0);
    // One draw in 24 is an instant win, about 7,000 of 168,000. The other 23/24 is split evenly
    // over seven kinds, 23/168 or about 23,000 each. The tolerances are more than four standard
    // deviations wide.
    EXPECT_NEAR(counts[INSTANT_WIN], draws / 24.0, 400);
    for (int k = 0; k < 7; ++k) {
        EXPECT_NEAR(counts[k], draws * 23 / 168.0, 600) << k;
    }
}

TEST(PowerPlacement, FreeTilesNeverOfferTheCentreAndRunOut) {
    auto random = seeded(8);
    FreeTiles free;
    EXPECT_EQ(free.size(), 24);
    EXPECT_FALSE(free.contains(kFreeTile));
    free.setOccupiedTile(3);
    // Occupying the same tile twice must lower the count only once.
    free.setOccupiedTile(3);
    EXPECT_EQ(free.size(), 23);
    std::set<int> taken;
    // takeRandom() removes the tile it returns, which is what ends this loop. A set of 23
    // different tiles then shows that every free tile came out.
    while (auto tile = free.takeRandom(random)) {
        taken.insert(*tile);
    }
    EXPECT_EQ(taken.size(), 23u);
    EXPECT_FALSE(taken.contains(3));
    EXPECT_FALSE(taken.contains(kFreeTile));
    EXPECT_TRUE(free.empty());
}

TEST(PowerPlacement, ParachutesLandOneInEachBand) {
    auto random = seeded(2);
    for (int i = 0; i < 500; ++i) {
        auto tiles = drawParachuteTiles(random);
        std::array<int, 4> bandOf{};
        for (int t : tiles) {
            ASSERT_NE(t, kFreeTile);
            // Without the centre, each band has six tiles: 0 to 5, 6 to 11, 13 to 18 and 19 to 24.
            int band = t <= 5 ? 0 : t <= 11 ? 1 : t <= 18 ? 2 : 3;
            ++bandOf[band];
        }
        EXPECT_EQ(bandOf, (std::array<int, 4>{1, 1, 1, 1}));
    }
}

TEST(PowerPlacement, WhatEachKindLays) {
    EXPECT_EQ(placementOf(SINGLE_DAUB).sprites, 1);
    EXPECT_EQ(placementOf(DOUBLE_DAUB).sprites, 2);
    EXPECT_TRUE(placementOf(DOUBLE_DAUB).daubsAtOnce);
    for (auto kind : {PRESENT_BOX, MONEY_SQUARE, INSTANT_WIN}) {
        EXPECT_EQ(placementOf(kind).sprites, 1);
        EXPECT_FALSE(placementOf(kind).daubsAtOnce);
    }
    for (auto kind : {DOUBLE_XP, DOUBLE_WIN, SUPER_CHARGER}) {
        EXPECT_EQ(placementOf(kind).sprites, 0);
    }
}

TEST(PowerPlacement, ABoxOrSquareCountsOnceAndOnlyOnADaubedTile) {
    BingoCard card = plainCard();
    PlacedPower box(PRESENT_BOX, 0);
    PlacedPower square(MONEY_SQUARE, 1);
    PlacedPower instant(INSTANT_WIN, 2);
    // Trying too early does not use up the box; it can still be collected once its tile is daubed.
    EXPECT_FALSE(box.collect(card)) << "tile not daubed yet";
    card.touch(*card.call(1));
    card.touch(*card.call(2));
    EXPECT_TRUE(box.collect(card));
    EXPECT_FALSE(box.collect(card));
    EXPECT_FALSE(box.collect(card));
    EXPECT_TRUE(square.collect(card));
    EXPECT_FALSE(square.collect(card));
    // The tile is daubed first, so the refusal below comes from the kind of power and not from the
    // tile's state.
    card.daubOutright(2);
    EXPECT_FALSE(instant.collect(card)) << "an instant win is not collected";
}

TEST(FreeWins, JokerAndInstantWinTable) {
    const RoundClaims open{3, 0};
    const RoundClaims openWithOwnBingo{3, 1};
    const RoundClaims noneLeftOwnBingo{0, 1};
    const RoundClaims noneLeftNoBingo{0, 0};
    EXPECT_EQ(jokerDaub(false, open), FreeWin::None);
    EXPECT_EQ(jokerDaub(true, open), FreeWin::Win);
    EXPECT_EQ(jokerDaub(true, openWithOwnBingo), FreeWin::Win);
    // The joker is disarmed only when both things hold: no claims are left and the player already
    // has a bingo. With none left and no bingo of their own, the player still wins.
    EXPECT_EQ(jokerDaub(true, noneLeftOwnBingo), FreeWin::DisarmJoker);
    EXPECT_EQ(jokerDaub(true, noneLeftNoBingo), FreeWin::Win);

    BingoCard card = plainCard();
    const int tile = 6;  // ball 17
    EXPECT_EQ(instantWinTap(card, tile, open, false), FreeWin::None) << "not called yet";
    // The tile only has to be called; it is not daubed before the tap.
    card.call(17);
    EXPECT_EQ(instantWinTap(card, tile, open, false), FreeWin::Win);
    EXPECT_EQ(instantWinTap(card, tile, open, true), FreeWin::None) << "round over";
    // The same card gives a different answer because the tap only judges. The card itself changes
    // when claimOutright() is called.
    EXPECT_EQ(instantWinTap(card, tile, noneLeftOwnBingo, false), FreeWin::DisarmJoker);
    card.claimOutright();
    EXPECT_EQ(instantWinTap(card, tile, open, false), FreeWin::None) << "a card wins once";
}
