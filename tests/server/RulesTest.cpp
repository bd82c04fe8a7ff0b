/*
 * Checks the server's rule code directly, with no server running: winning patterns, card validity,
 * the level curve and the reading of form bodies. The card tests share one fixed card whose
 * numbers follow from the tile index, and the dealt cards come from a seeded source, so a failure
 * repeats on the next run.
 */
#include "server/BingoCard.h"
#include "server/FormFields.h"
#include "server/LevelCurve.h"
#include "server/RandomSource.h"

#include <gtest/gtest.h>

namespace {

using server::CardNumbers;

/// A card whose tile t holds the number t + 1 plus its column's start, so tiles are easy to call.
CardNumbers plainCard() {
    CardNumbers card{};
    for (int t = 0; t < server::kTileCount; ++t) {
        // Tiles run down the columns, five to a column, and each column has fifteen numbers of its
        // own. Tile 7 is the third of the second column: 1 * 15 + 2 + 1 = 18.
        card[t] = (t / 5) * 15 + t % 5 + 1;
    }
    return card;
}

TEST(RulesTest, WinningPatternsNeedEveryTileOfALineOrTheCorners) {
    const CardNumbers card = plainCard();
    struct Case {
        const char* what;
        std::vector<int> tiles;
        bool wins;
    };
    const std::vector<Case> cases = {
        {"column B", {0, 1, 2, 3, 4}, true},       {"column N with the free centre", {10, 11, 13, 14}, true},
        {"top row", {0, 5, 10, 15, 20}, true},     {"middle row with the free centre", {2, 7, 17, 22}, true},
        {"diagonal", {0, 6, 18, 24}, true},        {"anti-diagonal", {20, 16, 8, 4}, true},
        {"four corners", {0, 20, 4, 24}, true},    {"three corners", {0, 20, 4}, false},
        {"a column but one", {0, 1, 2, 3}, false}, {"scattered", {0, 6, 13, 19, 21}, false},
    };
    for (const Case& c : cases) {
        // Numbers start at 1 and index the set directly, hence the extra bit. No case calls tile
        // 12, the centre, so lines through it win only if the check counts it as free.
        std::bitset<server::kBallCount + 1> called;
        for (const int t : c.tiles) {
            called[card[t]] = true;
        }
        EXPECT_EQ(server::hasWinningPattern(card, called), c.wins) << c.what;
    }
}

TEST(RulesTest, DealtCardsAndBallOrdersAreValid) {
    server::SeededRandom random(5);
    for (int i = 0; i < 200; ++i) {
        const CardNumbers card = server::dealCard(random);
        ASSERT_TRUE(server::isValidCard(card));
        const auto order = server::shuffleBalls(random);
        const int at = server::winningBallIndex(card, order);
        // The index counts from 0, so 3 is the fourth ball: the corners, or a line through the
        // free centre.
        ASSERT_GE(at, 3) << "no pattern needs fewer than four balls";
        ASSERT_LT(at, server::kBallCount);
    }
    CardNumbers bad = plainCard();
    bad[1] = bad[0];
    EXPECT_FALSE(server::isValidCard(bad));
    bad = plainCard();
    // Tile 5 opens the second column, which holds 16 to 30, so 3 is out of its range.
    bad[5] = 3;
    EXPECT_FALSE(server::isValidCard(bad));
}

TEST(RulesTest, TheLevelCurveCountsPointsWithinEachLevel) {
    // The expected values fit a cost of 100 * L + 10 * L * L points to leave level L: 110, then
    // 240, so level 3 starts at 350. Level 5 is the last and stays at 100 percent.
    const server::LevelCurve curve(0, 100, 10, 5);
    struct Case {
        std::int64_t points;
        int level;
        int percent;
    };
    for (const Case c :
         {Case{0, 1, 0}, Case{109, 1, 99}, Case{110, 2, 0}, Case{350, 3, 0}, Case{100000, 5, 100}}) {
        const auto s = curve.standing(c.points);
        EXPECT_EQ(s.level, c.level) << c.points;
        EXPECT_EQ(s.percent, c.percent) << c.points;
    }
}

TEST(RulesTest, FormValuesAreReadStrictly) {
    // The value of b decodes to four characters, so a limit of 10 admits it and 3 refuses it. The
    // value of n is one more than a 32-bit int can hold.
    const auto form = server::FormFields::parse("a=-12&b=%41%2B+c&t=true&n=2147483648&u=%C3%A9t%C3%A9");
    EXPECT_EQ(form.integer("a"), -12);
    EXPECT_EQ(form.text("b", 10), "A+ c");
    EXPECT_TRUE(form.boolean("t"));
    EXPECT_EQ(form.text("u", 10), "\xC3\xA9t\xC3\xA9");
    EXPECT_THROW(form.integer("n"), server::Refusal);
    EXPECT_THROW(form.text("b", 3), server::Refusal);
    EXPECT_THROW(form.boolean("a"), server::Refusal);
    EXPECT_THROW(form.integer("missing"), server::Refusal);
    // In turn: a repeated key, an empty key, a key without a value sign, a cut-off escape and an
    // escape that is not hexadecimal.
    for (const char* body : {"a=1&a=2", "=1", "a", "a=%4", "a=%zz"}) {
        EXPECT_THROW(server::FormFields::parse(body), server::Refusal) << body;
    }
    // In turn: a cut-off UTF-8 sequence, an overlong one, an encoded surrogate and a control
    // character.
    for (const char* text : {"\xC3", "\xC0\xAF", "\xED\xA0\x80", "tab\there"}) {
        EXPECT_FALSE(server::FormFields::isCleanText(text)) << text;
    }
}

}  // namespace
