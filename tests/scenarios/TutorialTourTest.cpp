// A new player's first hour, by touches alone, from an empty data folder: the whole tutorial on
// the day map, a bingo round with its place-bid and power-up steps, the way to the slots map and
// the first slot city, the slot room's bet step and some spins, and once connected a gift sent to a
// house player, which a fresh sign-in agrees was sent. Every step's stand-in and lit hole must lie
// on the control it points at, and a touch elsewhere must change nothing.

#include "engine/base/Engine.h"
#include "engine/platform/MessageBox.h"
#include "engine/render/ClipNode.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dialog.h"
#include "engine/ui/Label.h"
#include "game/GameProbe.h"
#include "game/album/NodeSearch.h"
#include "game/common/Tags.h"
#include "game/core/FrontScene.h"
#include "game/maps/HighRoller.h"
#include "game/maps/Inventory.h"
#include "game/maps/ScrollMap.h"
#include "game/popups/DailySpin.h"
#include "game/popups/TutorialLayer.h"
#include "game/popups/TutorialOffers.h"
#include "game/slots/PlaySlots.h"
#include "game/slots/Slots.h"
#include "game/slots/SlotsGamePlay.h"
#include "game/social/FBLogin.h"
#include "game/social/FacebookManager.h"
#include "game/social/Fb_Popups.h"
#include "game/social/GiftCenter.h"
#include "game/social/LeaderBoardClass.h"
#include "game/social/SendGift.h"
#include "game/vizir/GameOver.h"
#include "game/vizir/PlayVizir.h"
#include "scenarios/RoomScenario.h"
#include "scenarios/Together.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

namespace {

constexpr int kDailyPanel = 68;
constexpr int kDailyCollect = 72;
constexpr int kAlbumBook = 174;
constexpr int kLeaderboardClose = 35;
constexpr int kGuestButton = 3;
constexpr int kGiftButton = 201;
constexpr int kSendTab = 4;
constexpr int kOneChipGift = 1122;
constexpr int kFriendPanels = 679;
constexpr int kSendGift = 3715;
constexpr int kCloseSendPanel = 1068;

engine::Vec2 middle(const engine::Rect& r) {
    return {r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2};
}

/// Where the pointer of each speech bubble ends, in the picture's own points (origin bottom left).
struct Pointer {
    std::string_view picture;
    engine::Vec2 tip;
};
constexpr std::array<Pointer, 2> kPointers{
    {{tutorial::kBubble, {474, 7}}, {tutorial::kWideBubble, {594, 138}}}};
/// A bubble points at its control when its pointer ends this near the control's box; the ring
/// around the control takes up the rest.
constexpr float kPointerReach = 150;

float distance(engine::Vec2 p, const engine::Rect& box) {
    const float dx = std::max({box.minX() - p.x, 0.0f, p.x - box.maxX()});
    const float dy = std::max({box.minY() - p.y, 0.0f, p.y - box.maxY()});
    return std::hypot(dx, dy);
}

class NewPlayer : public RoomScenario {
  protected:
    NewPlayer() { freshPlayer = true; }

    static TutorialLayer* overlay() { return findFirst<TutorialLayer>(); }

    /// Waits until a step is built and its popup has come in; answers it, or nullptr. A daily spin
    /// that comes first is put away, as a player would, and a step waits for that.
    const tutorial::Step* waitForStep(double seconds) {
        for (double t = 0;; t += 0.25) {
            if (TutorialLayer* o = overlay(); o && o->step()) {
                wait(1.6);
                return overlay() ? overlay()->step() : nullptr;
            }
            if (t >= seconds) {
                return nullptr;
            }
            if (findFirst<DailySpin>()) {
                run("back");
            }
            wait(0.25);
        }
    }

    /// The step's stand-in and its lit hole lie on the control it points at.
    void expectOnItsControl(TutorialLayer& o) {
        const tutorial::Step& step = *o.step();
        if (!step.proxy) {
            return;
        }
        auto* screen = dynamic_cast<TutorialScreen*>(o.parent());
        ASSERT_NE(screen, nullptr) << step.name;
        engine::Node* control = screen->tutorialControl(step.proxy->control);
        ASSERT_NE(control, nullptr) << step.name;
        const engine::Rect box = control->worldBoundingBox();
        ASSERT_NE(o.wayOn(), nullptr) << step.name;
        EXPECT_TRUE(box.contains(middle(o.wayOn()->worldBoundingBox())))
            << step.name << ": the way on misses its control";
        for (const Pointer& pointer : kPointers) {
            if (pointer.picture == step.picture) {
                const engine::Vec2 tip = o.popup()->convertToWorldSpace(pointer.tip);
                EXPECT_LE(distance(tip, box), kPointerReach)
                    << step.name << ": the bubble points at (" << tip.x << ", " << tip.y
                    << "), away from its control";
            }
        }
        for (const engine::NodePtr& child : o.children()) {
            if (auto* clip = dynamic_cast<engine::ClipNode*>(child.get())) {
                const auto lit = clip->stencilBounds(clip->nodeToWorld());
                ASSERT_TRUE(lit.has_value());
                EXPECT_TRUE(box.contains(middle(*lit))) << step.name << ": the hole misses its control";
            }
        }
    }

    /// Looks at the step shown now, checks that a touch away from its way on does nothing, and
    /// takes the way on; answers the step's name.
    std::string takeStep(int number) {
        TutorialLayer* o = overlay();
        if (!o || !o->step()) {
            ADD_FAILURE() << "no tutorial step is shown";
            return "";
        }
        const tutorial::Step* step = o->step();
        const std::string name(step->name);
        shot("tutorial-" + std::to_string(number) + "-" + name);
        EXPECT_EQ(findFirst<DailySpin>(), nullptr) << name << ": the daily spin lies over the step";
        expectOnItsControl(*o);
        const engine::Vec2 away =
            middle(o->wayOn()->worldBoundingBox()).y > 320 ? engine::Vec2{40, 80} : engine::Vec2{40, 560};
        const std::string scene = sceneName();
        tapAt(away);
        wait(0.5);
        EXPECT_EQ(overlay(), o) << name << ": a touch away from the way on took the overlay away";
        EXPECT_EQ(o->step(), step) << name << ": a touch away from the way on moved the step on";
        EXPECT_EQ(sceneName(), scene) << name << ": a touch away from the way on changed the screen";
        tap(*o->wayOn());
        wait(0.5);
        return name;
    }

    static std::string sceneName() {
        engine::Scene* scene = engine::Engine::stage().runningScene();
        if (!scene) {
            return "";
        }
        std::string name;
        for (const engine::NodePtr& child : scene->children()) {
            name += typeid(*child).name();
        }
        return name;
    }

    /// Takes every step the screen offers now, one after another.
    std::vector<std::string> followSteps(double firstWait = 4) {
        std::vector<std::string> taken;
        for (const tutorial::Step* step = waitForStep(firstWait); step; step = waitForStep(2)) {
            putAwayWhatIsAbove();
            taken.push_back(takeStep(static_cast<int>(seen_++)));
            if (taken.back() == "daily rewards" || taken.back() == "album") {
                wait(1);
            }
            if (taken.back() == "daily rewards") {
                // The daily coins panel the step opened is the map's own: collect them there.
                wait(1);
                if (ScrollMap* map = dayMap()) {
                    tap(map->layoutRootChild(kDailyPanel).child(kDailyCollect));
                    wait(1.5);
                }
            }
            if (!dayMap() || taken.size() > 6) {
                break;
            }
        }
        return taken;
    }

    bool stored(std::string_view key) { return engine::KeyValueStore::shared().getBool(key, false); }

    bool waitForDayMap(double seconds = 10) {
        for (double t = 0; t < seconds && !dayMap(); t += 0.5) {
            wait(0.5);
        }
        while (engine::Engine::stage().isInTransition()) {
            wait(0.25);
        }
        wait(0.5);
        return dayMap() != nullptr;
    }

    /// The server's marketing pictures, which may come over a step, are closed as a player would.
    void putAwayWhatIsAbove() {
        for (int i = 0; i < 4 && dayMap(); ++i) {
            engine::Node* ad = dayMap()->findChild(Tags::TAG_MARKETING_POPUP);
            if (!ad || !ad->isVisible()) {
                break;
            }
            for (const engine::NodePtr& child : ad->children()) {
                if (dynamic_cast<engine::Button*>(child.get())) {
                    tap(*child);
                }
            }
            wait(1.5);
        }
    }

    /// What the day map offers besides the tutorial (the daily spin) is put away by Back.
    void putAwayOffers() {
        wait(1);
        for (int i = 0; i < 6 && dayMap() && !dayMap()->backWouldClose().empty(); ++i) {
            run("back");
            wait(1);
        }
    }

    /// A new visit to the day map: into Chicago's room and straight out again.
    void revisitDayMap() {
        putAwayOffers();
        ASSERT_NE(dayMap(), nullptr);
        enterRoom();
        EXPECT_EQ(overlay(), nullptr) << "the place-bid step is offered once a run";
        run("back");
        ASSERT_TRUE(waitForDayMap());
    }

    static engine::Node* signInButton() {
        if (engine::Dialog* box = engine::Dialog::showing()) {
            for (const auto& button : box->buttons()) {
                if (button->titleText() == "Sign in") {
                    return button.get();
                }
            }
        }
        return nullptr;
    }

    /// From the title, as a guest, to the day map; answers as soon as the map is up, before its
    /// transition ends, so that a step that waits its second is still waiting.
    bool guestToDayMap() {
        for (int i = 0; i < 40 && !dayMap(); ++i) {
            engine::Scene* scene = engine::Engine::stage().runningScene();
            auto* title = scene ? scene->findChild<FrontScene>(FrontScene::kTag) : nullptr;
            for (const engine::NodePtr& child : title ? title->children() : std::vector<engine::NodePtr>{}) {
                if (const engine::Node* guest = child->findChild(kGuestButton);
                    guest && guest->isVisibleOnScreen()) {
                    tap(*guest);
                    break;
                }
            }
            for (int frame = 0; frame < 30 && !dayMap(); ++frame) {
                wait(1.0 / 60);
            }
        }
        return dayMap() != nullptr;
    }

    std::size_t seen_ = 0;
};

TEST_F(NewPlayer, MeetsTheTutorialOnTheWayThroughARoundAndTheSlots) {
    signIn();
    ScrollMap* map = dayMap();
    ASSERT_NE(map, nullptr);

    // The welcome, then the way to Chicago, whose play panel the player goes on from.
    EXPECT_EQ(followSteps(), (std::vector<std::string>{"welcome", "move around"}));
    EXPECT_TRUE(stored("tutorial_key_welcome"));
    map = dayMap();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->playPanel().isVisible()) << "Chicago's panel is open";
    EXPECT_EQ(ScrollMap::cityTag, kChicago);
    EXPECT_FALSE(ScrollMap::buttonclickAble);
    tap(map->playPanel().playItem());
    for (int i = 0; i < 40 && !room(); ++i) {
        wait(0.5);
    }
    ASSERT_NE(room(), nullptr) << "Play did not lead to the room";

    // The room asks for four cards through its place-bid step.
    EXPECT_EQ(followSteps(8), std::vector<std::string>{"place bid"});
    for (int i = 0; i < 20 && PlayVizir::noofpannel == 0; ++i) {
        wait(0.5);
    }
    EXPECT_EQ(PlayVizir::noofpannel, 4) << "the step's way on bought four cards";
    EXPECT_TRUE(stored("tutorial_key_place_bid"));
    ASSERT_TRUE(waitForCards());

    // The first power the meter releases brings the power-up step; its way on plays the power.
    bool powerStep = false;
    for (double t = 0; t < 200 && !powerStep && !roundOver(); t += 1) {
        daubCalled();
        if (TutorialLayer* o = overlay(); o && o->step() == &tutorial::powerUpsStep()) {
            EXPECT_EQ(followSteps(0), std::vector<std::string>{"power-ups"});
            powerStep = true;
        }
        wait(1);
    }
    EXPECT_TRUE(powerStep) << "the meter released no power this round";
    EXPECT_TRUE(stored("tutorial_key_power_ups"));
    playRound(true);
    continueToNextRound();

    // The next room offers no place-bid step again while the game runs; the player leaves it.
    wait(4);
    EXPECT_EQ(overlay(), nullptr);
    run("back");
    ASSERT_TRUE(waitForDayMap()) << "Back leads from a room without cards to the day map";

    // One further step a visit: the daily coins first, when the server has them.
    std::vector<std::string> visit = followSteps();
    if (!visit.empty() && visit.front() == "daily rewards") {
        EXPECT_TRUE(stored("tutorial_free_chips"));
        // The daily spin comes once the step is gone; it is put away before the next visit.
        putAwayOffers();
        revisitDayMap();
        visit = followSteps();
    }
    // Essential locations lead on, in the same overlay, to the cities and the slots map button.
    EXPECT_EQ(visit, (std::vector<std::string>{"essential locations", "unlock new cities", "slot icon"}));
    EXPECT_TRUE(stored("tutorial_collect_all_item"));
    EXPECT_TRUE(stored("tutorial_key_slot_icon"));
    for (int i = 0; i < 20 && !findFirst<Slots>(); ++i) {
        wait(0.5);
    }
    ASSERT_NE(findFirst<Slots>(), nullptr) << "the slot icon's way on switched to the slots map";

    // The slots map leads into its first city, whose play panel goes on to the slot room.
    EXPECT_EQ(followSteps(6), std::vector<std::string>{"enter slot room"});
    EXPECT_TRUE(stored("tutorial_enter_slot_room"));
    EXPECT_EQ(Slots::slotCityTag, 0);
    EXPECT_EQ(Slots::slotsImages, "Chinese New Years");
    Slots* slots = findFirst<Slots>();
    ASSERT_NE(slots, nullptr);
    ASSERT_TRUE(slots->panelOpen());
    tap(slots->playPanel().playItem());
    for (int i = 0; i < 40 && !findFirst<SlotsGamePlay>(); ++i) {
        wait(0.5);
    }
    ASSERT_NE(findFirst<SlotsGamePlay>(), nullptr) << "Play did not lead to the slot room";

    // The bet step, and then some spins.
    EXPECT_EQ(followSteps(6), std::vector<std::string>{"bet"});
    EXPECT_TRUE(stored("tutorial_slots_bet"));
    const long long before = game::probeProfile().coins;
    for (int spin = 0; spin < 3; ++spin) {
        if (SlotsGamePlay* machine = findFirst<SlotsGamePlay>()) {
            tap(machine->machineLayout()
                    .child(SlotsGamePlay::kHudGroup)
                    .child(SlotsGamePlay::kHudPanel)
                    .child(SlotsGamePlay::kSpinButton));
        }
        wait(8);
    }
    shot("tutorial-spins");
    EXPECT_NE(game::probeProfile().coins, before) << "the spins were paid for";

    // Back to the slots map, and by its switch to the day map: the album's step. Its way on opens
    // the album, whose first city brings the step on collecting.
    for (int i = 0; i < 12 && !findFirst<Slots>(); ++i) {
        run("back");
        wait(0.6);
    }
    ASSERT_NE(findFirst<Slots>(), nullptr) << "Back leads from the slot room to the slots map";
    wait(1);
    tap(findFirst<Slots>()->child(Slots::kLayoutTag).child(Slots::kToDayMap));
    ASSERT_TRUE(waitForDayMap());
    EXPECT_EQ(followSteps(), std::vector<std::string>{"album"});
    EXPECT_TRUE(stored("tutorial_inventroy_call"));
    Inventory* album = Inventory::openOnLayer(*dayMap());
    ASSERT_NE(album, nullptr) << "the album step's way on opened the album";
    tap(nodesearch::at(album->child(Inventory::kLayoutRootTag).child(kAlbumBook), {211, 71, 72, 0}));
    EXPECT_EQ(followSteps(2), std::vector<std::string>{"collecting items"});
    EXPECT_TRUE(stored("tutorial_key_collecting_itom"));
    EXPECT_NE(album->child(Inventory::kLayoutRootTag).findChild(Inventory::kCityGridTag), nullptr)
        << "the city's grid opened under the step";
    for (int i = 0; i < 6 && dayMap() && Inventory::openOnLayer(*dayMap()); ++i) {
        run("back");
        wait(1);
    }
    putAwayOffers();

    // The leaderboards, then the high-roller map, whose Back brings the Facebook step.
    revisitDayMap();
    EXPECT_EQ(followSteps(), std::vector<std::string>{"leaderboard"});
    EXPECT_TRUE(stored("tutorial_leaderboard"));
    engine::MessageBox::dismissAll();
    for (int i = 0; i < 20 && !findFirst<LeaderBoardClass>(); ++i) {
        wait(0.5);
    }
    ASSERT_NE(findFirst<LeaderBoardClass>(), nullptr) << "the step's way on opened the leaderboards";
    wait(2);
    engine::MessageBox::dismissAll();
    press(findIn(findFirst<LeaderBoardClass>(), {kLeaderboardClose}));
    wait(1);
    putAwayOffers();

    revisitDayMap();
    EXPECT_EQ(followSteps(), std::vector<std::string>{"VIP"});
    EXPECT_TRUE(stored("tutorial_key_VIP"));
    for (int i = 0; i < 20 && !findFirst<HighRoller>(); ++i) {
        wait(0.5);
    }
    ASSERT_NE(findFirst<HighRoller>(), nullptr) << "the VIP step's way on switched to the high-roller map";
    wait(1);
    run("back");
    ASSERT_TRUE(waitForDayMap());

    // The Facebook step comes three seconds into the visit; its way on opens one login prompt.
    EXPECT_EQ(followSteps(6), std::vector<std::string>{"Facebook"});
    EXPECT_TRUE(stored("tutorial_key_LOGIN_FB"));
    wait(1);
    int prompts = 0;
    for (const engine::NodePtr& child : engine::Engine::stage().runningScene()->children()) {
        prompts += dynamic_cast<FBLogin*>(child.get()) != nullptr;
    }
    EXPECT_EQ(prompts, 1) << "one login prompt, not two stacked";
    shot("tutorial-login-prompt");
    press(findIn(findFirst<FBLogin>(), {FBLogin::kConnectButton}));
    wait(1);
    auto* confirmation = findFirst<Fb_Popups>();
    ASSERT_NE(confirmation, nullptr) << "the prompt asks to confirm";
    tap(confirmation->button(Fb_Popups::kOkButton));
    wait(1);
    ASSERT_NE(signInButton(), nullptr) << "the local network asks for a name";
    run("type Nina");
    tap(*signInButton());
    for (int i = 0; i < 10 && dayMap(); ++i) {
        wait(0.5);
    }
    ASSERT_TRUE(waitForDayMap(30)) << "a connected player comes back to the day map by itself";

    // Signed in, on this new visit the gifts step: its way on opens the gift centre.
    EXPECT_EQ(followSteps(), std::vector<std::string>{"gifts"});
    EXPECT_TRUE(stored("tutorial_enter_view_gift"));
    wait(2.5);
    ASSERT_NE(dayMap(), nullptr);
    EXPECT_TRUE(dayMap()->giftCenter().isVisible()) << "the gifts step's way on opened the gift centre";
    shot("tutorial-gift-centre");

    // From there the player sends a chip to one of the house players, who are friends of everyone.
    GiftCenter& centre = dayMap()->giftCenter();
    tap(*Together::shownBelow(centre.root(), kSendTab));
    wait(0.5);
    tap(*Together::shownBelow(centre.root(), kOneChipGift));
    wait(1);
    auto* panel = findFirst<SendGift>();
    ASSERT_NE(panel, nullptr) << "the one-chip gift opened the send panel";
    for (int i = 0; i < 10 && FacebookManager::getInstance()->installedFriends.empty(); ++i) {
        wait(0.5);
    }
    ASSERT_FALSE(FacebookManager::getInstance()->installedFriends.empty()) << "the house players are friends";
    tap(Together::shownBelow(*panel, kFriendPanels)->child(0));
    wait(0.2);
    ASSERT_EQ(panel->selected(), std::vector<int>{0});
    shot("tutorial-gift-ticked");
    tap(*Together::shownBelow(*panel, kSendGift));
    wait(1);
    const auto told = engine::MessageBox::dismissAll();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].title, "Gift Sent to Friends");
    tap(*Together::shownBelow(*findFirst<SendGift>(), kCloseSendPanel));
    wait(0.5);

    // Every step is done now: the next visit offers none.
    for (int i = 0; i < 4 && dayMap() && !dayMap()->backWouldClose().empty(); ++i) {
        run("back");
        wait(1);
    }
    putAwayOffers();
    revisitDayMap();
    EXPECT_EQ(followSteps(), std::vector<std::string>{});

    // A fresh sign-in agrees that the chip went: the one-chip gift waits its hours.
    signOut();
    signIn();
    ASSERT_TRUE(waitForDayMap(30)) << "a connected player comes to the day map by itself";
    wait(11);  // the periodic sync brings which free gifts may go
    engine::MessageBox::dismissAll();
    putAwayOffers();
    tap(dayMap()->layoutRootChild(kGiftButton));
    wait(2);
    ASSERT_TRUE(dayMap()->giftCenter().isVisible());
    tap(*Together::shownBelow(dayMap()->giftCenter().root(), kSendTab));
    wait(0.5);
    tap(*Together::shownBelow(dayMap()->giftCenter().root(), kOneChipGift));
    wait(0.5);
    const auto waiting = engine::MessageBox::dismissAll();
    ASSERT_EQ(waiting.size(), 1u);
    EXPECT_EQ(waiting[0].text, "Only can be gifted every 6 Hours !!");
    EXPECT_EQ(findFirst<SendGift>(), nullptr);
    expectNoProblems();
}

}  // namespace

TEST_F(NewPlayer, ThePlaceBidStepComesOnceARunOfTheGameUntilItIsTaken) {
    signIn();
    ASSERT_EQ(followSteps(), (std::vector<std::string>{"welcome", "move around"}));
    tap(dayMap()->playPanel().playItem());
    for (int i = 0; i < 40 && !room(); ++i) {
        wait(0.5);
    }
    ASSERT_NE(room(), nullptr);
    const tutorial::Step* step = waitForStep(8);
    ASSERT_EQ(step, &tutorial::placeBidStep());

    // Left before its way on is taken, the step is not done, yet this run offers it no more.
    run("back");
    ASSERT_TRUE(waitForDayMap()) << "Back leaves a room without cards";
    EXPECT_FALSE(stored("tutorial_key_place_bid"));
    revisitDayMap();

    // The next run of the game offers it again.
    signOut();
    signIn();
    enterDayMap();
    ASSERT_NE(dayMap(), nullptr);
    EXPECT_EQ(followSteps(2), std::vector<std::string>{}) << "no round played yet: the map offers nothing";
    putAwayOffers();
    enterRoom();
    EXPECT_EQ(followSteps(8), std::vector<std::string>{"place bid"});
    EXPECT_TRUE(stored("tutorial_key_place_bid"));
}

TEST_F(NewPlayer, TheDailySpinNeverLiesOverAStepAndAStepLeftWhileItWaitsComesAgain) {
    signIn();
    auto markDone = [](std::initializer_list<int> steps) {
        for (int step : steps) {
            tutorial::markDone(tutorial::TUTORIAL_KEYS[static_cast<std::size_t>(step)]);
        }
    };
    markDone({0});
    signOut();
    signIn();

    // The daily spin, which the server offers once the map has asked, and a step never lie over
    // each other; the player takes a while over the spin before putting it away.
    struct Watched {
        bool spun = false;
        const tutorial::Step* step = nullptr;
    };
    auto watch = [this](double seconds) {
        Watched seen;
        for (double t = 0; t < seconds; t += 0.25) {
            wait(0.25);
            const bool spin = findFirst<DailySpin>() != nullptr;
            if (overlay() && overlay()->step()) {
                seen.step = overlay()->step();
            }
            EXPECT_FALSE(spin && overlay()) << "the daily spin and a step at once, " << t << " s in";
            if (spin && !seen.step) {
                seen.spun = true;
                for (double spinning = 0; spinning < 4; spinning += 0.25) {
                    wait(0.25);
                    EXPECT_EQ(overlay(), nullptr) << "a step came under the daily spin";
                }
                run("back");
            }
        }
        return seen;
    };
    auto leaveForTitle = [this] {
        // Back closes what is open (the side menu a step slid out), then a guest leaves.
        for (int i = 0; i < 4 && dayMap(); ++i) {
            run("back");
            wait(0.6);
        }
    };
    // Welcomed but no round played yet: no step. The map asks the server, which offers the spin.
    ASSERT_TRUE(guestToDayMap());
    Watched visit = watch(14);
    EXPECT_EQ(visit.step, nullptr);
    EXPECT_TRUE(visit.spun);
    leaveForTitle();
    ASSERT_EQ(dayMap(), nullptr);

    // A round played, the daily coins and the locations seen: the album's step comes a second
    // after the map is built, on an overlay without the tutorial's tag; the spin waits for it.
    markDone({12, 17});
    engine::KeyValueStore::shared().setBool(tutorial::kRoundPlayedKey, true);
    ASSERT_TRUE(guestToDayMap());
    visit = watch(14);
    EXPECT_EQ(visit.step, &tutorial::albumStep());
    EXPECT_FALSE(visit.spun) << "the album's step came first and holds the spin back";
    leaveForTitle();
    ASSERT_EQ(dayMap(), nullptr);

    // The leaderboard and VIP seen meanwhile: the map makes the Facebook step three seconds after
    // it is built, a second after its entrance ends, and opens the spin at once.
    markDone({7, 15, 16});
    ASSERT_TRUE(guestToDayMap());
    while (engine::Engine::stage().isInTransition()) {
        wait(1.0 / 60);
    }
    ASSERT_EQ(overlay(), nullptr) << "the step waits its three seconds";
    leaveForTitle();
    wait(4);
    EXPECT_EQ(dayMap(), nullptr);
    EXPECT_EQ(overlay(), nullptr) << "the step left behind showed on the title";
    EXPECT_EQ(findFirst<FBLogin>(), nullptr) << "the step left behind opened a login prompt";
    EXPECT_FALSE(stored("tutorial_key_LOGIN_FB"));
    EXPECT_EQ(problems(), std::vector<std::string>{});

    // The next visit offers it again, once the spin that came first is put away.
    ASSERT_TRUE(guestToDayMap());
    visit = watch(10);
    EXPECT_TRUE(visit.spun) << "the spin came first";
    ASSERT_EQ(visit.step, &tutorial::facebookStep()) << "the step came once the spin was put away";
    EXPECT_EQ(takeStep(0), "Facebook");
    EXPECT_TRUE(stored("tutorial_key_LOGIN_FB"));
    EXPECT_NE(findFirst<FBLogin>(), nullptr) << "the step's way on opened the login prompt";
    expectNoProblems();
}
