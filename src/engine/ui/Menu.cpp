/*
 * Turns a touch into selection and activation of menu items. The listener set up in init() passes
 * each phase to a private handler, and the item under the touch is remembered in selected_ between
 * them. That reference is weak, so an item removed during a touch is not kept alive and simply
 * reads as none.
 */
#include "engine/ui/Menu.h"

#include "engine/base/Engine.h"
#include "engine/scene/Stage.h"

namespace engine {

Menu::Menu() {
    setIgnoreAnchorForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
}

bool Menu::init() {
    setContentSize(Engine::stage().designSize());
    // The listener holds the menu weakly, because a strong reference stored in the menu's own
    // listener would keep it alive forever. This cannot move to the constructor, where no shared
    // pointer owns the menu yet.
    std::weak_ptr<Node> weak = weak_from_this();
    auto lock = [weak] { return std::static_pointer_cast<Menu>(weak.lock()); };
    TouchListener l;
    l.swallow = true;
    l.began = [lock](const Touch& t) {
        auto self = lock();
        return self && self->touchBegan(t);
    };
    l.moved = [lock](const Touch& t) {
        if (auto self = lock()) {
            self->touchMoved(t);
        }
    };
    l.ended = [lock](const Touch& t) {
        if (auto self = lock()) {
            self->touchEnded(t);
        }
    };
    l.cancelled = [lock](const Touch&) {
        if (auto self = lock()) {
            self->touchCancelled();
        }
    };
    addTouchListener(std::move(l));
    return true;
}

std::shared_ptr<Menu> Menu::create(std::initializer_list<MenuItemPtr> items) {
    auto menu = make<Menu>();
    for (const auto& item : items) {
        menu->addItem(item);
    }
    return menu;
}

void Menu::setEnabled(bool on) {
    enabled_ = on;
    if (!on) {
        touchCancelled();
    }
}

// Walks the children from last to first. Items that cannot activate are passed over, so they do
// not block one beneath them.
MenuItem* Menu::itemAt(Vec2 world) const {
    const auto& kids = children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(it->get());
        if (item && item->canActivate() && item->hitTest(world)) {
            return item;
        }
    }
    return nullptr;
}

bool Menu::touchBegan(const Touch& touch) {
    if (!enabled_ || !isVisibleOnScreen()) {
        return false;
    }
    touchCancelled();  // a touch whose end never came (the scene changed under it) is forgotten
    MenuItem* item = itemAt(touch.location);
    // Returning false when no item is hit leaves the touch unclaimed.
    if (!item) {
        return false;
    }
    selected_ = item->self();
    item->selected();
    return true;
}

void Menu::touchMoved(const Touch& touch) {
    auto current = std::static_pointer_cast<MenuItem>(selected_.lock());
    MenuItem* under = itemAt(touch.location);
    // Also covers moving over empty space with nothing selected, as both are null.
    if (under == current.get()) {
        return;
    }
    if (current) {
        current->unselected();
    }
    selected_.reset();
    if (under) {
        selected_ = under->self();
        under->selected();
    }
}

void Menu::touchEnded(const Touch& touch) {
    auto current = std::static_pointer_cast<MenuItem>(selected_.lock());
    // Cleared before activate(), whose callback may change or remove the menu; the local pointer
    // keeps the item alive.
    selected_.reset();
    if (!current) {
        return;
    }
    current->unselected();
    // The item is looked up again, so one that was disabled or hidden during the touch is
    // unselected but not activated.
    if (enabled_ && itemAt(touch.location) == current.get()) {
        current->activate();
    }
}

void Menu::touchCancelled() {
    if (auto current = std::static_pointer_cast<MenuItem>(selected_.lock())) {
        current->unselected();
    }
    selected_.reset();
}

}  // namespace engine
