// Both looks of the machine played through by touches: a spin, an early stop, auto-spin, each win
// tier, a five-symbol card, the chest, a completed collection and running out of coins. The chance
// is fixed before a spin where the test needs a certain outcome; what the player does is touches.

#include "scenarios/SlotScenario.h"

#include "engine/platform/MessageBox.h"
#include "game/common/Tags.h"
#include "game/core/CityDataManager.h"
#include "game/core/PlayerProfileManager.h"
#include "game/popups/TreasureChest.h"
#include "game/slots/Slots.h"
#include "game/slots/SlotsGamePlay.h"

#include <algorithm>

namespace {

using game::slots::SpinResult;
using game::slots::WinTier;

WinTier tierOf(const SpinResult& r) {
    return game::slots::winTier(r.win, r.stake.total());
}

bool plain(const SpinResult& r) {
    return !r.bonusWon && r.cards.empty();
}

int unlockedItems(int city) {
    return CityDataManager::getInstance()->totalUnlockedItemsInCity(city);
}

}  // namespace

class SlotPlay : public SlotScenario, public ::testing::WithParamInterface<int> {};

TEST_P(SlotPlay, TheMachineIsPlayedThroughByTouches) {
    const int city = GetParam();
    enterSlotsMap();
    PlayerProfileManager::getInstance()->setUserLevel(10);
    SlotsGamePlay* m = &enterCity(city);
    ASSERT_NE(m, nullptr);
    shot("play" + std::to_string(city));

    // A spin: charged as it starts, paid as it ends.
    long long before = coins();
    SpinResult result = spinFor([](const SpinResult& r) { return r.win == 0 && plain(r); }, "a losing spin");
    settle();
    EXPECT_EQ(coins(), before - 200);

    // An early stop: the reels stand within a step, and the spin is paid all the same.
    before = coins();
    press(SlotsGamePlay::kSpinButton);
    wait(0.1);
    shot("play" + std::to_string(city) + "-turning");
    press(SlotsGamePlay::kSpinButton);
    wait(0.2);
    EXPECT_TRUE(m->machineIdle()) << "stopped reels rest at once";
    EXPECT_EQ(m->spinsPaid(), m->spinsCharged());
    EXPECT_EQ(coins(), before - 200 + m->lastResult().win);
    settle();

    // Auto-spin: one spin after the other until it is switched off.
    const int charged = m->spinsCharged();
    press(SlotsGamePlay::kAutoSpinButton);
    for (int i = 0; i < 120 && m->spinsCharged() < charged + 3; ++i) {
        answerWhatShows();
        wait(0.25);
    }
    EXPECT_GE(m->spinsCharged(), charged + 3);
    if (m->autoSpinActive()) {
        press(SlotsGamePlay::kAutoSpinButton);
    }
    settle();
    EXPECT_EQ(m->spinsPaid(), m->spinsCharged());

    // A five-symbol card: shown over the machine, kept in the collection.
    const int owned = unlockedItems(city);
    result = spinFor(
        [](const SpinResult& r) { return !r.cards.empty() && !r.bonusWon && tierOf(r) == WinTier::None; },
        "a five-symbol line");
    for (int i = 0; i < 40 && runningTag() != Tags::TAG_ITEM_EARNED_SCENE; ++i) {
        wait(0.25);
    }
    shot("play" + std::to_string(city) + "-card");
    EXPECT_EQ(runningTag(), Tags::TAG_ITEM_EARNED_SCENE) << "the card is announced";
    settle();
    EXPECT_GE(unlockedItems(city), owned + 1);

    // The chest: three scatters open it, and it pays the stake of the spin.
    spinFor([](const SpinResult& r) { return r.bonusWon && r.cards.empty() && tierOf(r) == WinTier::None; },
            "a chest");
    for (int i = 0; i < 40 && !chest(); ++i) {
        wait(0.25);
    }
    ASSERT_NE(chest(), nullptr);
    wait(0.5);
    shot("play" + std::to_string(city) + "-chests");
    before = coins();
    tap(chest()->chest(7));
    wait(1);
    ASSERT_TRUE(arrangeChest(200, [](const game::slots::ChestPrize& p) { return !p.card; }));
    wait(3.6);
    shot("play" + std::to_string(city) + "-chest-open");
    EXPECT_EQ(coins(), before + 200);
    EXPECT_EQ(chest()->counter().string(), "200");
    settle();

    // Each win tier raises its overlay; the tiers count from one line's stake of ten.
    for (int i = 0; i < 19; ++i) {
        press(SlotsGamePlay::kFewerLines);
    }
    ASSERT_EQ(m->stake().total(), 10);
    for (WinTier tier : {WinTier::Big, WinTier::Mega, WinTier::SuperBig}) {
        before = coins();
        result =
            spinFor([tier](const SpinResult& r) { return tierOf(r) == tier && !r.bonusWon; }, "a win tier");
        for (int i = 0; i < 20 && !m->winOverlay(); ++i) {
            wait(0.25);
        }
        ASSERT_NE(m->winOverlay(), nullptr);
        wait(1);
        shot("play" + std::to_string(city) + "-tier" + std::to_string(static_cast<int>(tier)));
        EXPECT_EQ(coins(), before - 10 + result.win);
        settle();
    }
    for (int i = 0; i < 19; ++i) {
        press(SlotsGamePlay::kMoreLines);
    }
    ASSERT_EQ(m->stake().total(), 200);

    // A completed collection: every card by its five in a row, the last two from chests.
    for (game::slots::Symbol card = 0; card <= 9; ++card) {
        if (CityDataManager::getInstance()
                ->getCityData(city)
                .InventoryItems[static_cast<std::size_t>(card)]
                .ItemUnlocked) {
            continue;
        }
        spinFor(
            [card](const SpinResult& r) {
                return std::find(r.cards.begin(), r.cards.end(), card) != r.cards.end() && !r.bonusWon;
            },
            "a card's line");
        settle();
    }
    for (int card : {10, 11}) {
        if (CityDataManager::getInstance()
                ->getCityData(city)
                .InventoryItems[static_cast<std::size_t>(card)]
                .ItemUnlocked) {
            continue;
        }
        spinFor([](const SpinResult& r) { return r.bonusWon && r.cards.empty(); }, "a chest for a card");
        for (int i = 0; i < 40 && !chest(); ++i) {
            wait(0.25);
        }
        ASSERT_NE(chest(), nullptr);
        wait(0.5);
        tap(chest()->chest(2));
        wait(1);
        ASSERT_TRUE(arrangeChest(200, [card](const game::slots::ChestPrize& p) { return p.card == card; }));
        wait(3);
        tap(chest()->layoutChild(TreasureChest::kContinueButton));
        wait(1);
    }
    EXPECT_EQ(unlockedItems(city), 12);
    for (int i = 0; i < 20 && !m->findChild(Tags::TAG_COLLECTION_COMPLETE); ++i) {
        wait(0.25);
    }
    shot("play" + std::to_string(city) + "-complete");
    EXPECT_NE(m->findChild(Tags::TAG_COLLECTION_COMPLETE), nullptr)
        << "the completed collection is celebrated";
    settle();
    EXPECT_EQ(machine(), m) << "the celebration leaves the player at the machine";

    // Running out of coins: the highest bet the coins allow, spun until they do not cover it.
    for (int i = 0; i < 8 && m->stake().betPerLine * 2 < coins() / 20; ++i) {
        press(SlotsGamePlay::kHigherBet);
    }
    run("messages");
    for (int i = 0; i < 40 && coins() >= m->stake().total(); ++i) {
        spinFor([](const SpinResult& r) { return r.win == 0 && plain(r); }, "a losing spin");
        settle();
    }
    const int charges = m->spinsCharged();
    press(SlotsGamePlay::kSpinButton);
    wait(0.5);
    EXPECT_EQ(m->spinsCharged(), charges) << "a spin the coins do not cover is not charged";
    const auto shown = engine::MessageBox::waiting();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front().title, "OUT OF COINS");
    run("messages");
    EXPECT_EQ(problems(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(BothLooks, SlotPlay, ::testing::Values(0, 2),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 0 ? std::string("OwnLook") : std::string("SecondLook");
                         });
