/*
 * Checks the slot rules on plain values, with nothing drawn. Windows are written by hand and
 * passed with a stake and a pay table to evaluateSpin, stakes go through the bet functions, and
 * the ledger and the follow-ups are driven through short sequences of calls whose order matters. A
 * window is indexed by reel first and then by row, with row 0 at the bottom, and a stake reads as
 * lines, then bet per line. Several windows start as quietWindow and have a few cells overwritten,
 * so whatever is won comes from those cells.
 */
#include "game/slots/rules/Bets.h"
#include "game/slots/rules/LineEvaluation.h"
#include "game/slots/rules/Paylines.h"
#include "game/slots/rules/SpinEvaluation.h"
#include "game/slots/rules/SpinFollowUps.h"
#include "game/slots/rules/SpinLedger.h"

#include "engine/base/Log.h"

#include <gtest/gtest.h>

using namespace game::slots;

namespace {

constexpr Symbol W = wildSymbolId;
constexpr Symbol S = scatterSymbolId;

/// A table in which symbol s pays s, 10 s and 100 s for three, four and five.
CityPayTable simpleTable() {
    CityPayTable table;
    // Only symbols 1 to 9 get entries. The wild has none, and the test of five wilds relies on
    // that for its multiplier of 0.
    for (Symbol s = 1; s <= 9; ++s) {
        table.set(s, 3, s);
        table.set(s, 4, 10 * s);
        table.set(s, 5, 100 * s);
    }
    return table;
}

/// A window with no run on any line: no reel shows what the reels beside it show.
Window quietWindow() {
    return {{{1, 2, 3}, {4, 5, 6}, {1, 2, 3}, {4, 5, 6}, {1, 2, 3}}};
}

}  // namespace

TEST(LineEvaluation, RunsAreReadFromTheLeftmostReel) {
    struct Case {
        std::array<Symbol, kReelCount> shown;
        LineResult expected;
    };
    // Each result is the symbol of the run and its length. Wilds take on the first other symbol: W
    // W 7 7 3 is four 7s. A scatter ends the count but not the search for the symbol, so W W W S 6
    // gives symbol 6 with a run of 3, and S 6 6 6 6 gives symbol 6 with a run of 0. Where wilds
    // are followed by nothing but scatters, there is no symbol to name.
    const Case cases[] = {
        {{4, 4, 4, 2, 4}, {4, 3}}, {{4, 4, 4, 4, 2}, {4, 4}},         {{4, 4, 4, 4, 4}, {4, 5}},
        {{4, 4, 2, 4, 4}, {4, 2}}, {{2, 4, 4, 4, 4}, {2, 1}},         {{W, W, 7, 7, 3}, {7, 4}},
        {{7, W, W, W, 7}, {7, 5}}, {{W, W, W, W, W}, {W, 5}},         {{W, W, W, S, S}, {kNoSymbol, 3}},
        {{W, W, W, S, 6}, {6, 3}}, {{S, 6, 6, 6, 6}, {6, 0}},         {{6, 6, S, 6, 6}, {6, 2}},
        {{W, 5, W, 5, 8}, {5, 4}}, {{S, S, S, S, S}, {kNoSymbol, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(evaluateLine(c.shown), c.expected)
            << c.shown[0] << " " << c.shown[1] << " " << c.shown[2] << " " << c.shown[3] << " " << c.shown[4];
    }
}

TEST(Paylines, RowsFollowFromTheDrawnPoints) {
    const std::array<std::array<int, kReelCount>, kPaylineCount> rows{{
        {1, 1, 1, 1, 1}, {2, 2, 2, 2, 2}, {0, 0, 0, 0, 0}, {2, 1, 0, 1, 2}, {0, 1, 2, 1, 0},
        {2, 2, 1, 2, 2}, {0, 0, 1, 0, 0}, {1, 2, 2, 2, 1}, {1, 0, 0, 0, 1}, {2, 2, 1, 0, 0},
        {0, 0, 1, 2, 2}, {1, 1, 2, 1, 1}, {1, 1, 0, 1, 1}, {2, 1, 2, 1, 2}, {0, 1, 0, 1, 0},
        {2, 1, 1, 1, 2}, {0, 1, 1, 1, 0}, {2, 2, 0, 2, 2}, {0, 0, 2, 0, 0}, {1, 2, 1, 2, 1},
    }};
    for (int line = 0; line < kPaylineCount; ++line) {
        EXPECT_EQ(kPaylines[line].rows(), rows[line]) << "line " << line + 1;
    }
    EXPECT_EQ(kPaylines[18].points[3], engine::Vec2(580, 450));
    EXPECT_EQ(kPaylines[0].colour, engine::Color4(61, 156, 61));
}

TEST(SpinEvaluation, PaysEveryPlayedLineAtTheBetPerLine) {
    Window window = quietWindow();
    // Middle row 7 7 7 on reels 1-3 (line 1); top row 9 9 9 W 9 (line 2).
    for (int reel = 0; reel < 3; ++reel) {
        window[reel][1] = 7;
    }
    // The wild on the fourth reel stands in for a 9, which makes the top row a run of five. Lines
    // that mix the two rows, such as 2 2 1 2 2, read 9 9 7 and stop at two, so they add no win.
    for (int reel = 0; reel < kReelCount; ++reel) {
        window[reel][2] = reel == 3 ? W : 9;
    }
    auto result = evaluateSpin(window, {20, 10}, simpleTable());
    // An assertion that ends the test here keeps the indexing below from reading past a shorter
    // list.
    ASSERT_EQ(result.winningLines.size(), 2u);
    EXPECT_EQ(result.winningLines[0].line, 0);
    EXPECT_EQ(result.winningLines[0].run, (LineResult{7, 3}));
    EXPECT_EQ(result.winningLines[1].run, (LineResult{9, 5}));
    EXPECT_EQ(result.winningLines[1].rows, (std::array<int, kReelCount>{2, 2, 2, 2, 2}));
    // Three 7s pay 7 and five 9s pay 100 * 9 = 900, so at 10 a line the win is 9070. Only the run
    // of five earns a card, the one for symbol 9.
    EXPECT_EQ(result.win, (7 + 900) * 10);
    EXPECT_EQ(result.cards, std::vector<int>{9});

    auto oneLine = evaluateSpin(window, {1, 40}, simpleTable());
    ASSERT_EQ(oneLine.winningLines.size(), 1u) << "only line 1, the middle row, is played";
    EXPECT_EQ(oneLine.win, 7 * 40);
}

TEST(SpinEvaluation, WildRunsShowButPayNothingAndFiveWildsGiveTheWildsCard) {
    Window window = quietWindow();
    for (int reel = 0; reel < kReelCount; ++reel) {
        window[reel][1] = W;
    }
    auto result = evaluateSpin(window, {1, 10}, simpleTable());
    ASSERT_EQ(result.winningLines.size(), 1u);
    // The line is listed so that it can be shown, but its multiplier of 0 adds nothing to the win.
    // The card depends on the run's length, not on its pay.
    EXPECT_EQ(result.winningLines[0].multiplier, 0);
    EXPECT_EQ(result.win, 0);
    EXPECT_EQ(result.cards, std::vector<int>{wildSymbolId});
}

TEST(SpinEvaluation, ScattersCountAnywhereInViewAndThreeOpenTheChest) {
    Window window = quietWindow();
    window[0][0] = S;
    window[3][2] = S;
    EXPECT_FALSE(evaluateSpin(window, {20, 10}, simpleTable()).bonusWon);
    window[4][1] = S;
    // With one line played only the middle row counts for pay, and just one of the three scatters
    // stands there. The chest is won all the same, because scatters are counted over the whole
    // window.
    auto result = evaluateSpin(window, {1, 10}, simpleTable());
    EXPECT_EQ(result.scatterHits, 3);
    EXPECT_TRUE(result.bonusWon) << "on played lines or not";
    window[1][0] = S;
    EXPECT_EQ(countScatters(window), 4);
}

TEST(SpinEvaluation, ACardIsWonOnceHoweverManyLinesGiveIt) {
    // The first four reels show nothing but 5, so every one of the 20 lines has a run of exactly
    // four, whatever rows it takes.
    Window window{{{5, 5, 5}, {5, 5, 5}, {5, 5, 5}, {5, 5, 5}, {6, 6, 6}}};
    auto result = evaluateSpin(window, {20, 10}, simpleTable());
    EXPECT_EQ(result.winningLines.size(), 20u);
    EXPECT_TRUE(result.cards.empty()) << "four in a row win no card";
    // Lines that end in the bottom or top row now reach five 5s, and the six that end in the
    // middle row still stop at four. Fourteen lines thus give the same card, and it is listed
    // once.
    window[4] = {5, 6, 5};
    result = evaluateSpin(window, {20, 10}, simpleTable());
    EXPECT_EQ(result.cards, std::vector<int>{5});
}

TEST(PayTable, AMissingEntryPaysNothingAndIsReported) {
    engine::problems::take();
    CityPayTable table = simpleTable();
    EXPECT_EQ(table.totalAmountCalculation(4, 5), 400);
    EXPECT_TRUE(table.missing().empty());
    CityPayTable gappy;
    gappy.set(3, 3, 5);
    EXPECT_EQ(gappy.totalAmountCalculation(3, 3), 5);
    EXPECT_EQ(gappy.totalAmountCalculation(3, 4), 0);
    EXPECT_EQ(gappy.totalAmountCalculation(W, 5), 0);
    EXPECT_EQ(gappy.totalAmountCalculation(3, 2), 0);
    // Nine symbols with three run lengths each make 27 entries, less the one that was set. Neither
    // the wild nor a run of two counts as missing, though both pay 0 when asked for. The list
    // starts from the lowest symbol and the shortest run.
    EXPECT_EQ(gappy.missing().size(), 26u);
    EXPECT_EQ(gappy.missing().front(), "symbol 1 x3");
}

TEST(Bets, LinesAndBetPerLine) {
    struct Case {
        const char* what;
        Stake before;
        Stake after;
        Stake (*press)(Stake);
    };
    // The cap is on the whole stake: 9 lines at 10240 make 92160 and are allowed, while a tenth
    // line would make 102400 and is refused. A press that can't be carried out returns the stake
    // unchanged. Lowering halves the bet per line and stops at 10.
    const Case cases[] = {
        {"fewer lines", {20, 10}, {19, 10}, fewerLines},
        {"fewer lines at one", {1, 10}, {1, 10}, fewerLines},
        {"more lines at twenty", {20, 10}, {20, 10}, moreLines},
        {"more lines", {5, 10}, {6, 10}, moreLines},
        {"more lines under the cap", {8, 10240}, {9, 10240}, moreLines},
        {"more lines at the cap", {9, 10240}, {9, 10240}, moreLines},
        {"lower bet", {20, 40}, {20, 20}, lowerBet},
        {"lower bet to the least", {20, 20}, {20, 10}, lowerBet},
        {"lower bet at the least", {20, 10}, {20, 10}, lowerBet},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.press(c.before), c.after) << c.what;
    }
}

TEST(Bets, AHigherBetWrapsRoundWhenTheCoinsOrTheCapRunOut) {
    Stake stake;
    EXPECT_EQ(stake.total(), 200);
    std::vector<int> bets;
    for (int i = 0; i < 4; ++i) {
        // Each press doubles the bet per line while the coins cover it. With 1000 coins on 20
        // lines, 20 costs 400 and 40 costs 800, but 80 would cost 1600, so the bet goes back to 10
        // and climbs again.
        stake = higherBet(stake, 1000);
        bets.push_back(stake.betPerLine);
    }
    EXPECT_EQ(bets, (std::vector<int>{20, 40, 10, 20})) << "80 is not below 1000 / 20";
    Stake rich{20, 2560};
    EXPECT_EQ(higherBet(rich, 100'000'000).betPerLine, 10) << "5120 on 20 lines is over the cap";
    Stake fewLines{9, 5120};
    // The same cap leaves room here, since 9 * 10240 is 92160.
    EXPECT_EQ(higherBet(fewLines, 100'000'000).betPerLine, 10240);
}

TEST(SpinLedger, EveryChargedSpinIsSettledOnceAtItsOwnStake) {
    SpinLedger ledger;
    Window window = quietWindow();
    for (int reel = 0; reel < 3; ++reel) {
        window[reel][1] = 2;
    }
    EXPECT_EQ(ledger.settle(window, simpleTable()), std::nullopt) << "nothing charged yet";
    Stake stake{20, 10};
    auto coins = ledger.charge(stake, 1000);
    ASSERT_EQ(coins, 800);
    // The player's stake goes up to 20 a line while the first spin is still open. The ledger has
    // to keep the stake it charged, or the three 2s would be paid as 40 instead of 20.
    stake = higherBet(stake, *coins);
    EXPECT_EQ(ledger.charge(stake, *coins), std::nullopt) << "no second spin before the first is settled";
    auto result = ledger.settle(window, simpleTable());
    ASSERT_TRUE(result);
    EXPECT_EQ(result->stake, (Stake{20, 10}));
    EXPECT_EQ(result->win, 2 * 10) << "paid at the bet it was charged at";
    EXPECT_FALSE(ledger.settle(window, simpleTable())) << "paid once";
    // A charge returns the coins that are left, so 0 is a successful charge and differs from the
    // empty result of a refusal. Test for the presence of a value, not for its truth as a number.
    EXPECT_EQ(ledger.charge(stake, 400), 0) << "coins exactly covering the stake";
    EXPECT_EQ(ledger.charge({20, 10}, 100), std::nullopt);
}

TEST(WinTiers, TenTwentyAndSixtyTimesTheStake) {
    // The stake is 200, so the tiers begin at exactly 2000, 4000 and 12000, and each bound belongs
    // to the higher tier.
    const std::pair<int, WinTier> cases[] = {{1999, WinTier::None},  {2000, WinTier::Big},
                                             {3999, WinTier::Big},   {4000, WinTier::Mega},
                                             {11999, WinTier::Mega}, {12000, WinTier::SuperBig}};
    for (auto [win, tier] : cases) {
        EXPECT_EQ(winTier(win, 200), tier) << win;
    }
    // Any multiple of a zero stake is zero, which every win would reach, so a zero stake has to
    // give no tier.
    EXPECT_EQ(winTier(5000, 0), WinTier::None);
}

TEST(SpinFollowUps, WinsWaitUntilShownAcrossSpins) {
    SpinResult first;
    first.stake = {20, 10};
    first.bonusWon = true;
    first.cards = {3, 8};
    first.winningLines.resize(2);
    SpinResult second;
    second.stake = {5, 40};
    second.bonusWon = true;
    SpinFollowUps followUps;
    followUps.add(first);
    followUps.add(second);
    // The follow-ups come out spin by spin: the chest first, then that spin's cards from the last
    // to the first, then the next spin. A chest carries the total stake of its own spin, here 20 *
    // 10 and later 5 * 40.
    EXPECT_EQ(followUps.next(), (FollowUp{FollowUp::Kind::Chest, 0, 200}));
    // This only lists the waiting cards, in the order they will be handed out. They stay queued,
    // as the calls to next show.
    EXPECT_EQ(followUps.pendingCardRewards(), (std::vector<int>{8, 3}));
    EXPECT_EQ(followUps.next(), (FollowUp{FollowUp::Kind::Card, 8, 0})) << "the last card won first";
    EXPECT_EQ(followUps.next(), (FollowUp{FollowUp::Kind::Card, 3, 0}));
    EXPECT_FALSE(followUps.empty()) << "a later spin's chest is not lost";
    EXPECT_TRUE(followUps.chestPending());
    EXPECT_TRUE(followUps.pendingCardRewards().empty());
    EXPECT_EQ(followUps.next(), (FollowUp{FollowUp::Kind::Chest, 0, 200}));
    EXPECT_EQ(followUps.next(), std::nullopt);
    EXPECT_FALSE(followUps.chestPending());
    EXPECT_DOUBLE_EQ(autoSpinPause(first), 6.9);
}
