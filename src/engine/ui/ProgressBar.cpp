/*
 * Shows a slice of one picture whose width follows a percentage kept between 0 and 100. draw()
 * turns the percentage and direction into a fractional rectangle and leaves the cutting to
 * Picture::drawPart().
 */
#include "engine/ui/ProgressBar.h"

#include <algorithm>

namespace engine {

ProgressBar::ProgressBar() = default;

std::shared_ptr<ProgressBar> ProgressBar::create(std::string_view picture, float percent,
                                                 PictureSource source) {
    auto bar = make<ProgressBar>();
    bar->loadTexture(picture, source);
    bar->setPercent(percent);
    return bar;
}

void ProgressBar::loadTexture(std::string_view name, PictureSource source) {
    picture_.load(name, source);
    adoptPictureSize(picture_.size());
}

void ProgressBar::setPercent(float percent) {
    percent_ = std::clamp(percent, 0.0f, 100.0f);
}

void ProgressBar::draw(Renderer& renderer, const DrawState& state) {
    float f = percent_ / 100;
    if (f <= 0) {
        return;
    }
    // At 30 percent from the right the part is x 0.7, width 0.3. On a bar 200 wide it lands at 140
    // to 200, because drawPart() keeps the slice in its place rather than stretching it over the
    // bar.
    Rect part = direction_ == BarDirection::LeftToRight ? Rect{0, 0, f, 1} : Rect{1 - f, 0, f, 1};
    picture_.drawPart(renderer, part, contentSize(), state.world, Color4(state.color, state.opacity));
}

NodePtr ProgressBar::clone() const {
    return cloneAs<ProgressBar>([this](ProgressBar& copy) {
        // Assigning the picture directly reuses its loaded frame and, unlike loadTexture(), does
        // not touch the copy's size.
        copy.picture_ = picture_;
        copy.percent_ = percent_;
        copy.direction_ = direction_;
    });
}

}  // namespace engine
