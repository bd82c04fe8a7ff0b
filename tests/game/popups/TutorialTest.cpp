// The first-run tutorial's dispatcher and flags, on a small screen of its own: which index builds
// which step, which flags are stored when, the day map's order of offers, and the one way on of
// each step, taken by touches through the stage.

#include "engine/base/Engine.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/MenuItemSprite.h"
#include "game/core/TouchableLayer.h"
#include "game/popups/TutorialLayer.h"
#include "game/popups/TutorialOffers.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

using tutorial::TUTORIAL_KEYS;

/// A screen with one control of each kind the steps point at, each a square at its own place.
class FakeScreen : public engine::Layer, public TutorialScreen {
  public:
    // Every control gets a fixed centre, so a test can touch it without any layout code.
    bool init() override {
        place(TutorialControl::FirstCity, engine::Node::create(), {930, 480});
        place(TutorialControl::FirstSlotCity, engine::Node::create(), {772, 333});
        for (TutorialControl c :
             {TutorialControl::DailyCoins, TutorialControl::GiftBox, TutorialControl::SlotsMap,
              TutorialControl::HighRollerMap, TutorialControl::AlbumEntry, TutorialControl::FacebookEntry,
              TutorialControl::FourCards}) {
            // Buttons stand 90 points apart and are 80 wide, which leaves 10 points between
            // neighbours: enum value 3 is centred at x 370 and value 4 at 460.
            place(c, engine::Button::create("misc/cross-hd.png"), {100.0f + 90 * static_cast<float>(c), 100});
        }
        auto icon = engine::Sprite::create("misc/cross-hd.png");
        place(TutorialControl::PowerIcon, icon, {1000, 560});
        place(TutorialControl::Leaderboard,
              engine::MenuItemSprite::createWithPictures("misc/LEADERBOARD.png", "misc/LEADERBOARD.png"),
              {1070, 222});
        return true;
    }
    // Looking up a control that was never placed adds a null entry to the map and returns null.
    engine::Node* tutorialControl(TutorialControl c) override { return controls[c]; }
    // The press is recorded before the answer is given, so a refused press shows up in presses
    // too. Returning false plays a screen that cannot act just now, and the step must then stay
    // open.
    bool tutorialPress(TutorialControl c, engine::Node& proxy) override {
        presses.push_back(c);
        EXPECT_EQ(proxy.tag(), controls[c]->tag()) << "the stand-in carries its control's tag";
        return accepts;
    }
    void tutorialScroll(float percent, float) override { scrolledTo = percent; }
    void tutorialOpenMenu() override { ++menusOpened; }

    // These are plain pointers; the nodes belong to the screen as its children and must stay
    // attached while the map is used.
    std::map<TutorialControl, engine::Node*> controls;
    std::vector<TutorialControl> presses;
    bool accepts = true;
    // Starts at -1, which no scroll in these tests asks for, so a missing scroll cannot pass for a
    // real one.
    float scrolledTo = -1;
    int menusOpened = 0;

  private:
    void place(TutorialControl c, const engine::NodePtr& node, engine::Vec2 at) {
        // Set after the node is created, so a picture's own size does not matter: each control is
        // an 80-point square around its position.
        node->setContentSize({80, 80});
        node->setAnchorPoint({0.5f, 0.5f});
        node->setPosition(at);
        node->setTag(700 + static_cast<int>(c));
        addChild(node);
        controls[c] = node.get();
    }
};

class Tutorial : public ::testing::Test {
  protected:
    // The key-value store and isBidCardSelected are shared by the whole process, so both are put
    // back before each test; a flag left by an earlier one would change which steps count as done.
    void SetUp() override {
        engine::Engine::setAssetRoot(VIZIR_TEST_ASSETS);
        engine::KeyValueStore::shared().reset();
        TutorialLayer::isBidCardSelected = false;
        auto scene = engine::Scene::create();
        screen = engine::make<FakeScreen>();
        scene->addChild(screen);
        engine::Engine::stage().runScene(scene);
        engine::Engine::stage().tick(0);
    }
    void TearDown() override {
        engine::Engine::stage().restart();
        engine::KeyValueStore::shared().reset();
        // The result is dropped on purpose: problems logged by this test must not turn up in a
        // later one that compares the list.
        engine::problems::take();
    }

    // The overlay goes far above the controls in z order and carries tag 10001, which onScreen
    // looks for. Only the screen keeps it alive once this returns, so the reference must not be
    // used after the overlay is removed; tests ask onScreen instead.
    TutorialLayer& offer(int index) {
        auto overlay = engine::make<TutorialLayer>();
        screen->addChild(overlay, 1000001, 10001);
        overlay->showTutorialPopup(index);
        return *overlay;
    }
    // Time passes in frames of a sixtieth of a second rather than in one jump, so actions that
    // follow each other run as they do in play.
    void run(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) {
            engine::Engine::stage().tick(1.0f / 60);
        }
    }
    // Begin and end may lie apart, which lets a test lift the finger off the control. A check
    // between the two has to call the stage itself.
    void touch(engine::Vec2 at, engine::Vec2 end) {
        engine::Engine::stage().touchBegan(1, at);
        engine::Engine::stage().touchEnded(1, end);
        engine::Engine::stage().tick(1.0f / 60);
    }
    void tapMiddle(const engine::Node& node) {
        const engine::Rect b = node.worldBoundingBox();
        const engine::Vec2 m{b.origin.x + b.size.width / 2, b.origin.y + b.size.height / 2};
        touch(m, m);
    }
    // Flags come out in table order, and a key shared by several indexes is listed once. The slot
    // room's key is added last from outside the table, because index 13 there holds the welcome's
    // key. Expected lists must follow this order.
    static std::vector<std::string> storedFlags() {
        std::vector<std::string> out;
        for (std::string_view key : TUTORIAL_KEYS) {
            if (engine::KeyValueStore::shared().getBool(key) &&
                std::find(out.begin(), out.end(), key) == out.end()) {
                out.emplace_back(key);
            }
        }
        if (engine::KeyValueStore::shared().getBool(tutorial::kEnterSlotRoomKey)) {
            out.emplace_back(tutorial::kEnterSlotRoomKey);
        }
        return out;
    }
    bool onScreen() const { return screen->findChild(10001) != nullptr; }

    std::shared_ptr<FakeScreen> screen;
};

struct Dispatch {
    int index;
    const char* step;  ///< "" when the index builds nothing
    // Flags stored by building the step alone, before any touch.
    std::vector<std::string> storedAtOnce;
};

TEST_F(Tutorial, EachIndexBuildsItsStepAndStoresWhatIsDoneAtOnce) {
    const std::vector<Dispatch> table{
        {-1, "", {}},
        {0, "welcome", {}},
        {1, "", {}},
        {2, "collecting items", {"tutorial_key_collecting_itom"}},
        {3, "power-ups", {"tutorial_key_power_ups"}},
        {4, "", {}},
        {5, "slot icon", {}},
        {6, "more slot levels", {"tutorial_key_unlock_more_slot"}},
        {7, "VIP", {}},
        {8, "Facebook", {}},
        {9, "", {}},
        {10, "", {}},
        {11, "", {}},
        {12, "essential locations", {}},
        {13, "enter slot room", {"tutorial_enter_slot_room"}},
        {14, "gifts", {}},
        {15, "album", {}},
        {16, "leaderboard", {}},
        {17, "daily rewards", {}},
        {18, "bet", {"tutorial_slots_bet"}},
        {19, "", {}},
    };
    for (const Dispatch& row : table) {
        // Each row starts with an empty store, or the flags of the rows before it would show up in
        // its list.
        engine::KeyValueStore::shared().reset();
        TutorialLayer& overlay = offer(row.index);
        if (*row.step) {
            ASSERT_NE(overlay.step(), nullptr) << row.index;
            EXPECT_EQ(overlay.step()->name, row.step) << row.index;
            EXPECT_NE(overlay.wayOn(), nullptr) << row.index << " has its one way on";
        } else {
            EXPECT_EQ(overlay.step(), nullptr) << row.index;
            EXPECT_TRUE(overlay.children().empty()) << row.index << " leaves the overlay empty";
        }
        EXPECT_EQ(storedFlags(), row.storedAtOnce) << row.index;
        // The overlay is taken down before the next row, since every row adds its own under the
        // same tag.
        overlay.removePopup();
    }
    // Checked once after all rows, so a problem logged while building any of the steps fails the
    // test here without naming its index.
    EXPECT_EQ(engine::problems::take(), std::vector<std::string>{});
}

TEST_F(Tutorial, IndexesThatShareTheWelcomesFlagAskAboutTheWelcome) {
    for (int index : {0, 4, 9, 10, 13}) {
        // Mind the sense of the answer: false means the step's flag is not stored yet, true that
        // it is, or that the index lies outside the table. A caller offers the step on false.
        EXPECT_FALSE(TutorialLayer::canTutorialShow(index)) << index;
    }
    // This one key turns the answer for all five indexes, while index 11 has a flag of its own and
    // stays false.
    tutorial::markDone(TUTORIAL_KEYS[0]);
    for (int index : {0, 4, 9, 10, 13}) {
        EXPECT_TRUE(TutorialLayer::canTutorialShow(index)) << index;
    }
    EXPECT_FALSE(TutorialLayer::canTutorialShow(11));
    EXPECT_TRUE(TutorialLayer::canTutorialShow(-1)) << "an index outside the table is never offered";
    EXPECT_TRUE(TutorialLayer::canTutorialShow(19));
}

struct WayOn {
    int index;
    // Empty when the way on just closes the step without pressing a control, as for indexes 2 and
    // 18.
    std::vector<TutorialControl> pressed;
    std::vector<std::string> stored;  ///< once the way on is taken
};

TEST_F(Tutorial, TheWayOnStoresTheStepPressesItsControlAndRemovesTheOverlay) {
    using C = TutorialControl;
    // For 2, 3, 13 and 18 some flags are already stored when the step is built. Index 13 shows
    // both moments: tutorial_enter_slot_room is there at once, and tutorial_collect_all_item joins
    // it when the way on is taken.
    const std::vector<WayOn> table{
        {7, {C::HighRollerMap}, {"tutorial_key_VIP"}},
        {8, {C::FacebookEntry}, {"tutorial_key_LOGIN_FB"}},
        {14, {C::GiftBox}, {"tutorial_enter_view_gift"}},
        {15, {C::AlbumEntry}, {"tutorial_inventroy_call"}},
        {16, {C::Leaderboard}, {"tutorial_leaderboard"}},
        {17, {C::DailyCoins}, {"tutorial_free_chips"}},
        {2, {}, {"tutorial_key_collecting_itom"}},
        {18, {}, {"tutorial_slots_bet"}},
        {3, {C::PowerIcon}, {"tutorial_key_power_ups"}},
        {13, {C::FirstSlotCity}, {"tutorial_collect_all_item", "tutorial_enter_slot_room"}},
    };
    for (const WayOn& row : table) {
        engine::KeyValueStore::shared().reset();
        screen->presses.clear();
        TutorialLayer& overlay = offer(row.index);
        run(1.5f);
        // Asked for after the frames have run, and checked for null before it is touched.
        engine::Node* way = overlay.wayOn();
        ASSERT_NE(way, nullptr) << row.index;
        // Elsewhere, nothing happens: the dim takes the touch.
        touch({10, 630}, {10, 630});
        EXPECT_TRUE(onScreen()) << row.index;
        EXPECT_TRUE(screen->presses.empty()) << row.index;
        tapMiddle(*way);
        EXPECT_EQ(screen->presses, row.pressed) << row.index;
        EXPECT_EQ(storedFlags(), row.stored) << row.index;
        EXPECT_FALSE(onScreen()) << row.index << " is gone";
    }
}

TEST_F(Tutorial, TheWelcomeLeadsToChicagoAndWaitsWhileTheMapIsLocked) {
    offer(0);
    auto* overlay = screen->findChild<TutorialLayer>(10001);
    EXPECT_EQ(overlay->dimLayer()->opacity(), 150) << "the welcome dims at once";
    run(0.6f);
    tapMiddle(*overlay->wayOn());
    // The first tap does not close the overlay; it swaps the welcome for the next step in place
    // and scrolls the map.
    EXPECT_EQ(overlay->step(), &tutorial::moveAroundStep());
    EXPECT_EQ(screen->scrolledTo, 11);
    run(1.5f);
    // Inside the lit hole but off the stand-in, the touch still stops at the dim.
    int beneath = 0;
    auto under = engine::Node::create();
    // The listener sits at z 1, above the controls but below the overlay, so it counts any touch
    // that the overlay lets through.
    under->addTouchListener({.began = [&](const engine::Touch&) { return ++beneath > 0; }});
    screen->addChild(under, 1);
    touch({970, 340}, {970, 340});
    EXPECT_EQ(beneath, 0) << "a touch in the hole reached the screen";
    EXPECT_TRUE(screen->presses.empty());
    screen->accepts = false;  // the map takes no taps just now
    // A refused press leaves the overlay up and stores nothing. The welcome's flag is written only
    // once the screen has accepted the press, so the step can be tried again.
    tapMiddle(*overlay->wayOn());
    EXPECT_TRUE(onScreen());
    EXPECT_EQ(storedFlags(), std::vector<std::string>{});
    screen->accepts = true;
    tapMiddle(*overlay->wayOn());
    EXPECT_FALSE(onScreen());
    EXPECT_EQ(storedFlags(), std::vector<std::string>{"tutorial_key_welcome"});
}

// One overlay passes through three steps here, and tutorial_collect_all_item is already stored
// when the slot icon appears, before that last step is done. The dimming goes to 0 for the cities
// and back to 150 for the icon.
TEST_F(Tutorial, EssentialLocationsAreDoneBeforeTheSlotIconWhichActsAsTheTouchBegins) {
    TutorialLayer& overlay = offer(12);
    run(1.5f);
    tapMiddle(*overlay.wayOn());
    EXPECT_EQ(overlay.step(), &tutorial::unlockNewCitiesStep());
    run(1.5f);
    EXPECT_EQ(overlay.dimLayer()->opacity(), 0) << "the cities are shown undimmed";
    tapMiddle(*overlay.wayOn());
    EXPECT_EQ(overlay.step(), &tutorial::slotIconStep());
    EXPECT_EQ(storedFlags(), std::vector<std::string>{"tutorial_collect_all_item"});
    run(1.5f);
    EXPECT_EQ(overlay.dimLayer()->opacity(), 150) << "the slot icon's screen is dimmed again";
    // Only the beginning of the touch is sent, 5 points in from the corner of the way on. The
    // checks below run before the finger lifts, so they prove that the step does not wait for the
    // end.
    engine::Engine::stage().touchBegan(1, overlay.wayOn()->worldBoundingBox().origin + engine::Vec2{5, 5});
    EXPECT_EQ(screen->presses, std::vector<TutorialControl>{TutorialControl::SlotsMap});
    EXPECT_FALSE(onScreen()) << "the map switch happens as the finger touches";
    // The finger lifts after the overlay has gone, which closes the touch before the stage is
    // restarted.
    engine::Engine::stage().touchEnded(1, {0, 0});
}

TEST_F(Tutorial, APowerStepTouchThatEndsOffTheCopyOnlyClosesIt) {
    TutorialLayer& overlay = offer(3);
    run(1.5f);
    const engine::Rect copy = overlay.wayOn()->worldBoundingBox();
    // The touch starts on the copy but ends away from it: the step closes, yet the power is not
    // pressed.
    touch(copy.origin + engine::Vec2{5, 5}, {20, 20});
    EXPECT_TRUE(screen->presses.empty());
    EXPECT_FALSE(onScreen());
    // With no power to play, the room says so and the step stays.
    screen->accepts = false;
    TutorialLayer& again = offer(3);
    run(1.5f);
    tapMiddle(*again.wayOn());
    EXPECT_TRUE(onScreen());
}

TEST_F(Tutorial, ThePlaceBidStepDimsHarderUntilItsPopupHasCome) {
    TutorialLayer& overlay = offer(0);
    overlay.removePopup();
    // Built by hand because offer always goes through showTutorialPopup, while this step is
    // started by placeBid.
    auto bid = engine::make<TutorialLayer>();
    screen->addChild(bid, 1000001, 10001);
    bid->placeBid();
    // The dimming starts at 200 and has eased to 150 after 1.2 seconds, the level the welcome has
    // from the start.
    EXPECT_EQ(bid->dimLayer()->opacity(), 200);
    run(1.2f);
    EXPECT_EQ(bid->dimLayer()->opacity(), 150);
    EXPECT_EQ(storedFlags(), std::vector<std::string>{}) << "done only on the way on";
}

struct DayMapCase {
    const char* what;
    // Indexes into TUTORIAL_KEYS whose flags are stored before the map is asked.
    std::vector<int> done;
    bool roundPlayed;
    bool dailyShown;
    int step;  ///< -1: none
};

// The order is welcome 0, then nothing until a round is played, then 17, 12, 15, 16, 7, 8 and 14.
// Step 17 is passed over while the daily coins are not shown, which is why a player with only the
// welcome done gets 12 instead.
TEST_F(Tutorial, TheDayMapOffersOneStepAVisitInItsOrder) {
    const std::vector<DayMapCase> table{
        {"a new player", {}, false, true, 0},
        {"welcomed, no round yet", {0}, false, true, -1},
        {"after a round, daily coins up", {0}, true, true, 17},
        {"after a round, no daily coins", {0}, true, false, 12},
        {"locations seen", {0, 17, 12}, true, true, 15},
        {"album seen", {0, 17, 12, 15}, true, true, 16},
        {"leaderboard seen", {0, 12, 15, 16}, true, false, 7},
        {"VIP seen", {0, 12, 15, 16, 7}, true, false, 8},
        {"Facebook seen", {0, 12, 15, 16, 7, 8}, true, false, 14},
        {"all seen", {0, 12, 15, 16, 7, 8, 14, 17}, true, true, -1},
    };
    for (const DayMapCase& row : table) {
        engine::KeyValueStore::shared().reset();
        for (int step : row.done) {
            tutorial::markDone(TUTORIAL_KEYS[static_cast<std::size_t>(step)]);
        }
        engine::KeyValueStore::shared().setBool(tutorial::kRoundPlayedKey, row.roundPlayed);
        const auto offer = tutorial::dayMapOffer(row.dailyShown);
        // An empty offer is turned into -1 so that it can be compared with the table.
        EXPECT_EQ(offer ? offer->step : -1, row.step) << row.what;
    }
    // The album's overlay carries no tag, and the Facebook step's overlay is made 3 s later.
    engine::KeyValueStore::shared().reset();
    // With the welcome and the locations done and no daily coins shown, the next offer is the
    // album, step 15.
    for (int step : {0, 12}) {
        tutorial::markDone(TUTORIAL_KEYS[static_cast<std::size_t>(step)]);
    }
    engine::KeyValueStore::shared().setBool(tutorial::kRoundPlayedKey, true);
    EXPECT_FALSE(tutorial::dayMapOffer(false)->tagged);
}

}  // namespace
