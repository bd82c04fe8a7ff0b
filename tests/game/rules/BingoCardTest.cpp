/*
 * Checks the bingo card from the bottom up: which tile sets win, how one tile reacts to a touch or
 * a call, how dealt columns become cards, and how a whole card moves from playing to claimed, won
 * or lost. Tiles are numbered down the columns, so tile = 5 × column + row and the centre is tile
 * 12. The card tests share one fixed deal, which lets them name balls and tiles by plain
 * arithmetic. A ball has to be called before a touch daubs its tile, and a claim has to be made
 * before it can be confirmed.
 */
#include "game/vizir/rules/BingoCard.h"
#include "game/vizir/rules/Patterns.h"

#include <gtest/gtest.h>

using namespace game::vizir;

namespace {

TileSet tiles(std::initializer_list<int> list) {
    TileSet set;
    for (int t : list) {
        set.set(t);
    }
    return set;
}

/// The columns of a deal of `cards` cards: card k, column c, row r holds ball 15c + 3k + r + 1.
DealtColumns dealOf(int cards) {
    // Entries are pushed card by card, so card k owns entries 5k to 5k + 4 of each column.
    // Neighbouring cards share numbers on purpose: a step of 3 keeps four cards within a column's
    // 15 balls (3 × 3 + 4 + 1 = 14), which a step of 5 would not.
    DealtColumns columns;
    for (int c = 0; c < kColumns; ++c) {
        for (int k = 0; k < cards; ++k) {
            for (int r = 0; r < kRows; ++r) {
                columns[c].push_back(ballName(15 * c + 3 * k + r + 1));
            }
        }
    }
    return columns;
}

// Column c holds balls 15c + 1 to 15c + 5 from the top, so tile 0 is ball 1, tile 5 is ball 16 and
// tile 20 is ball 61.
BingoCard firstCard() {
    return BingoCard(dealCards(dealOf(1), 1)->front());
}

}  // namespace

TEST(Patterns, EachOfTheThirteenWinsAloneAndNoneWithATileMissing) {
    const std::vector<std::pair<TileSet, std::string_view>> cases{
        {tiles({0, 1, 2, 3, 4}), "column B"},      {tiles({5, 6, 7, 8, 9}), "column I"},
        {tiles({10, 11, 12, 13, 14}), "column N"}, {tiles({15, 16, 17, 18, 19}), "column G"},
        {tiles({20, 21, 22, 23, 24}), "column O"}, {tiles({0, 5, 10, 15, 20}), "row 1"},
        {tiles({1, 6, 11, 16, 21}), "row 2"},      {tiles({2, 7, 12, 17, 22}), "row 3"},
        {tiles({3, 8, 13, 18, 23}), "row 4"},      {tiles({4, 9, 14, 19, 24}), "row 5"},
        {tiles({0, 6, 12, 18, 24}), "diagonal"},   {tiles({20, 16, 12, 8, 4}), "other diagonal"},
        {tiles({0, 20, 4, 24}), "four corners"},
    };
    ASSERT_EQ(cases.size(), static_cast<std::size_t>(kPatternCount));
    // The position in the list is the pattern's index, so reordering kWinningPatterns breaks this
    // test and also the literal indices expected from claim() further down.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& [set, name] = cases[i];
        auto found = winningPattern(set);
        ASSERT_TRUE(found) << name;
        EXPECT_EQ(*found, static_cast<int>(i)) << name;
        EXPECT_EQ(kWinningPatterns[i].name, name);
        // Taking out any one tile must undo the win, the centre included: the patterns give tile
        // 12 no special treatment, and it counts on a real card because the card starts with it
        // daubed.
        for (int t = 0; t < kTileCount; ++t) {
            if (set[t]) {
                TileSet nearMiss = set;
                nearMiss.reset(t);
                EXPECT_FALSE(hasWinningPattern(nearMiss)) << name << " without tile " << t;
            }
        }
    }
}

TEST(Patterns, ScatteredDaubsWinNothingAndTheFirstPatternInOrderIsNamed) {
    // Thirteen daubs leave three patterns one tile short: the diagonal lacks 24, column B lacks 4
    // and row 1 lacks 20.
    EXPECT_FALSE(hasWinningPattern(tiles({0, 6, 12, 18, 1, 2, 3, 5, 10, 15, 21, 22, 23})));
    EXPECT_FALSE(hasWinningPattern(TileSet{}));
    // Column B and row 1 at once: column B comes first.
    EXPECT_EQ(winningPattern(tiles({0, 1, 2, 3, 4, 5, 10, 15, 20})), 0);
    EXPECT_TRUE(hasWinningPattern(TileSet{}.set()));
}

TEST(TileRules, TouchAndCallTable) {
    struct Case {
        TileState before;
        TileState touched;
        bool daub;
        TileState called;
    };
    // A touch toggles the pre-mark on an uncalled tile and daubs only a called one. A call turns a
    // pre-mark into Called, not Daubed, so the player has to touch that tile again; a tile already
    // daubed is changed by neither.
    const Case cases[] = {
        {TileState::NotCalled, TileState::PreMarked, false, TileState::Called},
        {TileState::PreMarked, TileState::NotCalled, false, TileState::Called},
        {TileState::Called, TileState::Daubed, true, TileState::Called},
        {TileState::Daubed, TileState::Daubed, false, TileState::Daubed},
    };
    for (const auto& c : cases) {
        TileTouch touch = touchTile(c.before);
        EXPECT_EQ(touch.state, c.touched);
        EXPECT_EQ(touch.daub, c.daub);
        EXPECT_EQ(callTile(c.before), c.called);
    }
}

TEST(CardDeal, EveryCardTakesItsOwnFiveEntriesOfEachColumn) {
    auto cards = dealCards(dealOf(4), 4);
    ASSERT_TRUE(cards);
    ASSERT_EQ(cards->size(), 4u);
    EXPECT_EQ((*cards)[0][tileIndex(0, 0)], 1);
    EXPECT_EQ((*cards)[1][tileIndex(0, 0)], 4);
    EXPECT_EQ((*cards)[3][tileIndex(4, 4)], 60 + 9 + 4 + 1);
    // The centre keeps the number it was dealt, 39 here, although it is a free tile.
    EXPECT_EQ((*cards)[2][kFreeTile], 30 + 6 + 2 + 1);
    // A deal of four read as two cards gives the first two.
    EXPECT_EQ(dealCards(dealOf(4), 2)->at(1), (*cards)[1]);
}

TEST(CardDeal, ShortOrMalformedDealsAreRefused) {
    struct Case {
        const char* what;
        int column;
        int entry;
        const char* value;
    };
    const Case cases[] = {
        {"a ball of another column", 1, 2, "B7"},
        {"a letter that is not the number's", 0, 0, "I1"},
        {"a number twice on one card", 2, 4, "N31"},
        {"trailing text", 4, 1, "O62x"},
        {"no such ball", 4, 1, "O76"},
        {"an empty entry", 3, 3, ""},
    };
    for (const auto& c : cases) {
        // A fresh deal for each case leaves exactly one bad entry. "N31" is a good ball for its
        // column and fails only because entry 0 already holds 31; "O62x" differs from the right
        // entry just by its last character.
        auto columns = dealOf(1);
        columns[c.column][c.entry] = c.value;
        EXPECT_FALSE(dealCards(columns, 1)) << c.what;
    }
    auto shortList = dealOf(2);
    // Column G now has 9 entries. The second card needs entries 5 to 9 and is refused, while the
    // first needs only 0 to 4.
    shortList[3].pop_back();
    EXPECT_FALSE(dealCards(shortList, 2));
    EXPECT_TRUE(dealCards(shortList, 1)) << "the first card is whole";
    EXPECT_FALSE(dealCards(dealOf(4), 0));
    EXPECT_FALSE(dealCards(dealOf(4), 5));
    EXPECT_FALSE(dealCards(DealtColumns{}, 1));
}

TEST(BingoCard, CalledNumbersAreDaubedAndOthersOnlyMarked) {
    BingoCard card = firstCard();
    EXPECT_EQ(card.state(kFreeTile), TileState::Daubed);
    EXPECT_FALSE(card.touch(kFreeTile).daub);

    // Tile 0 holds ball 1; tile 1 ball 2.
    EXPECT_EQ(card.touch(1).state, TileState::PreMarked);
    // call() returns the tile that the ball has armed, so ball 1 gives tile 0 and ball 2 gives
    // tile 1.
    EXPECT_EQ(card.call(1), 0);
    EXPECT_EQ(card.call(2), 1);
    EXPECT_EQ(card.state(1), TileState::Called) << "a pre-marked tile must still be daubed";
    EXPECT_TRUE(card.called(1));
    EXPECT_TRUE(card.touch(0).daub);
    EXPECT_FALSE(card.touch(0).daub) << "a daubed tile stays as it is";
    EXPECT_EQ(card.call(1), std::nullopt) << "a ball on a daubed tile arms nothing";
    EXPECT_EQ(card.call(75), std::nullopt) << "not on this card";
    EXPECT_EQ(card.daubed(), tiles({0, kFreeTile}));
}

TEST(BingoCard, ASoundClaimGoesToTheServerAndWinsOnce) {
    BingoCard card = firstCard();
    // Column N: balls 31, 32, (centre), 34, 35.
    for (int ball : {31, 32, 34, 35}) {
        // The call has to come first, since touching an uncalled tile would merely pre-mark it.
        // Ball 33 is left out because the centre is daubed from the start.
        card.touch(*card.call(ball));
    }
    EXPECT_EQ(card.claim(), 2);
    EXPECT_EQ(card.status(), CardStatus::Claimed);
    // The end of the balls loses only cards still playing; a claimed card stays claimed until
    // confirmWin() settles it.
    card.endOfBalls();
    EXPECT_EQ(card.status(), CardStatus::Claimed) << "a claim waiting for the server keeps its chance";
    EXPECT_TRUE(card.confirmWin());
    EXPECT_FALSE(card.confirmWin());
    EXPECT_EQ(card.claim(), std::nullopt);
    EXPECT_TRUE(card.Winn()) << "a won card ignores a further claim";
    EXPECT_FALSE(card.touch(0).daub);
}

TEST(BingoCard, AFalseClaimLosesTheCardAndClearsIt) {
    BingoCard card = firstCard();
    // Four of row 1 daubed, the fifth only pre-marked.
    for (int ball : {1, 16, 31, 46}) {
        card.touch(*card.call(ball));
    }
    // Tile 20 holds ball 61, which has not been called, so row 1 looks complete to the player but
    // has four daubs.
    card.touch(tileIndex(4, 0));
    EXPECT_EQ(card.claim(), std::nullopt);
    EXPECT_EQ(card.status(), CardStatus::Lost);
    // The loop includes the centre, so a lost card gives up its free daub as well.
    for (int t = 0; t < kTileCount; ++t) {
        EXPECT_EQ(card.state(t), TileState::NotCalled);
    }
    EXPECT_FALSE(card.confirmWin()) << "a lost card never wins";
    // Ball 61 is on this card, yet a lost card takes no more calls.
    EXPECT_EQ(card.call(61), std::nullopt);
}

TEST(BingoCard, DaubPowersDaubUncalledTilesAndTheBallsEndLosesACardStillPlaying) {
    BingoCard card = firstCard();
    for (int t : {0, 20, 4}) {
        card.daubOutright(t);
    }
    card.daubOutright(24);
    EXPECT_EQ(card.claim(), 12) << "the four corners, none of them called";

    BingoCard other = firstCard();
    // No pattern is needed here: a card with just its centre daubed becomes Claimed.
    other.claimOutright();
    EXPECT_EQ(other.status(), CardStatus::Claimed);
    BingoCard playing = firstCard();
    playing.endOfBalls();
    EXPECT_EQ(playing.status(), CardStatus::Lost);
}

TEST(CardLayout, BallNamesReadBack) {
    EXPECT_EQ(ballName(7), "B7");
    EXPECT_EQ(ballName(16), "I16");
    EXPECT_EQ(ballName(75), "O75");
    EXPECT_EQ(ballName(0), "");
    for (int ball = 1; ball <= kBallCount; ++ball) {
        EXPECT_EQ(parseBall(ballName(ball)), ball);
    }
    // Parsing accepts nothing but the exact spelling ballName() gives: the capital letter that
    // belongs to the number, with no space, sign or leading zero.
    for (std::string_view bad : {"", "B", "B0", "B16", "X7", "b7", "O76", "N 33", "G-50", "I016"}) {
        EXPECT_EQ(parseBall(bad), std::nullopt) << bad;
    }
    // x grows with the column and y shrinks with the row, so row 0 has the largest y.
    EXPECT_EQ(tilePositions(0), engine::Vec2(50, 425));
    EXPECT_EQ(tilePositions(kFreeTile), engine::Vec2(200, 278));
    EXPECT_EQ(tilePositions(24), engine::Vec2(349, 130));
}
