/*
 * Decides whether a touch on a node is a tap and, if so, calls the node's handler. A shared
 * Follower carries the points from the start of a touch to its end, where they are compared.
 */
#include "game/common/TapRule.h"

#include <memory>

namespace tap {

bool TouchPoints::insideLocal(const engine::Node& node, engine::Vec2 local) {
    const engine::Size size = node.contentSize();
    // The edges count as inside: on a node 100 wide, x = 100 is in and 100.5 is out.
    return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}

bool inside(const engine::Node& node, engine::Vec2 world) {
    TouchPoints points;
    points.touchStartPoint = node.convertToNodeSpace(world);
    return points.insideAtStart(node);
}

namespace {

/// One listener's handlers and the points of the touch it is following.
struct Follower {
    Handlers handlers;
    TouchPoints points;
};

}  // namespace

void attach(engine::Node& node, Handlers handlers) {
    // The node owns its listener, and the listener only ever runs while the node exists.
    engine::Node* self = &node;
    auto shared = std::make_shared<Follower>(Follower{std::move(handlers), {}});
    node.addTouchListener({
        .began =
            [self, shared](const engine::Touch& touch) {
                TouchPoints& points = shared->points;
                points.touchStartPoint = self->convertToNodeSpace(touch.location);
                // A scrolling list can carry the node along with the finger, which hides the drag
                // in local coordinates, so the slack is measured on screen heights: from 300 to
                // 325 is a tap, to 326 is not.
                points.touchStartY = touch.location.y;
                if (!self->isVisibleOnScreen() || !points.insideAtStart(*self)) {
                    return false;
                }
                return !shared->handlers.mayBegin || shared->handlers.mayBegin();
            },
        .ended =
            [self, shared](const engine::Touch& touch) {
                TouchPoints& points = shared->points;
                points.touchEndPoint = self->convertToNodeSpace(touch.location);
                points.touchEndY = touch.location.y;
                const Handlers& h = shared->handlers;
                // The lock is asked only now, so one that closes during the touch still stops the
                // tap.
                const bool open = !h.lockOpen || h.lockOpen();
                if (open && points.isTap() && points.insideAtEnd(*self) && h.onTap) {
                    h.onTap(*self);
                }
            },
        .swallow = false,
    });
}

}  // namespace tap
