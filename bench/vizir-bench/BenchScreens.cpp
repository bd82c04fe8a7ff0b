/*
 * Plays the game by taps and timed waits up to each screen that the benchmark measures. Every
 * route begins with enterDayMap, which goes from the launch through the guest button to the day
 * map, and then makes its own way on. The Session runs the frames, and its opening and done calls
 * mark the named stretches on the way. A route gives back nothing once its screen is up, or a
 * sentence that says where it stopped; the waits have limits, so a screen that never comes ends
 * the route instead of hanging it.
 */
#include "BenchScreens.h"

#include "drive/Screens.h"
#include "engine/base/Engine.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/core/GameSceneManager.h"
#include "game/maps/ScrollMap.h"
#include "game/popups/DailySpin.h"
#include "game/slots/PlaySlots.h"
#include "game/slots/Slots.h"
#include "game/slots/SlotsGamePlay.h"
#include "game/vizir/FourCard.h"
#include "game/vizir/PlayVizir.h"

namespace bench {

namespace {

using drive::screens::middle;
using drive::screens::running;

// These numbers, kFourCards apart, are looked up as child numbers or tags in the game's layouts,
// so they have to change along with them.
constexpr int kCities = 101;
constexpr int kChicago = 0;
constexpr int kPanelMenu = 1014;
constexpr int kPanelPlay = 1;
constexpr int kStatusStrip = 33;
constexpr int kPowersBox = 54;
constexpr int kMenuButton = 129;
constexpr int kSlotsButton = 202;
constexpr int kMenuContainer = 300;
constexpr int kMenuAlbum = 304;
constexpr int kCardCountPanel = 222;
constexpr int kFirstBuyButton = 224;
constexpr int kFourCards = 4;
/// Where the list shows Chicago and its neighbours.
constexpr float kChicagoPercent = 11;

/// The first node under `root`, depth first, that `wanted` accepts.
engine::Node* findUnder(engine::Node& root, const std::function<bool(engine::Node&)>& wanted) {
    // Each child is tested before its own children, and root itself is not tested.
    for (const auto& child : root.children()) {
        if (wanted(*child)) {
            return child.get();
        }
        if (engine::Node* found = findUnder(*child, wanted)) {
            return found;
        }
    }
    return nullptr;
}

/// The room's card buttons while a round can still be joined: its countdown, or its first balls.
engine::Node* joinableCardPanel(engine::Node& room) {
    engine::Node* panel = findUnder(room, [](engine::Node& n) { return n.tag() == kCardCountPanel; });
    if (!panel) {
        return nullptr;
    }
    for (const auto& child : panel->children()) {
        auto* label = dynamic_cast<engine::Label*>(child.get());
        // rfind with position 0 only tests how the text begins, so what follows, such as a running
        // count, does not matter.
        if (label && label->isVisible() &&
            (label->string().rfind("Choose your cards the Game will start in", 0) == 0 ||
             label->string().rfind("Choose Cards now to join", 0) == 0)) {
            return panel;
        }
    }
    return nullptr;
}

// The waits for a scene ask for this too, so that they do not end early while the transition still
// plays.
bool settled() {
    return !engine::Engine::stage().isInTransition();
}

ScrollMap* dayMap() {
    return running<ScrollMap>();
}

// The list jumps first because the tap goes to the city's place on the screen; the frames in
// between let the list move there, and those after the tap let the panel open.
void openChicago(Session& s, ScrollMap& map) {
    map.cityScrollView().jumpToPercentVertical(kChicagoPercent);
    s.frames(0.2);
    s.tap(middle(map.cityScrollView().child(kCities).child(kChicago)));
    s.frames(1.2);
}

/// A new player is offered the daily spin soon after the day map opens; as a player would, the
/// bench closes it, so that the screens are measured as they are at rest.
void closeDailySpin(Session& s) {
    // Looked up anew at each use, because the popup can come and go while frames run.
    auto spin = [] {
        engine::Scene* scene = engine::Engine::stage().runningScene();
        return scene ? scene->findChild<DailySpin>(DailySpin::kTag) : nullptr;
    };
    if (!s.until([&] { return spin() != nullptr; }, 4)) {
        return;
    }
    s.until([&] { return spin()->isBuilt(); }, 5);
    s.frames(0.5);
    if (DailySpin* open = spin(); open && open->isBuilt()) {
        s.tap(middle(open->child(DailySpin::kLayoutRoot).child(DailySpin::kCloseButton)));
        s.until([&] { return spin() == nullptr; }, 3);
    }
    s.frames(0.3);
}

std::optional<std::string> reachDayMap(Session& s) {
    if (!enterDayMap(s)) {
        return "the day map never came up";
    }
    ScrollMap& map = *dayMap();
    s.opening("the day map: a city's play panel");
    openChicago(s, map);
    s.back();
    s.frames(0.8);
    s.opening("the day map: the power-up shop");
    s.tap(middle(map.layoutRootChild(kStatusStrip).child(kPowersBox)));
    s.frames(0.8);
    s.back();
    s.frames(0.6);
    s.opening("the day map: the player menu");
    s.tap(middle(map.layoutRootChild(kMenuButton)));
    s.frames(1);
    s.back();
    s.frames(1);
    s.done();
    // enterDayMap has already waited for the offer once; this catches one that came up later.
    closeDailySpin(s);
    // At rest halfway down the road, where the list shows the most cities.
    map.cityScrollView().jumpToPercentVertical(50);
    s.frames(0.5);
    return std::nullopt;
}

std::optional<std::string> reachRound(Session& s) {
    if (!enterDayMap(s)) {
        return "the day map never came up";
    }
    openChicago(s, *dayMap());
    s.opening("the bingo room");
    s.tap(middle(dayMap()->playPanel().child(kPanelMenu).child(kPanelPlay)));
    PlayVizir* room = nullptr;
    // The condition leaves its last look in room, so room is still null when the scene never came.
    s.until([&] { return (room = running<PlayVizir>()) != nullptr && settled(); }, 20);
    s.frames(1);
    s.done();
    if (!room) {
        return "Play on the day map did not lead to the bingo room";
    }
    if (room->children().empty()) {
        return "the bingo room is still to be built";
    }
    // Four cards bought for the next round that can be joined, measured while its balls are called.
    engine::Node* panel = nullptr;
    // A round that is past its first balls cannot be joined, so this wait may have to outlast it
    // and needs a long limit.
    s.until([&] { return (panel = joinableCardPanel(*room)) != nullptr; }, 90);
    // The button for four cards has the tag 224 + 4 = 228. Without a panel buy stays null, and the
    // check below reports it.
    engine::Node* buy = panel ? panel->findChild(kFirstBuyButton + kFourCards) : nullptr;
    s.until([&] { return buy && buy->isVisibleOnScreen(); }, 5);
    if (!buy || !buy->isVisibleOnScreen()) {
        return "the room never offered four cards";
    }
    s.opening("the bingo room: four cards");
    s.tap(middle(*buy));
    FourCard* cards = nullptr;
    s.until(
        [&] {
            cards = static_cast<FourCard*>(
                findUnder(*room, [](engine::Node& n) { return dynamic_cast<FourCard*>(&n) != nullptr; }));
            return cards && cards->isVisibleOnScreen();
        },
        60);
    s.frames(1);
    s.done();
    if (!cards || !cards->isVisibleOnScreen()) {
        return "four cards were bought but never dealt";
    }
    return std::nullopt;
}

std::optional<std::string> reachSlotMachine(Session& s) {
    if (!enterDayMap(s)) {
        return "the day map never came up";
    }
    s.opening("the slots map");
    // The slots map is asked for from the scene manager directly, not by a tap.
    SceneManager::GameSceneManager::getInstance()->loadScene(SceneManager::GameSceneManager::SLOTS_MAP, false,
                                                             0, 0);
    Slots* slots = nullptr;
    s.until([&] { return (slots = running<Slots>()) != nullptr && settled(); }, 10);
    s.frames(0.5);
    if (!slots) {
        s.done();
        return "the scene switcher did not bring up the slots map";
    }
    s.tap(middle(slots->cityButton(0)));
    s.frames(0.8);
    s.opening("a slot machine");
    const engine::Rect panel = slots->playPanel().worldBoundingBox();
    // This spot is worked out instead of looked up: the middle of the panel's width, and 75 units
    // from its origin's y when the panel is 1136 wide, or 37.5 when it is 568.
    s.tap({panel.origin.x + panel.size.width / 2, panel.origin.y + 75.0f / 1136.0f * panel.size.width});
    SlotsGamePlay* machine = nullptr;
    s.until(
        [&] {
            PlaySlots* room = running<PlaySlots>();
            return (machine = room ? room->slotMachine() : nullptr) != nullptr && settled();
        },
        10);
    s.frames(0.5);
    s.done();
    if (!machine) {
        return "the first slot city's Play did not lead to its machine";
    }
    // Measured while the reels turn.
    s.tap(middle(machine->machineLayout()
                     .child(SlotsGamePlay::kHudGroup)
                     .child(SlotsGamePlay::kHudPanel)
                     .child(SlotsGamePlay::kSpinButton)));
    // No s.frames call stands between the tap and this check, so the spin has to have begun when
    // tap returns.
    if (machine->machineIdle()) {
        return "the machine did not start spinning";
    }
    return std::nullopt;
}

std::optional<std::string> reachAlbum(Session& s) {
    if (!enterDayMap(s)) {
        return "the day map never came up";
    }
    ScrollMap& map = *dayMap();
    s.tap(middle(map.layoutRootChild(kMenuButton)));
    s.frames(1);
    s.opening("the album");
    s.tap(middle(map.playerMenu().root().child(kMenuContainer).child(kMenuAlbum)));
    s.frames(1.5);
    s.done();
    // Arrival is judged by this static flag of the map, not by a node found on the screen.
    if (!ScrollMap::inventoryClicked) {
        return "the player menu's album entry opens nothing yet";
    }
    return std::nullopt;
}

}  // namespace

bool enterDayMap(Session& s) {
    s.opening("launch to the title");
    // Both are needed: the guest button is dereferenced for the tap below.
    if (!s.until([] { return drive::screens::signedIn() && drive::screens::guestButton(); }, 40)) {
        s.done();
        return false;
    }
    s.opening("the title to the day map");
    s.tap(middle(*drive::screens::guestButton()));
    bool there = s.until([] { return dayMap() && settled(); }, 20);
    s.frames(0.5);
    s.done();
    // Comes after done, so closing the offer is not part of the opening.
    if (there) {
        closeDailySpin(s);
    }
    return there;
}

const std::vector<BenchScreen>& benchScreens() {
    static const std::vector<BenchScreen> screens{
        {"the day map", reachDayMap},
        {"a four-card round", reachRound},
        {"a spinning slot machine", reachSlotMachine},
        {"the album", reachAlbum},
    };
    return screens;
}

}  // namespace bench
