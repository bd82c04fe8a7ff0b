/*
 * Drives the running game from the day map to the slots map, into a city's slot room and through
 * its spins, by taps, Back presses and bounded waits. The lookups start from the running scene on
 * each call, so they give nullptr while another scene is up, and the waiting loops poll them.
 * Outcomes are arranged by trying seeds on a private generator with the game's own rules and then
 * seeding the shared generator with the first match. That holds only while nothing else draws from
 * the shared generator first, so arranging belongs right before the press.
 */
#include "scenarios/SlotScenario.h"

#include "engine/base/Engine.h"
#include "engine/base/Random.h"
#include "engine/scene/Stage.h"
#include "game/GameProbe.h"
#include "game/common/Tags.h"
#include "game/maps/ScrollMap.h"
#include "game/popups/TreasureChest.h"
#include "game/slots/PlaySlots.h"
#include "game/slots/Reel.h"
#include "game/slots/Slots.h"
#include "game/slots/SlotsGamePlay.h"
#include "game/slots/rules/ReelStops.h"

namespace {

constexpr int kDayMapSlotsButton = 202;

engine::Scene* running() {
    return engine::Engine::stage().runningScene();
}

}  // namespace

long long SlotScenario::coins() {
    return game::probeProfile().coins;
}

game::slots::SpinResult SlotScenario::spinFor(
    const std::function<bool(const game::slots::SpinResult&)>& wanted, const char* what) {
    EXPECT_TRUE(arrangeNextSpin(wanted)) << "no spin found for " << what;
    // Read before the press: a change in this count tells that the new spin is paid, while
    // lastResult() alone could still be the previous spin's.
    const int paid = machine()->spinsPaid();
    press(SlotsGamePlay::kSpinButton);
    // Ten seconds at most (40 × 0.25). The machine is looked up on each pass, and the loop ends if
    // it is gone.
    for (int i = 0; i < 40 && machine() && machine()->spinsPaid() == paid; ++i) {
        wait(0.25);
    }
    EXPECT_TRUE(machine() && wanted(machine()->lastResult())) << what << " did not come";
    return machine() ? machine()->lastResult() : game::slots::SpinResult{};
}

Slots& SlotScenario::enterSlotsMap() {
    enterDayMap();
    return goToSlotsMap();
}

Slots& SlotScenario::goToSlotsMap() {
    for (int i = 0; i < 20 && !dayMap(); ++i) {
        wait(0.5);
    }
    if (!dayMap()) {
        ADD_FAILURE() << "no day map to leave for the slots";
        static Slots* none = nullptr;
        return *none;
    }
    ScrollMap& day = *dayMap();
    // What the day map offers a new player first (the daily spin, the daily coins) is put away.
    wait(1.5);
    // An empty backWouldClose() means nothing is left open, so Back is not pressed on the bare
    // map.
    for (int i = 0; i < 6 && dayMap() && !day.backWouldClose().empty(); ++i) {
        run("back");
        wait(1);
    }
    if (dayMap()) {
        tap(day.layoutRootChild(kDayMapSlotsButton));
    }
    for (int i = 0; i < 20 && !slotsMap(); ++i) {
        wait(0.25);
    }
    wait(0.5);
    Slots* map = slotsMap();
    if (!map) {
        ADD_FAILURE() << "the slots map never came up";
        static Slots* none = nullptr;
        return *none;
    }
    return *map;
}

SlotsGamePlay& SlotScenario::enterCity(int index) {
    if (Slots* map = slotsMap()) {
        // The list is dragged until the city's button stands in the middle of the screen.
        for (int i = 0; i < 12; ++i) {
            const engine::Rect box = map->cityButton(index).worldBoundingBox();
            // The middle of the screen is y = 320. A button 100 high with its origin at y = 600
            // has its centre at 650, so `off` is 330.
            const float off = box.origin.y + box.size.height / 2 - 320;
            if (std::abs(off) < 150) {
                break;
            }
            // One drag covers 250 at most, split evenly round the middle: an `off` of 330 gives a
            // drag from 445 to 195. If the list follows it one to one, 80 is left, which is under
            // 150 and ends the loop.
            const float step = std::clamp(off, -250.0f, 250.0f);
            run("drag 568 " + std::to_string(320 + step / 2) + " 568 " + std::to_string(320 - step / 2));
            wait(1.0);
        }
        tap(map->cityButton(index));
        wait(0.8);
        tap(map->playPanel().playItem());
    }
    for (int i = 0; i < 20 && !machine(); ++i) {
        wait(0.25);
    }
    wait(0.5);
    SlotsGamePlay* slotMachine = machine();
    if (!slotMachine) {
        ADD_FAILURE() << "the slot room of city " << index << " never came up";
        static SlotsGamePlay* none = nullptr;
        return *none;
    }
    return *slotMachine;
}

void SlotScenario::leaveRoom() {
    // The map is looked for before each Back, so no press is sent once it is up. The second loop
    // only waits, for a change of scene still under way.
    for (int i = 0; i < 12 && !slotsMap(); ++i) {
        run("back");
        wait(0.6);
    }
    for (int i = 0; i < 20 && !slotsMap(); ++i) {
        wait(0.25);
    }
    wait(0.3);
    EXPECT_NE(slotsMap(), nullptr) << "the slots map never came back";
}

Slots* SlotScenario::slotsMap() {
    engine::Scene* scene = running();
    // The day map sits under the same tag, so the type is what tells the slots map from it.
    return scene ? scene->findChild<Slots>(Tags::TAG_MAP_LAYER) : nullptr;
}

PlaySlots* SlotScenario::slotRoom() {
    engine::Scene* scene = running();
    return scene ? scene->findChild<PlaySlots>(PlaySlots::kTag) : nullptr;
}

SlotsGamePlay* SlotScenario::machine() {
    PlaySlots* room = slotRoom();
    return room ? room->slotMachine() : nullptr;
}

TreasureChest* SlotScenario::chest() {
    engine::Scene* scene = running();
    if (!scene || scene->tag() != Tags::TAG_TREASURE_CHEST_SCENE) {
        return nullptr;
    }
    for (const engine::NodePtr& child : scene->children()) {
        if (auto* found = dynamic_cast<TreasureChest*>(child.get())) {
            return found;
        }
    }
    return nullptr;
}

engine::Node& SlotScenario::control(int tag) {
    engine::Node& panel =
        machine()->machineLayout().child(SlotsGamePlay::kHudGroup).child(SlotsGamePlay::kHudPanel);
    // The pay table button sits one group deeper than the panel's other controls.
    if (tag == SlotsGamePlay::kPayTableButton) {
        return panel.child(SlotsGamePlay::kPayTableGroup).child(tag);
    }
    return panel.child(tag);
}

void SlotScenario::waitUntilIdle(double seconds) {
    for (double waited = 0; waited < seconds; waited += 0.25) {
        SlotsGamePlay* m = machine();
        // Standing reels are not enough: a follow-up, the scheduled check or an overlay may still
        // be due. The string has to match the scheduled name exactly as spelt.
        if (m && m->machineIdle() && !m->hasFollowUps() && !m->isScheduled("checkPopus") &&
            !m->winOverlay()) {
            return;
        }
        wait(0.25);
    }
}

bool SlotScenario::arrangeNextSpin(const std::function<bool(const game::slots::SpinResult&)>& wanted) {
    SlotsGamePlay* m = machine();
    if (!m) {
        return false;
    }
    game::slots::Reels reels{};
    for (int r = 0; r < game::slots::kReelCount; ++r) {
        // The strips are taken as they stand now, because the next spin starts from where the last
        // one left them.
        reels[static_cast<std::size_t>(r)] = m->reel(r).strip();
    }
    const game::slots::CityPayTable table = m->payTable();
    for (std::uint64_t seed = 1; seed < 200000; ++seed) {
        engine::Random random;
        random.seed(seed);
        // Each trial turns a fresh copy, so one seed's landing does not carry over into the next
        // trial.
        game::slots::Reels landing = reels;
        // The draw comes before the reels, on one generator. The seed replays the outcome only if
        // the real spin draws in this same order.
        const game::slots::SpinDraw draw = game::slots::drawSpin(random);
        game::slots::spinReels(landing, draw, random);
        if (wanted(game::slots::evaluateSpin(game::slots::shownWindow(landing), m->stake(), table))) {
            engine::Random::shared().seed(seed);
            return true;
        }
    }
    return false;
}

int SlotScenario::runningTag() {
    engine::Scene* scene = running();
    return scene ? scene->tag() : engine::kNoTag;
}

// Searches depth first and does not test `node` itself. A hidden match is passed over, but its
// children are still searched.
engine::Node* SlotScenario::findShownDeep(engine::Node& node, int tag) {
    for (const engine::NodePtr& child : node.children()) {
        if (child->tag() == tag && child->isVisibleOnScreen()) {
            return child.get();
        }
        if (engine::Node* found = findShownDeep(*child, tag)) {
            return found;
        }
    }
    return nullptr;
}

void SlotScenario::answerWhatShows() {
    constexpr int kCardContinue = 127;
    constexpr int kCompleteClose = 3926;
    // One thing is answered per pass and the search starts again from the top, since closing one
    // thing can bring up the next.
    for (int i = 0; i < 20; ++i) {
        if (TreasureChest* box = chest()) {
            if (box->pickAllowed()) {
                tap(box->chest(3));
                wait(3.5);
            }
            tap(box->layoutChild(TreasureChest::kContinueButton));
            wait(0.7);
        } else if (runningTag() == Tags::TAG_ITEM_EARNED_SCENE) {
            if (engine::Node* button = findShownDeep(*running(), kCardContinue)) {
                tap(*button);
            }
            wait(1);
        } else if (machine() && machine()->winOverlay()) {
            tap(*machine()->continueItem());
            wait(0.7);
        } else if (engine::Node* popup =
                       machine() ? machine()->findChild(Tags::TAG_COLLECTION_COMPLETE) : nullptr) {
            if (engine::Node* close = findShownDeep(*popup, kCompleteClose)) {
                tap(*close);
            } else {
                // Without a close button on screen the popup is taken out directly; otherwise each
                // later pass would find it again.
                popup->removeFromParent();
            }
            wait(1);
        } else {
            return;
        }
    }
}

void SlotScenario::settle() {
    for (int i = 0; i < 30; ++i) {
        answerWhatShows();
        SlotsGamePlay* m = machine();
        if (m && m->machineIdle() && !m->hasFollowUps() && !m->isScheduled("checkPopus") &&
            !m->winOverlay() && !m->findChild(Tags::TAG_COLLECTION_COMPLETE)) {
            return;
        }
        wait(0.5);
    }
}

bool SlotScenario::arrangeChest(int stake,
                                const std::function<bool(const game::slots::ChestPrize&)>& wanted) {
    // A chest depends only on the stake and the generator, so `stake` has to be the one the real
    // chest will open with.
    for (std::uint64_t seed = 1; seed < 10000; ++seed) {
        engine::Random random;
        random.seed(seed);
        if (wanted(game::slots::openChest(stake, random))) {
            engine::Random::shared().seed(seed);
            return true;
        }
    }
    return false;
}
