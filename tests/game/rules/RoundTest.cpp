/*
 * Checks the rules around a round of bingo: the order and timing of the balls, paying for cards,
 * the bonus for a place in the ranking, and the payout at the end. Most of these are plain
 * functions tested with tables of inputs and results. CardCharges is the exception, since it
 * remembers one purchase and its answers depend on whether the cards were dealt or refunded first.
 * Results feed one another in places: the best place sets the ranking bonus, which the payout adds
 * to its own counters before any doubling. Random parts use fixed seeds.
 */
#include "game/vizir/rules/BallCalls.h"
#include "game/vizir/rules/CardCharges.h"
#include "game/vizir/rules/CollectionReward.h"
#include "game/vizir/rules/RankingBonus.h"
#include "game/vizir/rules/RoundPayout.h"

#include "game/rules/Seeded.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

using namespace game::vizir;

namespace {

std::vector<std::string> names(std::initializer_list<int> balls) {
    std::vector<std::string> out;
    for (int b : balls) {
        out.push_back(ballName(b));
    }
    return out;
}

// The order is taken by value, so sorting it leaves the caller's sequence alone. Comparing with 1
// to 75 catches a missing ball, a repeated one and a blank 0 at once.
bool isPermutationOfAllBalls(std::vector<int> order) {
    std::sort(order.begin(), order.end());
    std::vector<int> all(kBallCount);
    std::iota(all.begin(), all.end(), 1);
    return order == all;
}

}  // namespace

TEST(BallCalls, TheServersOrderComesFirstAndTheRestFillsIn) {
    auto random = seeded(1);
    std::vector<std::string> full;
    for (int b = kBallCount; b >= 1; --b) {
        full.push_back(ballName(b));
    }
    auto order = callOrder(full, random);
    EXPECT_EQ(order.front(), 75);
    EXPECT_EQ(order.back(), 1);

    // The server's three balls keep their places at the front, and the other 72 follow in random
    // order.
    auto partial = callOrder(names({40, 2, 66}), random);
    ASSERT_EQ(partial.size(), 75u);
    EXPECT_EQ((std::vector<int>{partial[0], partial[1], partial[2]}), (std::vector<int>{40, 2, 66}));
    EXPECT_TRUE(isPermutationOfAllBalls(partial));

    auto none = callOrder({}, random);
    EXPECT_TRUE(isPermutationOfAllBalls(none));
}

TEST(BallCalls, BadOrRepeatedEntriesStayBlankCallsAndTheOrderStopsAt75) {
    auto random = seeded(2);
    std::vector<std::string> server = names({5, 9});
    server.push_back("O99");
    server.push_back("B5");
    server.push_back("");
    auto order = callOrder(server, random);
    ASSERT_EQ(order.size(), 75u);
    EXPECT_EQ((std::vector<int>{order[0], order[1], order[2], order[3], order[4]}),
              (std::vector<int>{5, 9, 0, 0, 0}));
    // Bad entries use up their slots. Five of the 75 are taken by 5, 9 and three blanks, so 70 are
    // left for the 73 remaining balls and three balls are never called. That makes 2 + 70 = 72
    // balls, plus the value 0.
    std::set<int> called(order.begin(), order.end());
    EXPECT_EQ(called.size(), 73u) << "72 balls once each and the blank";

    std::vector<std::string> tooMany(100, "B1");
    EXPECT_EQ(callOrder(tooMany, random).size(), 75u);
}

TEST(BallCalls, TheServersClock) {
    struct Case {
        int elapsed;
        int due;
        JoinPhase phase;
        int ballsLeft;
    };
    // Ball 0 is due at 50 and another follows every 5, so 62 gives (62 − 50) / 5 = 2. Joining
    // opens at 45, before the first ball, and closes at 70 when ball 4 is due. While it is open
    // the balls left are 4 minus the index due, which gives 5 when the index is still −1.
    const Case cases[] = {
        {0, -1, JoinPhase::Countdown, 0},  {30, -1, JoinPhase::Countdown, 0},
        {44, -1, JoinPhase::Countdown, 0}, {45, -1, JoinPhase::Running, 5},
        {49, -1, JoinPhase::Running, 5},   {50, 0, JoinPhase::Running, 4},
        {62, 2, JoinPhase::Running, 2},    {69, 3, JoinPhase::Running, 1},
        {70, 4, JoinPhase::Closed, 0},     {420, 74, JoinPhase::Closed, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ballIndexDue(c.elapsed), c.due) << c.elapsed;
        EXPECT_EQ(joinPhase(c.elapsed), c.phase) << c.elapsed;
        EXPECT_EQ(ballsLeftToJoin(c.elapsed), c.ballsLeft) << c.elapsed;
    }
    // The limits are inclusive: 4 and 8 are the last values that pass.
    EXPECT_TRUE(asksForOrderAgain(4));
    EXPECT_FALSE(asksForOrderAgain(5));
    EXPECT_TRUE(takesOrderAgain(8));
    EXPECT_FALSE(takesOrderAgain(9));
}

TEST(CardCharges, TheServerIsChargedOnceWhenTheCardsAreDealt) {
    CardCharges charges;
    // buy() takes the number of cards, the price of one and the chips held, and returns the chips
    // left: 100 − 3 × 10 = 70.
    EXPECT_EQ(charges.buy(3, 10, 100), 70);
    EXPECT_FALSE(charges.serverChargePosted());
    EXPECT_EQ(charges.buy(1, 10, 70), std::nullopt) << "one purchase a round";
    // Dealing turns the purchase into a server charge of −30, handed out once. From then on a
    // refund gives 0, because the chips have really been spent.
    EXPECT_EQ(charges.dealt(), -30);
    EXPECT_EQ(charges.dealt(), std::nullopt) << "a late join's second deal charges nothing more";
    EXPECT_EQ(charges.refund(), 0) << "quitting gives back nothing the server was charged";
}

TEST(CardCharges, ChipsForCardsNeverDealtComeBack) {
    CardCharges charges;
    EXPECT_EQ(charges.buy(4, 25, 100), 0) << "exactly enough";
    // Before the deal the full 4 × 25 comes back and the cards are forgotten, so a later deal has
    // nothing to charge.
    EXPECT_EQ(charges.refund(), 100);
    EXPECT_EQ(charges.cards(), 0);
    EXPECT_EQ(charges.dealt(), std::nullopt) << "refunded cards are not charged";
    EXPECT_EQ(charges.refund(), 0) << "given back once";
}

TEST(CardCharges, ShortChipsBuyNothingAndNoCardsChargeNothing) {
    CardCharges charges;
    EXPECT_EQ(charges.buy(2, 30, 59), std::nullopt);
    EXPECT_EQ(charges.buy(0, 30, 100), std::nullopt);
    // Five cards would cost only 5 of the 100 chips, so it is the number of cards that is refused.
    EXPECT_EQ(charges.buy(5, 1, 100), std::nullopt);
    EXPECT_EQ(charges.dealt(), std::nullopt);
    EXPECT_EQ(charges.refund(), 0);
    // A refused purchase does not use up the round's single purchase.
    EXPECT_EQ(charges.buy(2, 30, 60), 0) << "the buttons may be pressed again";
    EXPECT_EQ(cardPrice(30, false), 30);
    EXPECT_EQ(cardPrice(30, true), 60);
}

TEST(RankingBonus, TierByRoomSize) {
    // Each tier includes its upper bound: up to 50 players give 4, up to 100 give 6, up to 200
    // give 12, and above that 24. An empty room gives 0.
    const std::pair<int, int> tiers[] = {{0, 0},   {1, 4},    {49, 4},   {50, 4},   {51, 6},  {99, 6},
                                         {100, 6}, {101, 12}, {199, 12}, {200, 12}, {201, 24}};
    for (auto [players, tier] : tiers) {
        EXPECT_EQ(rankingTier(players), tier) << players;
    }
    // The first argument is the number of players, not the tier. The tier is divided by the place
    // and rounded down: 4 players in third place give 4 / 3 = 1, and 201 players in fifth give 24
    // / 5 = 4.
    EXPECT_EQ(rankingMultiplier(4, 1), 4);
    EXPECT_EQ(rankingMultiplier(4, 2), 2);
    EXPECT_EQ(rankingMultiplier(4, 3), 1);
    EXPECT_EQ(rankingMultiplier(4, 4), 1);
    EXPECT_EQ(rankingMultiplier(201, 5), 4);
}

TEST(RankingBonus, ThePlayersOwnBestPlaceAndNothingWithoutOne) {
    const std::vector<std::string> winners{"17", "me", "23", "me"};
    EXPECT_EQ(ownBestPlace(winners, "me"), 2);
    EXPECT_EQ(ownBestPlace(winners, "17"), 1);
    EXPECT_EQ(ownBestPlace(winners, "99"), std::nullopt);
    // An empty id matches nobody, so a player without one gets no place.
    EXPECT_EQ(ownBestPlace(winners, ""), std::nullopt);

    // Twelve players are in tier 4 and second place halves it to 2, which gives 2 × 10 chips and 2
    // × 25 coins.
    auto second = rankingBonus(12, ownBestPlace(winners, "me"), 10, 25);
    EXPECT_EQ(second.chips, 20);
    EXPECT_EQ(second.coins, 50);
    auto none = rankingBonus(12, std::nullopt, 10, 25);
    EXPECT_EQ(none.chips, 0);
    EXPECT_EQ(none.coins, 0);
}

TEST(RoundPayout, CountersRatesAndDoublings) {
    struct Case {
        RoundCounters counters;
        RankingBonus bonus;
        bool doubleXp;
        bool doubleWin;
        bool boxChips;
        int experience;
        int coins;
        int chips;
    };
    const PayoutRates rates{.xpPerDaub = 10, .cardPrice = 5, .coinsPerMoneySquare = 20};
    // A bingo gives back one card price, so 2 × 5 + 30 = 40 chips. A double win doubles the
    // ranking bonus too, to 80, but the chips from a box are added afterwards, which makes 82 and
    // not 84. Coins work alike: (3 × 20 + 15) × 2 = 150.
    const Case cases[] = {
        {{}, {}, false, false, false, 0, 0, 0},
        {{.daubs = 7}, {}, false, false, false, 70, 0, 0},
        {{.daubs = 7}, {}, true, false, false, 140, 0, 0},
        {{.bingos = 2}, {.chips = 30}, false, false, false, 0, 0, 40},
        {{.bingos = 2}, {.chips = 30}, false, true, false, 0, 0, 80},
        {{.bingos = 2}, {.chips = 30}, false, true, true, 0, 0, 82},
        {{.moneySquares = 3}, {.coins = 15}, false, true, false, 0, 150, 0},
    };
    for (const auto& c : cases) {
        PresentBoxContents boxes;
        boxes.boxChipsWon = c.boxChips;
        auto payout = roundPayout(c.counters, rates, c.bonus, c.doubleXp, c.doubleWin, boxes);
        EXPECT_EQ(payout.experience, c.experience);
        EXPECT_EQ(payout.coins, c.coins);
        EXPECT_EQ(payout.chips, c.chips);
        // chipsWithoutBox leaves out only the box chips and still includes the doubling.
        EXPECT_EQ(payout.chips - payout.chipsWithoutBox, c.boxChips ? kBoxChips : 0);
    }
    PresentBoxContents powers;
    powers.awardedPowers = {SINGLE_DAUB, INSTANT_WIN, SINGLE_DAUB};
    auto payout = roundPayout({}, rates, {}, false, false, powers);
    EXPECT_EQ(payout.powerCounts[SINGLE_DAUB], 2);
    EXPECT_EQ(payout.powerCounts[INSTANT_WIN], 1);
    EXPECT_EQ(daubExperience(10, true), 20);
}

TEST(RoundPayout, PresentBoxesHoldOneItemAndOneBoxOfChipsAtMost) {
    auto random = seeded(4);
    int items = 0;
    int chips = 0;
    for (int round = 0; round < 2000; ++round) {
        int boxes = round % 6;
        int roundItem = round % 12;
        auto contents = getPresentBoxContent(boxes, 1 + round % 30, roundItem, random);
        // Every box has to hold exactly one thing. The item is a single optional and the chips a
        // single flag, so neither can occur twice in a round, and all further boxes must be
        // powers.
        int held = static_cast<int>(contents.awardedPowers.size()) + (contents.boxItemIndex ? 1 : 0) +
                   (contents.boxChipsWon ? 1 : 0);
        ASSERT_EQ(held, boxes);
        for (auto kind : contents.awardedPowers) {
            ASSERT_NE(kind, JOKER_CARD);
        }
        if (contents.boxItemIndex) {
            // The item in a box is never the one the round itself gives, and items 10 and 11 do
            // not come from boxes.
            ASSERT_NE(*contents.boxItemIndex, roundItem);
            ASSERT_LE(*contents.boxItemIndex, 9);
            ++items;
        }
        chips += contents.boxChipsWon ? 1 : 0;
    }
    // The checks on items run only when a box held one; these totals show that both cases did
    // occur.
    EXPECT_GT(items, 0);
    EXPECT_GT(chips, 0);
}

TEST(RoundPayout, TheLastTwoItemsOfACollectionAreTheRarest) {
    auto random = seeded(6);
    std::array<int, 12> counts{};
    const int rounds = 65000;
    for (int i = 0; i < rounds; ++i) {
        ++counts[drawRoundItem(random)];
    }
    for (int k = 0; k < 10; ++k) {
        // The weights are 6 for each of the first ten items, then 3 and 2, which add up to 65.
        // With 65,000 draws that means about 6,000 each, then 3,000 and 2,000.
        EXPECT_NEAR(counts[k], rounds * 6 / 65.0, 400) << k;
    }
    EXPECT_NEAR(counts[10], rounds * 3 / 65.0, 300);
    EXPECT_NEAR(counts[11], rounds * 2 / 65.0, 300);
}

TEST(CollectionReward, SlotCitiesPayCoinsAndOtherCitiesChips) {
    // Both amounts are always passed, coins before chips; the flag picks the one that is paid,
    // along with its currency and status text.
    auto slots = collectionReward(true, 3500, 40);
    EXPECT_EQ(slots.amount, 3500);
    EXPECT_EQ(slots.currency, Currency::Coins);
    EXPECT_EQ(slots.status, "SLOTS_GAMEPLAY");
    auto bingo = collectionReward(false, 3500, 40);
    EXPECT_EQ(bingo.amount, 40);
    EXPECT_EQ(bingo.currency, Currency::Chips);
    EXPECT_EQ(bingo.status, "GAMEPLAY");
}
