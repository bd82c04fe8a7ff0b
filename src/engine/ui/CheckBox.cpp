/*
 * Keeps a ticked state and draws the pictures that match it. A click flips the state before the
 * base class and the listener hear of it, so both see the new value.
 */
#include "engine/ui/CheckBox.h"

namespace engine {

CheckBox::CheckBox() = default;

bool CheckBox::init() {
    if (!Widget::init()) {
        return false;
    }
    setTouchEnabled(true);
    return true;
}

std::shared_ptr<CheckBox> CheckBox::create(std::string_view box, std::string_view tick,
                                           PictureSource source) {
    auto check = make<CheckBox>();
    check->loadTextures(box, tick, {}, {}, source);
    return check;
}

void CheckBox::loadTextures(std::string_view box, std::string_view tick, std::string_view boxDisabled,
                            std::string_view tickDisabled, PictureSource source) {
    box_.load(box, source);
    tick_.load(tick, source);
    boxDisabled_.load(boxDisabled, source);
    tickDisabled_.load(tickDisabled, source);
    // The box picture alone decides the size; the tick is stretched over the same area.
    adoptPictureSize(box_.size());
}

void CheckBox::onClicked() {
    selected_ = !selected_;
    Widget::onClicked();
    if (onChange_) {
        // The call runs on a copy, so a listener that replaces itself through addEventListener
        // does not destroy the function it is running in.
        auto call = onChange_;
        call(*this, selected_);
    }
}

void CheckBox::draw(Renderer& renderer, const DrawState& state) {
    bool off = !isEnabled();
    Color4 tint(state.color, state.opacity);
    const Picture& box = off && !boxDisabled_.empty() ? boxDisabled_ : box_;
    box.draw(renderer, contentSize(), state.world, tint);
    if (selected_) {
        const Picture& tick = off && !tickDisabled_.empty() ? tickDisabled_ : tick_;
        tick.draw(renderer, contentSize(), state.world, tint);
    }
}

std::string CheckBox::describePicture() const {
    return selected_ ? tick_.name() : box_.name();
}

NodePtr CheckBox::clone() const {
    // The change listener is not among the copied fields, so whoever clones a box adds one to the
    // copy.
    return cloneAs<CheckBox>([this](CheckBox& copy) {
        copy.box_ = box_;
        copy.tick_ = tick_;
        copy.boxDisabled_ = boxDisabled_;
        copy.tickDisabled_ = tickDisabled_;
        copy.selected_ = selected_;
    });
}

}  // namespace engine
