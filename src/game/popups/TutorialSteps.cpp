/*
 * Holds the text, layout and behaviour of the tutorial screens as constant records for
 * TutorialLayer to build. A record is filled on the first call and the same object is returned
 * afterwards; the overlay relies on this when it keeps a pointer to a step and compares addresses.
 * Flags in doneOnBuild are set when the screen appears, those in doneOnWayOn only when finish()
 * completes the step, so the choice between them depends on how the screen can be left.
 */
#include "game/popups/TutorialSteps.h"

#include "game/popups/TutorialKeys.h"
#include "game/popups/TutorialLayer.h"

namespace tutorial {

namespace {

using engine::TouchPhase;
using engine::Vec2;

// Does no range check, unlike isStepDone(): the index must be 0 to 18, which the constants used
// below keep to.
std::string_view key(int index) {
    return TUTORIAL_KEYS[static_cast<std::size_t>(index)];
}

/// A circle lit around the stand-in, and a ring around it.
Hole holeAtProxy(float radius) {
    // The centre is not known yet; place() works it out during the build, after makeProxy() has
    // measured the control.
    return {.centre = atProxy(), .radius = radius};
}
Ring ringAtProxy(float radius) {
    return {.centre = atProxy(), .radius = radius};
}

}  // namespace

// Marks no flag itself: the welcome counts as done only when the first city is taken on the next
// screen, so quitting after OK leaves it undone.
const Step& welcomeStep() {
    static const Step step{
        .name = "welcome",
        .picture = kDialog,
        .popupAt = atWindow(0.5f, 0.5f),
        .doubledPicture = true,
        .text = {.text = "Hi! Welcome to DEZERIVUD. Enjoy playing your favorite online game. Here are some "
                         "simple tips on how to play our game!",
                 .points = 20,
                 .box = {0.8f, 0.5f},
                 .at = {0.5f, 0.65f}},
        .button = Button{"OK", {0.5f, 0.2f}, &TutorialLayer::showMoveAroundPopup},
        .dimFrom = 150,
        .entranceDelay = 0,
    };
    return step;
}

const Step& moveAroundStep() {
    static const Step step{
        .name = "move around",
        .picture = kBubble,
        .popupAt = atWindow(0.6f, 0.3f),
        .endScale = {1, -1},
        .text = {.text = "Click the 'Chicago' city to join bingo room"},
        .hole = Hole{.centre = atPoints(970, 440), .radius = 120},
        .ring = Ring{.centre = atPoints(970, 440), .radius = 240},
        .proxy = Proxy{.kind = ProxyKind::Target,
                       .control = TutorialControl::FirstCity,
                       .at = atPoints(930, 480),
                       .scale = 1.3f},
        .scrollTo = 11,
        .doneOnWayOn = {key(0)},
        .staysWhenRefused = true,
    };
    return step;
}

// Carries no flag, because it is the first of two screens for step 12; unlockNewCitiesClick()
// marks the step after the second.
const Step& essentialLocationsStep() {
    static const Step step{
        .name = "essential locations",
        .picture = kDialog,
        .popupAt = atWindow(0.5f, 0.4f),
        .text = {.text = "Here are few essential locations , you'll need to know about",
                 .points = 25,
                 .box = {0.8f, 0.5f},
                 .at = {0.5f, 0.6f}},
        .button = Button{"Continue", {0.5f, 0.2f}, &TutorialLayer::essentialLocationsClick},
    };
    return step;
}

const Step& unlockNewCitiesStep() {
    static const Step step{
        .name = "unlock new cities",
        .picture = kBubble,
        .popupAt = atWindow(0.6f, 0.35f),
        .endScale = {1, -1},
        // A lower box than the other bubbles' keeps the three lines clear of the button.
        .text = {.text = "Vizir cities are located on map. Play previous cities to unlock new cities.",
                 .box = {0.8f, 0.45f},
                 .at = {0.45f, 0.47f}},
        .button = Button{"Continue", {0.45f, 0.85f}, &TutorialLayer::unlockNewCitiesClick},
        // The map stays undimmed, so that the cities can be seen; touches still stop at the dim.
        .dimTo = 0,
        .scrollTo = 22,
    };
    return step;
}

// Has no hole; instead the clone turns fully opaque over the dim at the entrance. It acts on
// Began, so the step finishes as the finger goes down, not on release.
const Step& slotIconStep() {
    static const Step step{
        .name = "slot icon",
        .picture = kBubble,
        .popupAt = atWindow(0.6f, 0.35f),
        .endScale = {-1, 1},
        .text = {.text = "Slots can be found here . Turn your coins into exclusive Collection items"},
        .proxy = Proxy{.control = TutorialControl::SlotsMap,
                       .shownOpacity = 255,
                       .actsOn = TouchPhase::Began,
                       .touched = &TutorialLayer::slotsClickCall},
        .doneOnWayOn = {key(5)},
    };
    return step;
}

const Step& vipStep() {
    static const Step step{
        .name = "VIP",
        .picture = kBubble,
        .popupAt = atWindow(0.3f, 0.35f),
        .text = {.text =
                     "Become a DezerIvud VIP to enjoy extra benefits like completing rooms multiple times."},
        .proxy = Proxy{.control = TutorialControl::HighRollerMap,
                       .shownOpacity = 255,
                       .actsOn = TouchPhase::Began,
                       .touched = &TutorialLayer::VipClickCall},
        .doneOnWayOn = {key(7)},
    };
    return step;
}

const Step& facebookStep() {
    static const Step step{
        .name = "Facebook",
        .picture = kBubble,
        .popupAt = atWindow(0.42f, 0.45f),
        .rotation = 180,
        .text = {.text = "Login to Facebook to trade and share gifts with your DezerIvud friends."},
        .proxy = Proxy{.control = TutorialControl::FacebookEntry,
                       .atPositionValue = true,
                       .shownOpacity = 255,
                       .touched = &TutorialLayer::fbClickCall},
        .opensSideMenu = true,
        .doneOnWayOn = {key(8)},
    };
    return step;
}

// Mirrored left to right, so the text centred at 0.415 of the bubble's width appears at 0.585.
const Step& giftsStep() {
    static const Step step{
        .name = "gifts",
        .picture = kWideBubble,
        .popupAt = atWindow(0.45f, 0.4f),
        .endScale = {-1, 1},
        .text = {.text = "You can receive or send gifts to your facebook friends. Click here..",
                 .box = {0.7f, 0.8f},
                 .at = {0.415f, 0.53f}},
        .hole = holeAtProxy(100),
        .ring = ringAtProxy(200),
        .proxy = Proxy{.control = TutorialControl::GiftBox, .touched = &TutorialLayer::giftCall},
        .doneOnWayOn = {key(14)},
    };
    return step;
}

const Step& albumStep() {
    static const Step step{
        .name = "album",
        .picture = kBubble,
        .popupAt = atWindow(0.52f, 0.65f),
        .rotation = 180,
        .text = {.text = "You can find your items here in the inventory."},
        .hole = holeAtProxy(80),
        .ring = ringAtProxy(200),
        .proxy = Proxy{.control = TutorialControl::AlbumEntry,
                       .atPositionValue = true,
                       .shownOpacity = 255,
                       .touched = &TutorialLayer::inventoryCall},
        .opensSideMenu = true,
        .doneOnWayOn = {key(15)},
    };
    return step;
}

// A menu item reports a press rather than touch phases, hence pressed where the clones have
// touched. The popup takes its height from the control, so it stays level with the item.
const Step& leaderboardStep() {
    static const Step step{
        .name = "leaderboard",
        .picture = kWideBubble,
        .popupAt = {.ofWindow = {0.65f, 0}, .ofProxy = {0, 1}},
        .text = {.text = "You can check your rankings on global leaderboard from here.",
                 .box = {0.7f, 0.8f},
                 .at = {0.415f, 0.53f}},
        .hole = holeAtProxy(80),
        .ring = ringAtProxy(160),
        .proxy = Proxy{.kind = ProxyKind::CloneItem,
                       .control = TutorialControl::Leaderboard,
                       .pressed = &TutorialLayer::leaderboardClick},
        .doneOnWayOn = {key(16)},
    };
    return step;
}

const Step& dailyRewardsStep() {
    static const Step step{
        .name = "daily rewards",
        .picture = kWideBubble,
        .popupAt = {.ofWindow = {0.4f, 0}, .ofProxy = {0, 1}},
        .endScale = {-1, 1},
        .text = {.text = "Click here to collect your daily rewards",
                 .box = {0.7f, 0.8f},
                 .at = {0.415f, 0.53f}},
        .hole = holeAtProxy(80),
        .ring = ringAtProxy(160),
        .proxy = Proxy{.control = TutorialControl::DailyCoins, .touched = &TutorialLayer::freeChipsClick},
        .doneOnWayOn = {key(17)},
    };
    return step;
}

// The button calls removePopup() directly, not finish(), so a flag in doneOnWayOn would never be
// set; the step is marked on build instead.
const Step& collectingItemsStep() {
    static const Step step{
        .name = "collecting items",
        .picture = kDialog,
        .popupAt = atWindow(0.5f, 0.5f),
        .doubledPicture = true,
        .text = {.text = "Complete each room by collecting items",
                 .points = 25,
                 .box = {0.8f, 0.5f},
                 .at = {0.5f, 0.7f}},
        .button = Button{"Continue", {0.5f, 0.3f}, &TutorialLayer::removePopup},
        .doneOnBuild = {key(2)},
    };
    return step;
}

// Marked on build for the same reason as the collecting items step.
const Step& moreSlotLevelsStep() {
    static const Step step{
        .name = "more slot levels",
        .picture = kDialog,
        .popupAt = atWindow(0.5f, 0.5f),
        .doubledPicture = true,
        .text = {.text = "You can unlock more Slot levels by gaining more exp",
                 .points = 25,
                 .box = {0.8f, 0.5f},
                 .at = {0.5f, 0.6f}},
        .button = Button{"OK", {0.5f, 0.2f}, &TutorialLayer::removePopup},
        .doneOnBuild = {key(6)},
    };
    return step;
}

// Marked on build because releasing a touch outside the copied icon closes the overlay without
// finish(). A release on the icon goes to the room, and the overlay stays if the room refuses it.
const Step& powerUpsStep() {
    static const Step step{
        .name = "power-ups",
        .picture = kBubble,
        .popupAt = atWindow(0.68f, 0.62f),
        .endScale = {1, -1},
        .text = {.text = "Power ups increase your chances of winning and completion.", .box = {0.75f, 0.8f}},
        .proxy = Proxy{.kind = ProxyKind::Copy, .control = TutorialControl::PowerIcon, .opacity = 255},
        .doneOnBuild = {key(3)},
        .staysWhenRefused = true,
    };
    return step;
}

const Step& placeBidStep() {
    static const Step step{
        .name = "place bid",
        .picture = kWideBubble,
        .popupAt = atWindow(0.42f, 0.45f),
        .text = {.text = "Click 4 cards to place your bid.",
                 .points = 35,
                 .box = {0.7f, 0.8f},
                 .at = {0.43f, 0.6f}},
        .dimFrom = 200,
        .hole = Hole{.centre = atWindow(0.745f, 0.42f), .radius = 107},
        .ring = Ring{.centre = atWindow(0.745f, 0.42f), .radius = 214, .overDim = true},
        // Practically invisible: the real button shows through the hole.
        .proxy = Proxy{.control = TutorialControl::FourCards,
                       .at = atWindow(0.75f, 0.41f),
                       .opacity = 1,
                       .touched = &TutorialLayer::cardClick},
        .doneOnWayOn = {key(11)},
    };
    return step;
}

// Its own key is set on showing, but step 12 only when the city is taken, after which
// dayMapOffer() passes over the essential locations. Setting the key a second time changes
// nothing.
const Step& enterSlotRoomStep() {
    static const Step step{
        .name = "enter slot room",
        .picture = kBubble,
        .popupAt = atWindow(0.4f, 0.2f),
        .endScale = {1, -1},
        .text = {.text = "Click here to enter slot room."},
        .hole = Hole{.centre = atWindow(0.69f, 0.54f), .radius = 142},
        .ring = Ring{.centre = atWindow(0.68f, 0.52f), .radius = 280, .fadeSeconds = 0.4f},
        .proxy = Proxy{.kind = ProxyKind::Target,
                       .control = TutorialControl::FirstSlotCity,
                       .at = atWindow(0.68f, 0.52f),
                       .scale = 1.3f},
        .doneOnBuild = {kEnterSlotRoomKey},
        // Entering the first slot city this way also does the day map's essential locations.
        .doneOnWayOn = {key(12), kEnterSlotRoomKey},
        .staysWhenRefused = true,
    };
    return step;
}

const Step& slotsBetStep() {
    static const Step step{
        .name = "bet",
        .picture = kBubble,
        .popupAt = atWindow(0.45f, 0.4f),
        .endScale = {-1, 1},
        .text = {.text = "You can change your bet amount from here.",
                 .points = 25,
                 .box = {0.75f, 0.5f},
                 .at = {0.55f, 0.7f}},
        .button = Button{"Continue", {0.5f, 0.4f}, &TutorialLayer::slotsBetClick},
        .dimTo = 180,
        .hole = Hole{.centre = atWindow(0.18f, 0.10f),
                     .otherCorner = Place{.ofWindow = {0.25f, 0.10f}, .points = {250, 80}}},
        .doneOnBuild = {key(18)},
        .doneOnWayOn = {key(18)},
    };
    return step;
}

}  // namespace tutorial
