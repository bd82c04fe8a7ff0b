// A whole round played by touches: Chicago on the day map, one card, the called numbers daubed,
// the bingo claimed and confirmed, whatever the room's end brings, and the results' payout, which
// a fresh sign-in shows again.

#include "scenarios/RoundScenario.h"

#include "engine/base/Engine.h"
#include "engine/scene/Stage.h"
#include "engine/ui/MenuItem.h"
#include "game/core/PlayerProfileManager.h"
#include "game/maps/CollectionComplete.h"
#include "game/maps/ItemEarnedPop.h"
#include "game/maps/MenuUp.h"
#include "game/maps/ScrollMap.h"
#include "game/popups/CongratsScreen.h"
#include "game/popups/LevelUp.h"
#include "game/popups/QuitGame.h"
#include "game/popups/SecondChance.h"
#include "game/vizir/GameOver.h"
#include "game/vizir/PlayVizir.h"
#include "game/vizir/rules/CardLayout.h"
#include "game/vizir/rules/Patterns.h"

namespace {

constexpr int kChicago = 0;
constexpr int kCities = 101;
constexpr int kPanelMenu = 1014;
constexpr int kCardCountPanel = 222;
constexpr int kBuyOneCard = 225;
constexpr int kSingleCard = 62;
constexpr double kLongestRound = 400;

}  // namespace

class RoomRound : public RoundScenario, public ::testing::WithParamInterface<double> {
  protected:
    /// From the day map into Chicago's room, by touches.
    void enterChicago() {
        ScrollMap* map = dayMap();
        ASSERT_NE(map, nullptr);
        map->cityScrollView().jumpToPercentVertical(11);
        wait(0.2);
        tap(map->cityScrollView().child(kCities).child(kChicago));
        wait(2);
        tap(map->playPanel().child(kPanelMenu).child(1));
        for (int i = 0; i < 40 && !findFirst<PlayVizir>(); ++i) {
            wait(0.5);
        }
        ASSERT_NE(findFirst<PlayVizir>(), nullptr) << "Play leads to the room";
    }

    /// Taps the button for one card until the room has taken the purchase, as a player would
    /// when the first tap comes before the room is ready.
    void buyOneCard() {
        for (int i = 0; i < 120 && PlayVizir::noofpannel == 0; ++i) {
            engine::Node* buy = find({kCardCountPanel, kBuyOneCard});
            if (buy && buy->isVisibleOnScreen()) {
                tap(*buy);
            }
            wait(1);
        }
        ASSERT_GE(PlayVizir::noofpannel, 1) << "the room sold a card";
    }

    /// Back in the room with a card bought: the quit popup asks, and Leave goes to the day map.
    void leaveWithBack() {
        run("back");
        wait(0.5);
        auto* quit = findFirst<QuitGame>();
        ASSERT_NE(quit, nullptr) << "a player with cards is asked first";
        shot("room-quit");
        press(findIn(quit, {24, 28}));
        wait(1);
        EXPECT_EQ(findFirst<QuitGame>(), nullptr) << "Stay closes the question";
        EXPECT_TRUE(PlayVizir::canPlay);
        run("back");
        wait(0.5);
        press(findIn(findFirst<QuitGame>(), {24, 27}));
        for (int i = 0; i < 20 && !dayMap(); ++i) {
            wait(0.5);
        }
        EXPECT_NE(dayMap(), nullptr) << "Leave goes back to the day map";
    }

    /// Buys one card, daubs every number called on it and claims the first bingo; goes on through
    /// the popups of the round's end up to the results.
    void playOneCard() {
        buyOneCard();
        game::vizir::TileSet daubed;
        daubed.set(game::vizir::kFreeTile);
        bool claimed = false;
        bool roundShot = false;
        for (double t = 0; t < kLongestRound && !findFirst<GameOver>(); t += 0.5) {
            wait(0.5);
            if (findFirst<ItemEarnedPop>()) {
                wait(1);
                shot("room-item-earned");
                press(findIn(findFirst<ItemEarnedPop>(), {123, 127}));
                continue;
            }
            if (findFirst<SecondChance>()) {
                wait(1);
                shot("room-second-chance");
                press(findIn(findFirst<SecondChance>(), {520, 524}));
                continue;
            }
            engine::Node* card = find({kSingleCard});
            if (!card || !card->isVisibleOnScreen()) {
                continue;
            }
            for (int tile = 0; tile < game::vizir::kTileCount; ++tile) {
                engine::Node* node = card->findChild(tile);
                // A called number blinks until it is daubed.
                if (node && !daubed.test(static_cast<std::size_t>(tile)) && node->runningActionCount() > 0) {
                    tap(*node);
                    daubed.set(static_cast<std::size_t>(tile));
                }
            }
            if (!roundShot && daubed.count() > 3) {
                roundShot = true;
                shot("room-daubing");
            }
            if (!claimed && game::vizir::hasWinningPattern(daubed)) {
                claimed = true;
                wait(0.3);
                auto* claim = dynamic_cast<engine::MenuItem*>(
                    firstUnder(*card, [](engine::Node& n) { return dynamic_cast<engine::MenuItem*>(&n); }));
                ASSERT_NE(claim, nullptr);
                tap(*claim);
                claimedAt = t;
            }
        }
        if (!findFirst<GameOver>()) {
            shot("room-stuck");
        }
        ASSERT_NE(findFirst<GameOver>(), nullptr) << "the round ends in its results";
        wait(1);
        // A winner on the podium is congratulated before the payout.
        while (auto* congrats = findFirst<CongratsScreen>()) {
            shot("room-congratulations");
            press(findIn(congrats, {90, 215}));
            wait(1);
        }
    }

    static engine::Node* firstUnder(engine::Node& node, const std::function<bool(engine::Node&)>& match) {
        if (match(node)) {
            return &node;
        }
        for (const auto& child : node.children()) {
            if (engine::Node* found = firstUnder(*child, match)) {
                return found;
            }
        }
        return nullptr;
    }

    double claimedAt = -1;
};

TEST_P(RoomRound, AConfirmedBingoIsPaidAndAFreshSignInShowsIt) {
    // A run in which the one card makes a bingo before the house players have taken them all.
    useSeed(2);
    signIn();
    latency(GetParam());
    enterChicago();
    const AccountView before = shown(kChicago);
    playOneCard();
    ASSERT_GE(claimedAt, 0) << "the card made a bingo";
    wait(10.5);
    shot("room-results");
    GameOver* results = findFirst<GameOver>();
    ASSERT_NE(results, nullptr);
    // A confirmed bingo pays at least the card's price back in chips.
    EXPECT_GE(results->roundChips(), 2);
    EXPECT_GT(results->roundExperience(), 0);
    if (findFirst<LevelUp>()) {
        wait(5.5);
        press(find({81, 89}));
    } else {
        press(find({140, 152}));
    }
    wait(2);
    EXPECT_NE(findFirst<PlayVizir>(), nullptr) << "the next round in Chicago";
    const AccountView screen = shown(kChicago);
    EXPECT_GT(screen.chips, before.chips - 2) << "the bingo paid more than the card cost";
    expectNoProblems();
    signOut();
    signIn();
    EXPECT_EQ(shown(kChicago), screen);
}

TEST_P(RoomRound, LeavingBeforeTheDealGivesTheCardsChipsBack) {
    signIn();
    latency(GetParam());
    enterChicago();
    const AccountView before = shown(kChicago);
    buyOneCard();
    wait(1);
    EXPECT_EQ(shown(kChicago).chips, before.chips - 2) << "the card is paid at once";
    leaveWithBack();
    const AccountView screen = shown(kChicago);
    EXPECT_EQ(screen.chips, before.chips);
    signOut();
    signIn();
    EXPECT_EQ(shown(kChicago), screen);
}

TEST_P(RoomRound, LeavingAfterTheDealGivesNothingBack) {
    signIn();
    latency(GetParam());
    enterChicago();
    const AccountView before = shown(kChicago);
    buyOneCard();
    for (int i = 0; i < 120 && !(find({kSingleCard}) && find({kSingleCard})->isVisibleOnScreen()); ++i) {
        wait(0.5);
    }
    ASSERT_TRUE(find({kSingleCard})->isVisibleOnScreen()) << "the card is dealt";
    leaveWithBack();
    const AccountView screen = shown(kChicago);
    EXPECT_EQ(screen.chips, before.chips - 2) << "the server has the card's chips";
    signOut();
    signIn();
    EXPECT_EQ(shown(kChicago), screen);
}

TEST_P(RoomRound, ThreeRoundsInARowEndWhereAFreshSignInDoes) {
    useSeed(2);
    signIn();
    latency(GetParam());
    enterChicago();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round + 1));
        playOneCard();
        wait(10.5);
        if (findFirst<LevelUp>()) {
            wait(5.5);
            press(find({81, 89}));
        } else if (findFirst<CollectionComplete>()) {
            press(find({3919, 3925}));
        } else {
            press(find({140, 152}));
        }
        for (int i = 0; i < 20 && !findFirst<PlayVizir>(); ++i) {
            wait(0.5);
        }
        ASSERT_NE(findFirst<PlayVizir>(), nullptr) << "the next round in Chicago";
    }
    const AccountView screen = shown(kChicago);
    expectNoProblems();
    signOut();
    signIn();
    EXPECT_EQ(shown(kChicago), screen);
}

TEST_F(RoomRound, LeavingARoomThatNoMapLedToGoesToTheDayMap) {
    signIn();
    enterChicago();
    buyOneCard();
    // As after joining a friend's room while the slots map was shown.
    MenuUp::mapName = "slots";
    ScrollMap::cityName = "Hearts";
    leaveWithBack();
}

INSTANTIATE_TEST_SUITE_P(Latency, RoomRound, ::testing::Values(0.0, 3.0));
