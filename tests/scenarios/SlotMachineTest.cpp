// The slot machine played by touches: what is charged and paid whatever the player presses, what a
// spin leaves to follow, and the overlay of a big win.

#include "scenarios/SlotScenario.h"

#include "engine/base/Engine.h"
#include "engine/platform/MessageBox.h"
#include "engine/scene/Stage.h"
#include "game/client/VizirClient.h"
#include "game/common/PlayerMenu.h"
#include "game/common/Tags.h"
#include "game/popups/TreasureChest.h"
#include "game/slots/PlaySlots.h"
#include "game/slots/SlotsGamePlay.h"

#include <filesystem>
#include <random>

namespace {

using game::slots::SpinResult;
using game::slots::WinTier;

WinTier tierOf(const SpinResult& r) {
    return game::slots::winTier(r.win, r.stake.total());
}

// The process id keeps test runs going on side by side apart. The folder is emptied first, so a
// second call with the same name in one process wipes what the first one stored.
std::filesystem::path freshFolder(const std::string& name) {
    auto folder =
        std::filesystem::temp_directory_path() / ("vizir-slots-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace

class SlotMachine : public SlotScenario {};

// Random presses run until two hundred spins are charged; then charges are matched with payments,
// and the coins on screen with those a second driver gets from the same data folder.
TEST_F(SlotMachine, EverySpinIsChargedAndPaidOnceHoweverFastThePlayerPresses) {
    const auto data = freshFolder("frantic");
    // The old driver is destroyed before the new one is built. Assigning alone would build the
    // second while the first still lived.
    driver.reset();
    driver = std::make_unique<drive::Driver>(drive::DriverOptions{.dataDir = data, .seed = 5});
    enterSlotsMap();
    SlotsGamePlay* m = &enterCity(0);
    ASSERT_NE(m, nullptr);
    // One line at ten a spin, so that two hundred spins fit in a new player's coins.
    for (int i = 0; i < 19; ++i) {
        press(SlotsGamePlay::kFewerLines);
    }
    ASSERT_EQ(m->stake().total(), 10);
    run("latency 3");

    // A fixed seed repeats the same presses in each run. The remainder is taken by hand because
    // the standard distributions may give other numbers with another library.
    std::mt19937 presses(11);
    // Spin stands three times among seven entries, so about three presses in seven ask for a spin
    // and many land while the reels still turn.
    const int controls[] = {SlotsGamePlay::kSpinButton, SlotsGamePlay::kSpinButton,
                            SlotsGamePlay::kSpinButton, SlotsGamePlay::kAutoSpinButton,
                            SlotsGamePlay::kLowerBet,   SlotsGamePlay::kMoreLines,
                            SlotsGamePlay::kFewerLines};
    // The room stays under a chest or a card pushed over it, and the machine with it.
    for (int step = 0; step < 4000 && m->spinsCharged() < 200; ++step) {
        answerWhatShows();
        if (!machine()) {
            wait(0.5);
            continue;
        }
        press(controls[presses() % std::size(controls)]);
        // Presses come from at once to a third of a second apart.
        wait(static_cast<double>(presses() % 21) / 60.0);
        run("messages");
    }
    answerWhatShows();
    ASSERT_EQ(machine(), m) << run("tree").substr(0, 600);
    EXPECT_GE(m->spinsCharged(), 200);
    // The button is a switch: pressed with auto-spin already off, it would start it again.
    if (m->autoSpinActive()) {
        press(SlotsGamePlay::kAutoSpinButton);
    }
    // Answering one popup can bring up the next or let a spin go on, so answering and waiting take
    // turns.
    for (int i = 0; i < 40; ++i) {
        answerWhatShows();
        waitUntilIdle(3);
    }
    ASSERT_NE(machine(), nullptr);
    EXPECT_EQ(machine()->spinsPaid(), machine()->spinsCharged()) << "every charged spin was paid once";
    VizirClient* client = VizirClient::getInstance();
    // Each change waits for the answer to the one before it: four hundred of them take a while.
    for (int i = 0; i < 600 && !(client->pendingRequestTags().empty() && client->waitingRequestCount() == 0);
         ++i) {
        wait(5);
    }
    EXPECT_EQ(client->waitingRequestCount(), 0u);
    const long long shown = coins();
    EXPECT_EQ(machine()->machineLayout().child<engine::Label>(SlotsGamePlay::kCoinsText).string(),
              std::to_string(shown));
    EXPECT_EQ(problems(), std::vector<std::string>{});

    // The first driver has to let go of the data folder before another is opened on it. The coins
    // to compare were copied into a local beforehand.
    driver.reset();
    driver = std::make_unique<drive::Driver>(drive::DriverOptions{.dataDir = data, .seed = 5});
    // Until the server's update has arrived, the coins would not yet prove what the server holds.
    for (int i = 0; i < 60 && !VizirClient::getInstance()->getGotUpdateFromServer(); ++i) {
        wait(0.5);
    }
    EXPECT_EQ(coins(), shown) << "the server holds what the screen showed";
    driver.reset();
    std::filesystem::remove_all(data);
}

// The win raises an overlay first, and the chest or card has to wait behind it. Auto-spin may
// charge the next spin only after both have been answered.
TEST_F(SlotMachine, AChestOrACardWonUnderAnOverlayIsShownBeforeAutoSpinGoesOn) {
    enterSlotsMap();
    ASSERT_NE(&enterCity(0), nullptr);
    struct Case {
        const char* what;
        std::function<bool(const SpinResult&)> wanted;
        int shownAs;
    };
    const Case cases[] = {
        {"a chest", [](const SpinResult& r) { return r.bonusWon && tierOf(r) != WinTier::None; },
         Tags::TAG_TREASURE_CHEST_SCENE},
        {"a card",
         [](const SpinResult& r) { return !r.cards.empty() && !r.bonusWon && tierOf(r) != WinTier::None; },
         Tags::TAG_ITEM_EARNED_SCENE},
    };
    for (const Case& c : cases) {
        // Arranged before auto-spin is switched on, so that its first spin is the one with the
        // wanted outcome.
        ASSERT_TRUE(arrangeNextSpin(c.wanted)) << c.what;
        press(SlotsGamePlay::kAutoSpinButton);
        for (int i = 0; i < 40 && !machine()->winOverlay(); ++i) {
            wait(0.25);
        }
        ASSERT_NE(machine()->winOverlay(), nullptr) << c.what;
        // Taken while the overlay holds auto-spin back; any rise before the chest or card shows
        // means that a spin slipped in between.
        const int charged = machine()->spinsCharged();
        tap(*machine()->continueItem());
        bool shown = false;
        for (int i = 0; i < 40 && !shown && machine(); ++i) {
            wait(0.1);
            shown = runningTag() == c.shownAs;
            // The machine may be out of reach once another scene is up; the count is then compared
            // with itself and passes.
            EXPECT_EQ(machine() ? machine()->spinsCharged() : charged, charged)
                << "auto-spin went on before " << c.what << " was shown";
        }
        // The loop also ends when the machine is gone, so the running scene is asked once more.
        EXPECT_TRUE(shown || runningTag() == c.shownAs) << c.what << " was lost";
        wait(0.5);
        shot(std::string("shown-") + c.what);
        answerWhatShows();
        ASSERT_NE(machine(), nullptr);
        EXPECT_TRUE(machine()->autoSpinActive()) << "auto-spin goes on afterwards";
        // Auto-spin is stopped before the next case; otherwise it could use up the outcome
        // arranged there.
        press(SlotsGamePlay::kAutoSpinButton);
        answerWhatShows();
        waitUntilIdle();
        answerWhatShows();
    }
}

TEST_F(SlotMachine, AFailedPictureOfABigWinGivesTheOverlaysButtonsBack) {
    enterSlotsMap();
    ASSERT_NE(&enterCity(0), nullptr);
    ASSERT_TRUE(arrangeNextSpin(
        [](const SpinResult& r) { return tierOf(r) == WinTier::Big && !r.bonusWon && r.cards.empty(); }));
    press(SlotsGamePlay::kSpinButton);
    for (int i = 0; i < 40 && !machine()->winOverlay(); ++i) {
        wait(0.25);
    }
    ASSERT_NE(machine()->winOverlay(), nullptr);
    // A folder where the picture should go: it cannot be written.
    std::filesystem::create_directories(engine::Engine::writablePath() / "screen.png");
    tap(*machine()->shareItem());
    wait(1);
    // Continue and Share must both be back on screen after the failure, or the player would be
    // stuck under the overlay.
    EXPECT_TRUE(machine()->continueItem()->isVisibleOnScreen());
    EXPECT_TRUE(machine()->shareItem()->isVisibleOnScreen());
    EXPECT_TRUE(machine()->shareItem()->isEnabled()) << "nothing was shared, so the player may try again";
    tap(*machine()->continueItem());
    wait(0.5);
    EXPECT_EQ(machine()->winOverlay(), nullptr) << "Continue still leads on";
    // The folder is taken away again so that a later picture can be written under that name.
    std::filesystem::remove_all(engine::Engine::writablePath() / "screen.png");
}

TEST_F(SlotMachine, ThePlayerMenuQuietsTheMachineUntilBackSlidesItAway) {
    enterSlotsMap();
    ASSERT_NE(&enterCity(0), nullptr);
    PlaySlots* room = slotRoom();
    tap(room->roomMenuButton());
    wait(0.8);
    shot("room-menu");
    EXPECT_TRUE(room->roomMenuShade().isVisibleOnScreen());

    ASSERT_TRUE(room->playerMenu()->isVisible());
    EXPECT_EQ(room->playerMenu()
                  ->root()
                  .child(PlayerMenu::kContainer)
                  .child<engine::Button>(PlaySlots::kCityTitle)
                  .titleText(),
              "Chinese New Years");
    press(SlotsGamePlay::kSpinButton);
    wait(0.5);
    // The count starts at zero on a machine just entered. The same press gives one after Back,
    // which shows that the menu, and not a dead button, held the first one off.
    EXPECT_EQ(machine()->spinsCharged(), 0) << "the machine takes no touch under the menu";

    run("back");
    wait(1);
    EXPECT_FALSE(room->playerMenu()->isVisible());
    press(SlotsGamePlay::kSpinButton);
    wait(0.5);
    EXPECT_EQ(machine()->spinsCharged(), 1) << "the controls came back with the menu gone";
    waitUntilIdle();
    answerWhatShows();
    leaveRoom();
    EXPECT_EQ(problems(), std::vector<std::string>{});
}
