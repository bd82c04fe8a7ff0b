#pragma once
// The first-run tutorial's screens as data: each says what its overlay shows (the dim, the lit
// hole, the ring, the bubble or dialog with its text and button) and what its one way on is. The
// overlay builds every screen from these with the same few building blocks.

#include "engine/base/Geometry.h"
#include "engine/scene/Input.h"
#include "game/popups/TutorialScreen.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

class TutorialLayer;

namespace engine {
class Widget;
}

namespace tutorial {

constexpr std::string_view kDialog = "tutorialPopup/pop_up_box.png";
constexpr std::string_view kBubble = "tutorialPopup/pop_box.png";
constexpr std::string_view kWideBubble = "tutorialPopup/pop_up_box2.png";
constexpr std::string_view kButtonPicture = "tutorialPopup/popup btn.png";
constexpr std::string_view kRingPicture = "tutorialPopup/circle 01 blur.png";
constexpr std::string_view kTargetPicture = "tutorialPopup/chicago_icon.png";
constexpr std::string_view kFont = "fonts/MyriadPro-Bold.otf";

/// A point of the window: a fraction of its size, plus points, plus (per axis, 0 or 1) the centre
/// of the step's proxy, so that a hole can follow the control it lights.
struct Place {
    engine::Vec2 ofWindow;
    engine::Vec2 points;
    engine::Vec2 ofProxy;
};

constexpr Place atWindow(float x, float y) {
    return {.ofWindow = {x, y}};
}
constexpr Place atPoints(float x, float y) {
    return {.points = {x, y}};
}
constexpr Place atProxy() {
    return {.ofProxy = {1, 1}};
}

/// Where the dim is cut away: a circle, or the rectangle between two corners.
struct Hole {
    Place centre;
    float radius = 0;
    std::optional<Place> otherCorner;  ///< set for a rectangle, whose first corner is `centre`
};

struct Ring {
    Place centre;
    float radius = 0;  ///< the ring is twice this wide
    float fadeSeconds = 1;
    bool overDim = false;  ///< drawn above the dim rather than under it
};

/// The step's text inside its popup: a box and a centre in fractions of the popup's size.
struct Text {
    std::string_view text;
    float points = 30;
    engine::Vec2 box{0.8f, 0.8f};
    engine::Vec2 at{0.45f, 0.6f};
};

struct Button {
    std::string_view title;
    engine::Vec2 at;  ///< fractions of the popup's size
    void (TutorialLayer::*pressed)();
};

enum class ProxyKind {
    Clone,      ///< a copy of the real widget, taking touches
    Target,     ///< an invisible picture over the control, with a listener that does not swallow
    Copy,       ///< a picture of the control's own picture, with a listener like a target's
    CloneItem,  ///< an invisible menu item carrying the control's picture
};

struct Proxy {
    ProxyKind kind = ProxyKind::Clone;
    TutorialControl control = TutorialControl::FirstCity;
    /// Where the proxy stands; unset: exactly over the real control.
    std::optional<Place> at;
    /// Stands at the control's position inside its own parent instead: the side menu's entries,
    /// whose menu is still sliding in when the step is built, lie there once it is out.
    bool atPositionValue = false;
    std::optional<float> scale;  ///< unset: the control's own size on screen
    std::uint8_t opacity = 0;
    /// The opacity it takes when the popup has entered; unset: it keeps `opacity`.
    std::optional<std::uint8_t> shownOpacity;
    /// A clone acts on the phase at which the screen's own handler for the control acts.
    engine::TouchPhase actsOn = engine::TouchPhase::Ended;
    /// A clone's touch handler, taking the sender and the phase.
    void (TutorialLayer::*touched)(engine::Widget&, engine::TouchPhase) = nullptr;
    /// A menu item's callback.
    void (TutorialLayer::*pressed)() = nullptr;
};

/// One screen of the tutorial.
struct Step {
    std::string_view name;  ///< for the log
    /// The popup picture, its place and how it ends: mirrored (a scale of -1) or turned.
    std::string_view picture;
    Place popupAt;
    engine::Vec2 endScale{1, 1};
    float rotation = 0;
    bool doubledPicture = false;  ///< a second copy of the picture at its centre
    Text text;
    std::optional<Button> button;

    std::uint8_t dimFrom = 0;  ///< the dim's opacity while the popup enters
    std::uint8_t dimTo = 150;  ///< and once it has
    float entranceDelay = 1;
    std::optional<Hole> hole;
    std::optional<Ring> ring;
    std::optional<Proxy> proxy;

    /// The screen's list scrolls to this percentage over half a second.
    std::optional<float> scrollTo;
    bool opensSideMenu = false;

    /// Flags stored as soon as the screen is built, and when the player takes the way on.
    std::vector<std::string_view> doneOnBuild;
    std::vector<std::string_view> doneOnWayOn;
    /// The screen refused the press (its input was locked, or there was nothing to use): the
    /// overlay stays. Otherwise the step is done and the overlay goes whatever the screen did.
    bool staysWhenRefused = false;
};

// The screens, by the builder that shows them.
const Step& welcomeStep();
const Step& moveAroundStep();
const Step& essentialLocationsStep();
const Step& unlockNewCitiesStep();
const Step& slotIconStep();
const Step& vipStep();
const Step& facebookStep();
const Step& giftsStep();
const Step& albumStep();
const Step& leaderboardStep();
const Step& dailyRewardsStep();
const Step& collectingItemsStep();
const Step& moreSlotLevelsStep();
const Step& powerUpsStep();
const Step& placeBidStep();
const Step& enterSlotRoomStep();
const Step& slotsBetStep();

}  // namespace tutorial
