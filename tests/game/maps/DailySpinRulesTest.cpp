// What the daily spin's three reels pay, when a pull of the lever spins, and how long the reels turn.

#include "game/popups/rules/DailySpinRules.h"

#include <gtest/gtest.h>

namespace {

using namespace dailyspin;

// The daily spin's rules are checked as plain functions, without a stage. In the first test a row
// of reels goes through winningSymbol, and the symbol it finds goes on to prizeChange, so each
// case follows a spin from reels to prize. Three alike pay only for symbols 0 to 8 here: the row
// of nines wins nothing. The second test checks the two limits of a spin, how far the lever must
// be pulled and when a reel stops.
TEST(DailySpinRules, OnlyThreeAlikePayAndTheChangeCarriesThatPrizeAlone) {
    struct Case {
        std::array<int, kReelCount> row;
        std::optional<int> wins;
        int coins;
        int chips;
        bool doubleXp;
    };
    const Case cases[] = {
        {{0, 0, 0}, 0, 0, 0, true},
        {{1, 1, 1}, 1, 2000, 0, false},
        {{2, 2, 2}, 2, 0, 50, false},
        {{3, 3, 3}, 3, 10000, 0, false},
        {{4, 4, 4}, 4, 20000, 0, false},
        {{5, 5, 5}, 5, 0, 100, false},
        {{6, 6, 6}, 6, 0, 10, false},
        {{7, 7, 7}, 7, 0, 500, false},
        {{8, 8, 8}, 8, 5000, 0, false},
        {{4, 4, 2}, std::nullopt, 0, 0, false},
        {{1, 3, 1}, std::nullopt, 0, 0, false},
        {{9, 9, 9}, std::nullopt, 0, 0, false},
    };
    for (const Case& c : cases) {
        const std::optional<int> symbol = winningSymbol(c.row);
        EXPECT_EQ(symbol, c.wins) << c.row[0] << c.row[1] << c.row[2];
        // A losing row is passed on as -1, so prizeChange has to take a number that is no symbol
        // and answer with no prize.
        const auto change = prizeChange(symbol.value_or(-1));
        EXPECT_EQ(change.coins, c.coins) << c.row[0];
        EXPECT_EQ(change.chips, c.chips) << c.row[0];
        EXPECT_EQ(change.doubleXpforSixHour, c.doubleXp) << c.row[0];
        // Everything else of the change keeps the defaults the server reads as "no change".
        EXPECT_EQ(change.levelPoints, -1);
        EXPECT_EQ(change.daubId, -1);
        EXPECT_EQ(change.slotslevelpercent, 1);
        EXPECT_EQ(change.powers, (std::array<int, 9>{}));
    }
}

TEST(DailySpinRules, ALeverPullSpinsFromFullLengthAndAReelTurnsFiftyToAHundredTicks) {
    // The shortest pull that spins is 149 points: 380 down to 231 is exactly 149, while 380 down
    // to 240 is only 140.
    EXPECT_FALSE(releaseSpins(kLeverTop, kLeverTop - 148));
    EXPECT_TRUE(releaseSpins(kLeverTop, kLeverTop - 149));
    EXPECT_TRUE(releaseSpins(380, 231)) << "the pull counts from where the lever was grabbed";
    EXPECT_FALSE(releaseSpins(380, 240));

    EXPECT_FALSE(stopsAfter(kFewestTicks - 1, kFewestTicks));
    EXPECT_TRUE(stopsAfter(kFewestTicks, kFewestTicks));
    EXPECT_FALSE(stopsAfter(kMostTicks - 1, kMostTicks));
    EXPECT_TRUE(stopsAfter(kMostTicks, kMostTicks)) << "no draw keeps a spin going past its last tick";
}

}  // namespace
