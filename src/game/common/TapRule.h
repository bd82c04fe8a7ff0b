#pragma once
// When a touch counts as a tap: it ended within 25 points of the height where it began, so that a
// drag across a control is not taken for a press of it. Sideways travel does not count.
//
// The scrolling lists and the chrome's plain pictures take their taps through a listener that
// follows this rule and never swallows, so whatever scrolls beneath the node still scrolls.

#include "engine/scene/Input.h"
#include "engine/scene/Node.h"

#include <cmath>
#include <functional>

constexpr float kTapSlack = 25.0f;

inline bool isTap(const engine::Touch& touch) {
    return std::fabs(touch.location.y - touch.startLocation.y) <= kTapSlack;
}

namespace tap {

/// Whether a point on screen lies inside the node's content rectangle.
bool inside(const engine::Node& node, engine::Vec2 world);

/// Where the touch a tap listener follows began and ended: in the touched node's coordinates, and
/// the screen heights by which a tap is told from a scroll.
struct TouchPoints {
    engine::Vec2 touchStartPoint;
    engine::Vec2 touchEndPoint;
    float touchStartY = 0;
    float touchEndY = 0;

    bool insideAtStart(const engine::Node& node) const { return insideLocal(node, touchStartPoint); }
    bool insideAtEnd(const engine::Node& node) const { return insideLocal(node, touchEndPoint); }
    bool isTap() const { return std::fabs(touchStartY - touchEndY) <= kTapSlack; }

  private:
    static bool insideLocal(const engine::Node& node, engine::Vec2 local);
};

struct Handlers {
    /// Asked when a touch begins inside the node; empty claims it always.
    std::function<bool()> mayBegin;
    /// Asked when the touch ends: the screen's input lock.
    std::function<bool()> lockOpen;
    /// The tap itself, with the node that was tapped.
    std::function<void(engine::Node&)> onTap;
};

/// Puts a listener on the node that claims touches beginning on it while it is shown, and calls
/// `onTap` for one that is a tap, ends on the node and finds the lock open.
void attach(engine::Node& node, Handlers handlers);

}  // namespace tap
