// What shows over the slot machine after a spin, as a player sees and answers it: the coins a chest
// pays reach both strips of the room and the server, and Back over a popup answers the popup as
// its own button does instead of leaving the room.

#include "scenarios/SlotScenario.h"

#include "engine/base/Engine.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Label.h"
#include "game/common/Tags.h"
#include "game/core/CityDataManager.h"
#include "game/core/PlayerProfileManager.h"
#include "game/maps/CollectionComplete.h"
#include "game/popups/LevelUp.h"
#include "game/popups/TreasureChest.h"
#include "game/slots/PlaySlots.h"
#include "game/slots/SlotsGamePlay.h"

#include <string>

namespace {

using game::slots::SpinResult;

// Picks a spin with nothing to follow it: no win, so no overlay, and neither a chest nor a card.
// The level-up is then the popup to expect over the machine.
bool plainLoss(const SpinResult& r) {
    return r.win == 0 && !r.bonusWon && r.cards.empty();
}

}  // namespace

class SlotBack : public SlotScenario {
  protected:
    // Asked afresh at each use, since a chest or a card pushes a scene of its own and the running
    // scene changes under the test.
    static engine::Scene* scene() { return engine::Engine::stage().runningScene(); }
};

TEST_F(SlotBack, TheCoinsOfAChestShowAlikeInBothStripsAndAFreshSignInAgrees) {
    enterSlotsMap();
    SlotsGamePlay* m = &enterCity(0);
    ASSERT_NE(m, nullptr);
    // The spin itself must win nothing and bring no card, so that the coins gained afterwards can
    // come from the chest alone.
    spinFor([](const SpinResult& r) { return r.bonusWon && r.cards.empty() && r.win == 0; }, "a chest");
    for (int i = 0; i < 40 && !chest(); ++i) {
        wait(0.25);
    }
    ASSERT_NE(chest(), nullptr);
    wait(0.5);
    // Read once the spin has been charged and the chest is up, so the stake is already gone from
    // it and the chest accounts for the whole difference.
    const long long before = coins();
    tap(chest()->chest(4));
    wait(1);
    // The prize is fixed after the tap, while the chest is still opening. A prize without a card
    // is asked for on a stake of 200, and the test then expects exactly 200 more coins.
    ASSERT_TRUE(arrangeChest(200, [](const game::slots::ChestPrize& p) { return !p.card; }));
    wait(3.6);
    tap(chest()->layoutChild(TreasureChest::kContinueButton));
    wait(1);
    ASSERT_EQ(machine(), m);
    ASSERT_EQ(coins(), before + 200);
    shot("chest-paid-strips");

    const std::string held = std::to_string(coins());
    // The machine and the room each have their own label for the coins. Both are compared with the
    // same text, so a strip that missed the chest's payment shows up here.
    EXPECT_EQ(m->machineLayout().child<engine::Label>(SlotsGamePlay::kCoinsText).string(), held);
    EXPECT_EQ(slotRoom()->roomCoinsText().string(), held) << "the room's top strip";
    wait(2);
    const auto fresh = driver->signInAgain();
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->coins, coins()) << "the server holds what the strips show";
}

// One machine goes through all the popups in turn, and its pointer is compared after each Back: a
// room left and entered again would not pass for the same one.
TEST_F(SlotBack, BackAnswersAPopupOverTheMachineAndLeavesOnlyWhenNoneIsLeft) {
    enterSlotsMap();
    PlayerProfileManager::getInstance()->setUserLevel(10);
    SlotsGamePlay* m = &enterCity(0);
    ASSERT_NE(m, nullptr);

    // A big win's overlay: Back is its Continue.
    spinFor(
        [](const SpinResult& r) {
            // A chest or a card would come up after the overlay, so both are ruled out and the
            // overlay is all that Back has to answer.
            return game::slots::winTier(r.win, r.stake.total()) == game::slots::WinTier::Big && !r.bonusWon &&
                   r.cards.empty();
        },
        "a big win");
    // The overlay can exist before it is on screen, so both are waited for, up to five seconds (20
    // times 0.25).
    for (int i = 0; i < 20 && !(m->winOverlay() && m->winOverlay()->isVisibleOnScreen()); ++i) {
        wait(0.25);
    }
    ASSERT_NE(m->winOverlay(), nullptr);
    run("back");
    wait(0.5);
    ASSERT_EQ(machine(), m) << "Back over the overlay left the room";
    EXPECT_EQ(m->winOverlay(), nullptr);
    waitUntilIdle();

    // The chest and a card are scenes of their own over the room: Back there is their Continue.
    struct Pushed {
        const char* what;
        std::function<bool(const SpinResult&)> wanted;
        // The tag of the running scene tells when the popup has taken over from the room.
        int sceneTag;
    };
    const Pushed pushed[] = {
        {"a chest", [](const SpinResult& r) { return r.bonusWon && r.cards.empty() && r.win == 0; },
         Tags::TAG_TREASURE_CHEST_SCENE},
        {"a card", [](const SpinResult& r) { return !r.cards.empty() && !r.bonusWon; },
         Tags::TAG_ITEM_EARNED_SCENE},
    };
    for (const Pushed& p : pushed) {
        spinFor(p.wanted, p.what);
        for (int i = 0; i < 40 && runningTag() != p.sceneTag; ++i) {
            wait(0.25);
        }
        ASSERT_EQ(runningTag(), p.sceneTag) << p.what;
        wait(1);
        run("back");
        wait(1);
        ASSERT_EQ(machine(), m) << "Back over " << p.what << " did not lead back to the machine";
        // The room is looked for in the running scene itself, which proves that the pushed scene
        // is gone and not merely that the machine still exists.
        EXPECT_NE(scene()->findChild(PlaySlots::kTag), nullptr) << p.what << " is still up";
        waitUntilIdle();
        // Clears whatever else the spin left, so that the next case starts from a bare machine.
        answerWhatShows();
    }

    // A level-up: Back waits while its reward builds up, then collects.
    PlayerProfileManager::getInstance()->setIsUserLevelUp(true);
    // The level-up flag is set before this spin, and the popup is expected once the spin is over.
    spinFor(plainLoss, "a losing spin");
    for (int i = 0; i < 20 && !scene()->findChild(Tags::TAG_LEVEL_UP_POPUP); ++i) {
        wait(0.25);
    }
    ASSERT_NE(scene()->findChild(Tags::TAG_LEVEL_UP_POPUP), nullptr);
    run("back");
    wait(0.2);
    ASSERT_EQ(machine(), m);
    // The first Back comes too early and must change nothing. The same key after eight more
    // seconds collects the reward and closes the popup.
    EXPECT_NE(scene()->findChild(Tags::TAG_LEVEL_UP_POPUP), nullptr) << "its reward was not shown yet";
    wait(8);
    run("back");
    wait(1.5);
    ASSERT_EQ(machine(), m);
    EXPECT_EQ(scene()->findChild(Tags::TAG_LEVEL_UP_POPUP), nullptr);

    // A completed collection: Back is its close.
    for (int item = 0; item < 12; ++item) {
        CityDataManager::getInstance()->saveInventoryCardCount(0, item);
    }
    for (int i = 0; i < 20 && !m->findChild(Tags::TAG_COLLECTION_COMPLETE); ++i) {
        wait(0.25);
    }
    ASSERT_NE(m->findChild(Tags::TAG_COLLECTION_COMPLETE), nullptr);
    wait(1);
    shot("collection-complete");
    run("back");
    wait(1);
    ASSERT_EQ(machine(), m) << "Back over the completed collection left the room";
    EXPECT_EQ(m->findChild(Tags::TAG_COLLECTION_COMPLETE), nullptr);

    // The same key as before, now with no popup left to take it, so it reaches the room.
    run("back");
    wait(2);
    EXPECT_EQ(machine(), nullptr) << "with nothing over the machine Back leaves";
    EXPECT_EQ(problems(), std::vector<std::string>{});
}
