/*
 * Keeps an item's enabled and selected flags and reports changes through onStateChanged(), so
 * subclasses can update their look.
 */
#include "engine/ui/MenuItem.h"

namespace engine {

MenuItem::MenuItem() {
    setAnchorPoint({0.5f, 0.5f});
}

std::shared_ptr<MenuItem> MenuItem::create(MenuCallback callback) {
    auto item = make<MenuItem>();
    item->setCallback(std::move(callback));
    return item;
}

void MenuItem::setEnabled(bool on) {
    if (on != enabled_) {
        enabled_ = on;
        if (!on) {
            // Cleared before the notification, so the look never shows a disabled item as
            // selected.
            selected_ = false;
        }
        onStateChanged();
    }
}

bool MenuItem::hitTest(Vec2 world) const {
    Vec2 p = convertToNodeSpace(world);
    Size s = contentSize();
    return p.x >= 0 && p.y >= 0 && p.x <= s.width && p.y <= s.height;
}

void MenuItem::selected() {
    selected_ = true;
    onStateChanged();
}

void MenuItem::unselected() {
    selected_ = false;
    onStateChanged();
}

void MenuItem::activate() {
    if (enabled_ && callback_) {
        NodePtr keep = self();  // the callback may remove the menu
        // Calling a copy lets the callback replace itself through setCallback() while it is still
        // running.
        auto call = callback_;
        call(*this);
    }
}

}  // namespace engine
