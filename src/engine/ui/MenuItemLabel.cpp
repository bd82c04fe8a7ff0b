/*
 * A menu item that shows a label, takes its size from it, and zooms or recolours it as the state
 * changes.
 */
#include "engine/ui/MenuItemLabel.h"

namespace engine {

namespace {

constexpr float kSelectedZoom = 1.1f;

}  // namespace

MenuItemLabel::MenuItemLabel() = default;

std::shared_ptr<MenuItemLabel> MenuItemLabel::create(LabelPtr label, MenuCallback callback) {
    auto item = make<MenuItemLabel>();
    item->label_ = std::move(label);
    if (item->label_) {
        item->addChild(item->label_);
    }
    item->fit();
    item->setCallback(std::move(callback));
    return item;
}

void MenuItemLabel::setString(std::string_view text) {
    if (label_) {
        label_->setString(text);
        fit();
    }
}

// Must run after each text change, as the item's size is also its touch area. Centring a 100 by 20
// label puts it at (50, 10), so the zoom grows evenly around the middle.
void MenuItemLabel::fit() {
    if (!label_) {
        return;
    }
    Size s = label_->contentSize();
    setContentSize(s);
    label_->setAnchorPoint({0.5f, 0.5f});
    label_->setPosition(s.width / 2, s.height / 2);
}

void MenuItemLabel::onStateChanged() {
    if (!label_) {
        return;
    }
    // Only the label is scaled, so the item's own touch area stays the same while selected.
    label_->setScale(isSelected() ? kSelectedZoom : 1.0f);
    label_->setColor(isEnabled() ? Color3::white() : disabledColor_);
}

}  // namespace engine
