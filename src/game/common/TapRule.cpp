#include "game/common/TapRule.h"

#include <memory>

namespace tap {

bool inside(const engine::Node& node, engine::Vec2 world) {
    const engine::Vec2 local = node.convertToNodeSpace(world);
    const engine::Size size = node.contentSize();
    return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}

void attach(engine::Node& node, Handlers handlers) {
    // The node owns its listener, and the listener only ever runs while the node exists.
    engine::Node* self = &node;
    auto shared = std::make_shared<Handlers>(std::move(handlers));
    node.addTouchListener({
        .began =
            [self, shared](const engine::Touch& touch) {
                if (!self->isVisibleOnScreen() || !inside(*self, touch.location)) {
                    return false;
                }
                return !shared->mayBegin || shared->mayBegin();
            },
        .ended =
            [self, shared](const engine::Touch& touch) {
                const bool open = !shared->lockOpen || shared->lockOpen();
                if (open && isTap(touch) && inside(*self, touch.location) && shared->onTap) {
                    shared->onTap(*self);
                }
            },
        .swallow = false,
    });
}

}  // namespace tap
