#pragma once
// The tap rule of the scrolling lists and of the chrome's plain pictures: a touch is a tap when it
// began on the node, ended on the same node, travelled at most 25 points up or down on screen and
// the screen's input lock is open. Sideways travel does not count. The listener never swallows,
// so whatever scrolls beneath the node still scrolls.

#include "engine/scene/Node.h"

#include <functional>

namespace tap {

/// Vertical travel, in screen points, that still counts as a tap.
constexpr float kMaxTravel = 25.0f;

/// Whether a touch that began at `startY` and ended at `endY` (screen y) on the node is a tap.
constexpr bool isTap(float startY, float endY, bool endedInside, bool lockOpen) {
    const float travel = startY > endY ? startY - endY : endY - startY;
    return lockOpen && endedInside && travel <= kMaxTravel;
}

/// Whether a point on screen lies inside the node's content rectangle.
bool inside(const engine::Node& node, engine::Vec2 world);

struct Handlers {
    /// Asked when a touch begins inside the node; empty claims it always.
    std::function<bool()> mayBegin;
    /// Asked when the touch ends: the screen's input lock.
    std::function<bool()> lockOpen;
    /// The tap itself, with the node that was tapped.
    std::function<void(engine::Node&)> onTap;
};

/// Puts a listener that follows the rule on the node.
void attach(engine::Node& node, Handlers handlers);

}  // namespace tap
