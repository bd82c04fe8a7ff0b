// What a round leads to, played by touches in the bingo room: a second chance at the same item for
// twice the price, a level-up, and the item that completes a collection. After each, a fresh
// sign-in shows what the screen showed.

#include "scenarios/RoomScenario.h"

#include "engine/ui/Label.h"
#include "game/client/VizirClient.h"
#include "game/core/CityDataManager.h"
#include "game/core/PlayerProfileManager.h"
#include "game/popups/SecondChance.h"
#include "game/vizir/GameOver.h"
#include "game/vizir/PlayVizir.h"

#include <algorithm>

class RoomRewards : public RoomScenario, public ::testing::WithParamInterface<double> {
  protected:
    static int roundItem() { return CityDataManager::getInstance()->getCurrentShadowCardIndex(); }
    std::string named(const std::string& name) { return RoomScenario::named(name, GetParam()); }
};

TEST_P(RoomRewards, ASecondChancePlaysForTheSameItemAtTwiceThePrice) {
    signIn();
    latency(GetParam());
    enterRoom();
    shotName = named("second-chance");
    buyCards(1);
    ASSERT_TRUE(waitForCards());
    const int item = roundItem();
    // Nothing daubed, nothing claimed: the round and its item go to the others.
    for (int i = 0; i < 80 && !roundOver(); ++i) {
        wait(5);
    }
    ASSERT_TRUE(roundOver());
    acceptSecondChance = true;
    continueToNextRound();
    EXPECT_TRUE(popupsSeen.count("second-chance"));
    EXPECT_EQ(roundItem(), item) << "the next round plays for the same item";
    // Chicago's card costs 2 chips; this round's cost twice that, on the buttons too.
    auto* price = dynamic_cast<engine::Label*>(inRoom({222, 225, 218}));
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->string(), "4");
    const int before = chips();
    buyCards(1);
    EXPECT_EQ(chips(), before - 4);
    ASSERT_TRUE(waitForCards());
    shot(shotName + "-next-round");
    EXPECT_FALSE(PlayerProfileManager::getInstance()->getIsSecondChanceActive()) << "used up by one room";
    expectNoProblems();
    expectTheServerKeepsIt();
}

TEST_P(RoomRewards, TheResultsOfARoundWithoutABingoShowTheExperienceItsDaubsEarned) {
    signIn();
    latency(GetParam());
    enterRoom();
    shotName = named("no-bingo");
    buyCards(1);
    ASSERT_TRUE(waitForCards());
    // Everything called is daubed and nothing claimed; the card's marks, the free centre aside,
    // are the daubs.
    int daubs = 0;
    for (int i = 0; i < 80 && !roundOver(); ++i) {
        daubCalled();
        if (const auto panels = cardPanels(); panels.size() == 1) {
            daubs = static_cast<int>(markedTiles(*panels.front()).count()) - 1;
        }
        wait(5);
    }
    ASSERT_TRUE(roundOver());
    ASSERT_GT(daubs, 0);
    for (int i = 0; i < 20 && !findFirst<SecondChance>(); ++i) {
        wait(0.5);
    }
    ASSERT_NE(findFirst<SecondChance>(), nullptr) << "the round's item was not won";
    // A mouse click: press and release come in one frame.
    click(*find({520, 524}));
    for (int i = 0; i < 20 && !findFirst<GameOver>(); ++i) {
        wait(0.5);
    }
    ASSERT_NE(findFirst<GameOver>(), nullptr);
    wait(4);
    shot(shotName + "-results");
    // Chicago pays 10 experience a daub.
    auto* experience = dynamic_cast<engine::Label*>(find({140, 49}));
    ASSERT_NE(experience, nullptr);
    EXPECT_EQ(experience->string(), std::to_string(10 * daubs));
    expectNoProblems();
}

TEST_P(RoomRewards, ALevelUpAndTheItemThatCompletesACollection) {
    signIn();
    latency(GetParam());
    enterRoom();
    ASSERT_EQ(PlayerProfileManager::getInstance()->getUserLevel(), 1);
    // Four cards daubed to the round's end bring a new player past the first level.
    shotName = named("level-up");
    buyCards(4);
    ASSERT_TRUE(waitForCards());
    playRound(false);
    continueToNextRound();
    EXPECT_TRUE(popupsSeen.count("level-up"));
    EXPECT_GE(PlayerProfileManager::getInstance()->getUserLevel(), 2);

    // One card, won by the joker, for an item the player lacks; the rest of the collection is then
    // put in place, so that this item completes it.
    shotName = named("collection");
    bool completing = false;
    for (int round = 0; round < 10 && !completing; ++round) {
        buyCards(1);
        ASSERT_TRUE(waitForCards());
        const int item = roundItem();
        const bool owned = shown(kChicago).itemsUnlocked.at(static_cast<std::size_t>(item));
        if (!owned && jokerButton()) {
            press(jokerButton());
        }
        playRound(false);
        if (CityDataManager::getInstance()->getCardCollected() && !owned) {
            // Put in place at once: eleven changes one after another would take a while at 3 s each.
            latency(0);
            const AccountView now = shown(kChicago);
            for (int other = 0; other < 12; ++other) {
                if (other != item && !now.itemsUnlocked[static_cast<std::size_t>(other)]) {
                    CityDataManager::getInstance()->saveInventoryCardCount(kChicago, other);
                    VizirClient::getInstance()->syncCitiesInventoryPlayDataToServer(other, 1, -1, -1, false);
                }
            }
            wait(1);
            latency(GetParam());
            completing = true;
        }
        continueToNextRound();
    }
    ASSERT_TRUE(completing) << "no item won in ten rounds";
    EXPECT_TRUE(popupsSeen.count("item-earned"));
    EXPECT_TRUE(popupsSeen.count("collection-complete"));
    const AccountView screen = shown(kChicago);
    EXPECT_EQ(std::count(screen.itemsUnlocked.begin(), screen.itemsUnlocked.end(), true), 12);
    expectNoProblems();
    expectTheServerKeepsIt();
}

INSTANTIATE_TEST_SUITE_P(Latency, RoomRewards, ::testing::Values(0.0, 3.0));
