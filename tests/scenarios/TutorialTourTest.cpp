// A new player's first hour, by touches alone, from an empty data folder: the whole tutorial on
// the day map, a bingo round with its place-bid and power-up steps, the way to the slots map and
// the first slot city, the slot room's bet step and some spins. Every step's stand-in and lit hole
// must lie on the control it points at, and a touch elsewhere must change nothing.

#include "engine/base/Engine.h"
#include "engine/render/ClipNode.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Label.h"
#include "game/GameProbe.h"
#include "game/maps/ScrollMap.h"
#include "game/popups/TutorialLayer.h"
#include "game/slots/PlaySlots.h"
#include "game/slots/Slots.h"
#include "game/slots/SlotsGamePlay.h"
#include "game/vizir/GameOver.h"
#include "game/vizir/PlayVizir.h"
#include "scenarios/RoomScenario.h"

#include <set>

namespace {

constexpr int kDailyPanel = 68;
constexpr int kDailyCollect = 72;

engine::Vec2 middle(const engine::Rect& r) {
    return {r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2};
}

class NewPlayer : public RoomScenario {
  protected:
    NewPlayer() { freshPlayer = true; }

    static TutorialLayer* overlay() { return findFirst<TutorialLayer>(); }

    /// Waits until a step is built and its popup has come in; answers it, or nullptr.
    const tutorial::Step* waitForStep(double seconds) {
        for (double t = 0;; t += 0.25) {
            if (TutorialLayer* o = overlay(); o && o->step()) {
                wait(1.6);
                return overlay() ? overlay()->step() : nullptr;
            }
            if (t >= seconds) {
                return nullptr;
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
            taken.push_back(takeStep(static_cast<int>(seen_++)));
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
    for (int i = 0; i < 20 && !dayMap(); ++i) {
        wait(0.5);
    }
    ASSERT_NE(dayMap(), nullptr) << "Back leads from a room without cards to the day map";

    // One further step a visit: the daily coins first, when the server has them.
    std::vector<std::string> visit = followSteps();
    if (!visit.empty() && visit.front() == "daily rewards") {
        EXPECT_TRUE(stored("tutorial_free_chips"));
        // The daily spin comes once the step is gone; it is put away. Then the next visit: into a
        // room and straight out again.
        wait(2);
        for (int i = 0; i < 6 && dayMap() && !dayMap()->backWouldClose().empty(); ++i) {
            run("back");
            wait(1);
        }
        ASSERT_NE(dayMap(), nullptr);
        enterRoom();
        EXPECT_EQ(overlay(), nullptr) << "the place-bid step is offered once a run";
        run("back");
        for (int i = 0; i < 20 && !dayMap(); ++i) {
            wait(0.5);
        }
        ASSERT_NE(dayMap(), nullptr);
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
    expectNoProblems();
}

}  // namespace
