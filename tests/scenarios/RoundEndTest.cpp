// The end of a round: the results pay it out, the popups that follow it lead on, leaving a room
// gives back what it should, and what the screen showed is what the server keeps, also when every
// answer takes three seconds.

#include "scenarios/RoundScenario.h"

#include "engine/base/Engine.h"
#include "engine/render/FrameStore.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Label.h"
#include "game/client/VizirClient.h"
#include "game/core/CityDataManager.h"
#include "game/core/GameSceneManager.h"
#include "game/core/PlayerProfileManager.h"
#include "game/maps/CollectionComplete.h"
#include "game/maps/ItemEarnedPop.h"
#include "game/maps/ScrollMap.h"
#include "game/popups/CongratsScreen.h"
#include "game/popups/LevelUp.h"
#include "game/popups/SecondChance.h"
#include "game/vizir/GameOver.h"
#include "game/vizir/GameOverRules.h"
#include "game/vizir/PlayVizir.h"

#include <algorithm>
#include <utility>

namespace {

// Index of the city the tests play in: it picks the account view, the map entry and the item
// lists, and also goes to loadScene as the city.
constexpr int kChicago = 0;

// A null node fails the cast just as a node of another type does, so a wrong tag path shows up as
// a failed comparison with "(no label)" instead of a crash.
std::string text(engine::Node* node) {
    auto* label = dynamic_cast<engine::Label*>(node);
    return label ? label->string() : std::string("(no label)");
}

}  // namespace

// Drives the results screen without playing a round: a test writes the round's counters, loads the
// results and compares account views taken before and after. The parameter is the server's delay
// in seconds. GetParam() has a value only in the TEST_P tests; the TEST_F tests on this fixture
// and its subclasses must not call it.
class RoundEnd : public RoundScenario, public ::testing::WithParamInterface<double> {
  protected:
    /// The counters a round in Chicago leaves, as the room would, and the results it leads to.
    void endRound(int daubs, int moneySquares, int bingos, int boxes, int item, bool itemWon) {
        // The counters live in singletons that the results share, so all of them are written,
        // zeros included, before the scene loads. Nothing from an earlier round can then slip into
        // this payout.
        PlayerProfileManager* profile = PlayerProfileManager::getInstance();
        profile->roundDaubCount = daubs;
        profile->roundMoneySquareCount = moneySquares;
        profile->roundVizirCount = bingos;
        profile->roundPresentBoxCount = boxes;
        // The item index is set even when the item was not won; the collected flag beside it tells
        // the two cases apart.
        CityDataManager::getInstance()->setCurrentShadowCardIndex(item);
        CityDataManager::getInstance()->setCardCollected(itemWon);
        // The results open for the city chosen on the map, so chooseDayMapCity has to come before
        // endRound. The half second lets the scene come up, after which results() can find it.
        VizirClient::getInstance()->sceneManager->loadScene(SceneManager::GameSceneManager::GAME_OVER, false,
                                                            ScrollMap::cityTag, 0);
        wait(0.5);
    }
    // Null while no results screen is showing, so tests assert on it before they rely on it.
    GameOver* results() { return findFirst<GameOver>(); }
};

// The delay starts after the sign-in, so it slows the payout's traffic and not the setup. The
// waits follow the payout through its stages, 4 + 3.2 + 2.8 = 10 seconds, and the labels are read
// only when the counting is over.
TEST_P(RoundEnd, ThePayoutIsWhatAFreshSignInShows) {
    signIn();
    latency(GetParam());
    chooseDayMapCity(kChicago);
    const AccountView before = shown(kChicago);
    ASSERT_EQ(before.itemCounts.size(), 12u);
    endRound(7, 2, 1, 0, 4, true);
    ASSERT_NE(results(), nullptr);
    shot("results-start");
    wait(4);
    shot("results-counting");
    wait(3.2);
    shot("results-box");
    wait(2.8);
    shot("results-end");
    // Chicago pays 10 experience a daub, 40 coins a money square and 2 chips a bingo.
    EXPECT_EQ(text(find({140, 49})), "70");
    EXPECT_EQ(text(find({140, 50})), "80");
    EXPECT_EQ(text(find({140, 51})), "2");
    // The last two steps of the path are the item's index, here 4. The label shows the new total,
    // one more than the count before the round.
    EXPECT_EQ(text(find({140, 22, 4, 4})), std::to_string(before.itemCounts[4] + 1));
    expectNoProblems();
    const AccountView screen = shown(kChicago);
    EXPECT_EQ(screen.coins, before.coins + 80);
    EXPECT_EQ(screen.chips, before.chips + 2);
    signOut();
    signIn();
    // Compares the whole view, so a field that no line above checks must survive the new sign-in
    // too.
    EXPECT_EQ(shown(kChicago), screen);
}

// The test does not choose what the boxes hold. It asks the results for the contents and builds
// the expected account from them, so it holds for whatever mix comes up.
TEST_P(RoundEnd, PresentBoxesFlyOutAndTheServerKeepsWhatTheyHeld) {
    signIn();
    latency(GetParam());
    chooseDayMapCity(kChicago);
    const AccountView before = shown(kChicago);
    // Two daubs are worth 20 experience, far from the 110 of level 2, so no level-up reward blurs
    // the comparison.
    endRound(2, 0, 0, 4, 5, false);
    const game::vizir::PresentBoxContents boxes = results()->presentBoxes();
    // Each of the four boxes holds one thing: a power-up, the item or the chips. Two power-ups, an
    // item and chips make 2 + 1 + 1 = 4, and so do four power-ups.
    ASSERT_EQ(boxes.awardedPowers.size() + (boxes.boxItemIndex ? 1 : 0) + (boxes.boxChipsWon ? 1 : 0), 4u);
    wait(6.8);
    shot("box-opening");
    wait(2.5);
    shot("box-flights");
    wait(2.7);
    EXPECT_EQ(text(find({140, 101})), std::to_string(boxes.awardedPowers.size())) << "every power-up landed";
    // The round had no bingo, so any chips on this label came out of a box.
    EXPECT_EQ(text(find({140, 51})), boxes.boxChipsWon ? "2" : "0");
    AccountView expected = before;
    expected.chips += boxes.boxChipsWon ? 2 : 0;
    // The power's value is its index in the stock. A kind that came out of two boxes is counted
    // twice.
    for (const auto power : boxes.awardedPowers) {
        ++expected.powers[static_cast<std::size_t>(power)];
    }
    // Tests whether there is an index, not its value, so item 0 counts like the others.
    if (boxes.boxItemIndex) {
        ++expected.itemCounts[static_cast<std::size_t>(*boxes.boxItemIndex)];
        expected.itemsUnlocked[static_cast<std::size_t>(*boxes.boxItemIndex)] = true;
    }
    const AccountView screen = shown(kChicago);
    EXPECT_EQ(screen, expected);
    expectNoProblems();
    signOut();
    signIn();
    EXPECT_EQ(shown(kChicago), screen);
}

TEST_P(RoundEnd, ALevelUpPaysItsRewardAndCollectLeadsToTheNextRound) {
    signIn();
    latency(GetParam());
    chooseDayMapCity(kChicago);
    const AccountView before = shown(kChicago);
    // The experience and reward figures below hold only for a player who starts at level 1.
    ASSERT_EQ(before.level, 1);
    // 12 daubs at 10 experience are past the 110 points of level 2.
    endRound(12, 0, 0, 0, 3, false);
    wait(10.5);
    auto* levelUp = findFirst<LevelUp>();
    ASSERT_NE(levelUp, nullptr) << "the level-up follows the payout";
    EXPECT_FALSE(find({140})->isVisibleOnScreen()) << "the results make way for it";
    EXPECT_EQ(levelUp->reward().coins, 40);
    EXPECT_EQ(levelUp->reward().powerUps, 4);
    press(find({81, 89}));
    // The popup is still there, so the early press did nothing; the same button is pressed again
    // once the card has had 5.5 seconds to build.
    EXPECT_NE(findFirst<LevelUp>(), nullptr) << "collect waits for the card to build";
    wait(1.5);
    shot("level-up-entering");
    wait(4);
    shot("level-up");
    EXPECT_EQ(text(find({81, 87, 95})), "2");
    EXPECT_EQ(text(find({81, 85, 16, 19})), "40");
    const AccountView screen = shown(kChicago);
    EXPECT_EQ(screen.level, 2);
    EXPECT_EQ(screen.coins, before.coins + 40);
    // The reward's powerUps figure of 4 reaches the account as chips. The round had no bingo and
    // no money square, so the level-up alone explains both gains.
    EXPECT_EQ(screen.chips, before.chips + 4);
    press(find({81, 89}));
    wait(1);
    EXPECT_NE(findFirst<PlayVizir>(), nullptr) << "the next round";
    EXPECT_FALSE(PlayerProfileManager::getInstance()->getIsUserLevelUp());
    expectNoProblems();
    signOut();
    signIn();
    // The view was taken before Collect opened the next round. It still has to match, because
    // entering the room without buying a card costs nothing.
    EXPECT_EQ(shown(kChicago), screen);
}

TEST_P(RoundEnd, ACompletedCollectionPaysOnceAndSettlesTheItems) {
    signIn();
    chooseDayMapCity(kChicago);
    // Eleven of Chicago's items are in the collection already; the round wins the last one.
    shown(kChicago);
    // Each item is saved on the client and also sent to the server. With only one of the two, the
    // fresh sign-in at the end would disagree with the screen.
    for (int item = 0; item < 11; ++item) {
        CityDataManager::getInstance()->saveInventoryCardCount(kChicago, item);
        VizirClient::getInstance()->syncCitiesInventoryPlayDataToServer(item, 1, -1, -1, false);
    }
    // Gives the eleven updates time to be answered before the delay is switched on.
    wait(1);
    latency(GetParam());
    const AccountView before = shown(kChicago);
    ASSERT_EQ(std::count(before.itemsUnlocked.begin(), before.itemsUnlocked.end(), true), 11) << before;
    endRound(3, 0, 0, 0, 11, true);
    // Continue during the count-ups offers the completion at once; the end of the payout does not
    // offer it again.
    wait(2);
    press(find({140, 152}));
    wait(1);
    ASSERT_NE(findFirst<CollectionComplete>(), nullptr);
    // By now about 12 seconds have passed since the results opened, beyond the end of the payout,
    // where a second offer would have appeared.
    wait(9);
    // The popup is a direct child of the running scene, so counting the tag among the scene's own
    // children finds any duplicate.
    const auto& layers = engine::Engine::stage().runningScene()->children();
    EXPECT_EQ(std::count_if(layers.begin(), layers.end(),
                            [](const engine::NodePtr& n) { return n->tag() == CollectionComplete::kTag; }),
              1);
    auto* popup = findFirst<CollectionComplete>();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(find({140})->isVisibleOnScreen());
    // Chicago's completion pays 100 chips; every item keeps its place and gives up one card.
    EXPECT_EQ(popup->rewardPaid(), 100);
    EXPECT_FALSE(popup->paidInCoins());
    wait(1);
    shot("collection-complete");
    const AccountView screen = shown(kChicago);
    EXPECT_EQ(screen.chips, before.chips + 100);
    for (int item = 0; item < 12; ++item) {
        EXPECT_TRUE(screen.itemsUnlocked[static_cast<std::size_t>(item)]) << item;
        // Every item held one card, the twelfth from this round, so giving one up leaves 0 while
        // the item stays unlocked.
        EXPECT_EQ(screen.itemCounts[static_cast<std::size_t>(item)], 0) << item;
    }
    press(find({3919, 3925}));
    wait(1);
    EXPECT_NE(findFirst<PlayVizir>(), nullptr) << "the next round";
    EXPECT_EQ(findFirst<CollectionComplete>(), nullptr);
    expectNoProblems();
    signOut();
    signIn();
    EXPECT_EQ(shown(kChicago), screen);
}

// Runs each TEST_P of RoundEnd twice, with no delay and with three seconds, including those
// defined further down. RoomEnd and OverAScreen have only TEST_F tests and need no such line.
INSTANTIATE_TEST_SUITE_P(Latency, RoundEnd, ::testing::Values(0.0, 3.0));

TEST_F(RoundEnd, APodiumPlaceIsCongratulatedBeforeThePayout) {
    signIn();
    chooseDayMapCity(kChicago);
    const std::string me = std::to_string(PlayerProfileManager::getInstance()->getPlayerUserID());
    // A reference to the client's own list, so what is pushed here is what the results read. It is
    // cleared before and after use to keep these winners out of other rounds.
    auto& winners = VizirClient::getInstance()->winnerList;
    winners.clear();
    // The position in the list is the place won: the player stands at indexes 1 and 3, so second
    // and fourth, and the better one is announced.
    for (const std::string& id : {std::string("999999"), me, std::string("888888"), me}) {
        winners.push_back({.id = id});
    }
    endRound(5, 0, 1, 0, 0, false);
    wait(1);
    shot("congratulations");
    // Second place, and the fourth is no podium.
    auto* congrats = findFirst<CongratsScreen>();
    ASSERT_NE(congrats, nullptr);
    EXPECT_EQ(text(find({90, 845})), "You won 2nd place in VIZIR Game!");
    // The payout waits behind the congratulations and starts only once they are closed.
    EXPECT_FALSE(results()->payoutStarted());
    press(find({90, 215}));
    wait(1);
    EXPECT_EQ(findFirst<CongratsScreen>(), nullptr);
    EXPECT_TRUE(results()->payoutStarted());
    winners.clear();
    expectNoProblems();
}

TEST_F(RoundEnd, ARoundIsPaidOnceWhereverTheResultsAreReachedFrom) {
    signIn();
    chooseDayMapCity(kChicago);
    const AccountView before = shown(kChicago);
    endRound(4, 1, 1, 0, 0, false);
    wait(10);
    // Loads the results directly, because endRound would write new counters and so make it a new
    // round.
    VizirClient::getInstance()->sceneManager->loadScene(SceneManager::GameSceneManager::GAME_OVER, false,
                                                        kChicago, 0);
    wait(10);
    ASSERT_NE(results(), nullptr);
    EXPECT_EQ(results()->roundCoins(), 0) << "no round was played in between";
    // One money square pays 40. A second payment of the same round would make it 80.
    EXPECT_EQ(shown(kChicago).coins, before.coins + 40);
}

// Three rounds of 3 daubs give 90 experience in all, below the 110 of level 2. No level-up can
// therefore come between Continue and the next round.
TEST_P(RoundEnd, ThreeRoundsInARowAddUp) {
    signIn();
    latency(GetParam());
    chooseDayMapCity(kChicago);
    const AccountView before = shown(kChicago);
    for (int round = 0; round < 3; ++round) {
        endRound(3, 1, 1, 0, round, true);
        wait(10);
        ASSERT_NE(results(), nullptr) << "round " << round;
        press(find({140, 152}));
        wait(1);
        ASSERT_NE(findFirst<PlayVizir>(), nullptr) << "Continue after round " << round;
    }
    // Three rounds of 3 daubs, a money square and a bingo in Chicago, each winning a new item.
    const AccountView screen = shown(kChicago);
    EXPECT_EQ(screen.coins, before.coins + 3 * 40);
    EXPECT_EQ(screen.chips, before.chips + 3 * 2);
    for (int item = 0; item < 3; ++item) {
        EXPECT_EQ(screen.itemCounts[static_cast<std::size_t>(item)],
                  before.itemCounts[static_cast<std::size_t>(item)] + 1);
    }
    expectNoProblems();
    signOut();
    signIn();
    EXPECT_EQ(shown(kChicago), screen);
}

/// A round that ends in the bingo room, with one of the popups the room opens over itself.
class RoomEnd : public RoundEnd {
  protected:
    // Opens the room first, then sets the item and its flag before create(), so the popup finds
    // them as it builds. The returned pointer does not own the popup: the scene does, and the
    // pointer is good only until the popup is removed.
    template <class Popup>
    Popup* openOverTheRoom(int tag, int item, bool itemWon) {
        VizirClient::getInstance()->sceneManager->loadScene(SceneManager::GameSceneManager::PLAY_VIZIR, false,
                                                            0, 0);
        wait(1);
        CityDataManager::getInstance()->setCurrentShadowCardIndex(item);
        CityDataManager::getInstance()->setCardCollected(itemWon);
        auto popup = Popup::create();
        engine::Engine::stage().runningScene()->addChild(popup, 1, tag);
        wait(1);
        return popup.get();
    }
};

TEST_F(RoomEnd, ASecondChanceKeepsTheItemAndLeadsToTheResults) {
    signIn();
    chooseDayMapCity(kChicago);
    PlayerProfileManager* profile = PlayerProfileManager::getInstance();
    // Starts from another item, so the 6 read below can only come from accepting the offer.
    profile->setPreviousShadowCardTag(0);
    openOverTheRoom<SecondChance>(SecondChance::kTag, 6, false);
    shot("second-chance");
    // Chicago's cards cost 2 chips; the second chance asks twice that.
    EXPECT_EQ(text(findIn(findFirst<SecondChance>(), {520, 526})), "4");
    press(findIn(findFirst<SecondChance>(), {520, 525}));
    wait(1);
    EXPECT_TRUE(profile->getIsSecondChanceActive());
    EXPECT_EQ(profile->getPreviousShadowCardTag(), 6);
    ASSERT_NE(results(), nullptr);
    expectNoProblems();
}

TEST_F(RoomEnd, NoSecondChanceForgetsTheOffer) {
    signIn();
    chooseDayMapCity(kChicago);
    PlayerProfileManager* profile = PlayerProfileManager::getInstance();
    // Both values start as if an earlier offer had been accepted. That way the test can tell the
    // flag being cleared from the kept item being left alone.
    profile->setIsSecondChanceActive(true);
    profile->setPreviousShadowCardTag(2);
    openOverTheRoom<SecondChance>(SecondChance::kTag, 6, false);
    press(findIn(findFirst<SecondChance>(), {520, 524}));
    wait(1);
    EXPECT_FALSE(profile->getIsSecondChanceActive());
    EXPECT_EQ(profile->getPreviousShadowCardTag(), 2) << "No leaves the kept item as it was";
    EXPECT_NE(results(), nullptr);
}

TEST_F(RoomEnd, AnItemEarnedShowsTheItemAndTheResultsCreditIt) {
    signIn();
    chooseDayMapCity(kChicago);
    const AccountView before = shown(kChicago);
    // The item must be new to the player, or the count of 1 and the unlocking below would prove
    // nothing.
    ASSERT_FALSE(before.itemsUnlocked[8]);
    auto* popup = openOverTheRoom<ItemEarnedPop>(ItemEarnedPop::kTag, 8, true);
    wait(1);
    shot("item-earned");
    EXPECT_EQ(popup->itemFrameName(), "Chicago_items/8.png");
    EXPECT_TRUE(findIn(findFirst<ItemEarnedPop>(), {123, 128})->isVisibleOnScreen())
        << "share is offered off the VIP map";
    press(findIn(findFirst<ItemEarnedPop>(), {123, 127}));
    // Covers both the change to the results and their whole payout, which credits the item.
    wait(11);
    ASSERT_NE(results(), nullptr);
    EXPECT_EQ(text(find({140, 22, 8, 8})), "1");
    EXPECT_TRUE(shown(kChicago).itemsUnlocked[8]);
    expectNoProblems();
}

/// The popups of a collection opened elsewhere than after a round: over the album or the slot
/// machine, they close to where the player was.
class OverAScreen : public RoundEnd {};

TEST_F(OverAScreen, AnItemEarnedAtTheSlotsPopsBackToTheMachine) {
    signIn();
    chooseDayMapCity(kChicago);
    CityDataManager::getInstance()->setCurrentShadowCardIndex(2);
    // The opener loads the collection's sheet, as the slot machine loads its city's.
    engine::FrameStore::shared().addSheet(collectionSheetBase(CityDataManager::MAP_VIZIR, "Chicago_items/") +
                                          ".plist");
    // Tells the popup to go back to the scene below instead of on to the results. Closing the
    // popup resets it, so the next one opened after a round is not misled.
    ItemEarnedPop::fromSlots = true;
    // Pushed, not loaded, so the day map stays underneath and runs again when the popup pops its
    // scene.
    engine::Engine::stage().pushScene(ItemEarnedPop::createScene());
    wait(1.5);
    EXPECT_EQ(engine::Engine::stage().runningScene()->tag(), ItemEarnedPop::kSceneTag);
    press(findIn(findFirst<ItemEarnedPop>(), {123, 127}));
    wait(1);
    EXPECT_FALSE(ItemEarnedPop::fromSlots);
    EXPECT_NE(dayMap(), nullptr) << "the scene below runs again";
    EXPECT_EQ(findFirst<GameOver>(), nullptr);
    expectNoProblems();
}

TEST_F(OverAScreen, ACollectionCompletedInTheAlbumClosesToTheAlbumOrToAPendingLevelUp) {
    signIn();
    chooseDayMapCity(kChicago);
    PlayerProfileManager* profile = PlayerProfileManager::getInstance();
    // A bare node under the inventory tag takes the album's place. The local pointer keeps it
    // alive, so it can still be searched after the level-up has come.
    auto album = engine::Node::create();
    engine::Engine::stage().runningScene()->addChild(album, 5, CollectionComplete::kInventoryTag);
    album->addChild(CollectionComplete::create(), 1, CollectionComplete::kTag);
    wait(1);
    press(findIn(album.get(), {3919, 3926}));
    wait(0.5);
    EXPECT_EQ(album->findChild(CollectionComplete::kTag), nullptr) << "closed, back in the album";
    EXPECT_NE(dayMap(), nullptr);

    // The same popup again, now with a level-up waiting. This time closing it leads to the
    // level-up and clears the flag.
    profile->setIsUserLevelUp(true);
    profile->setLevelUpCount(1);
    album->addChild(CollectionComplete::create(), 1, CollectionComplete::kTag);
    wait(1);
    press(findIn(album.get(), {3919, 3925}));
    wait(1);
    EXPECT_NE(findFirst<LevelUp>(), nullptr) << "a pending level-up comes first";
    EXPECT_FALSE(profile->getIsUserLevelUp());
    // Here the popup is hidden but still attached, unlike the first close, which removed it from
    // the album.
    EXPECT_FALSE(findIn(album.get(), {3919})->isVisible());
}
