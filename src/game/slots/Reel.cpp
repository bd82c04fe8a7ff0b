#include "game/slots/Reel.h"

#include "game/slots/rules/ReelStops.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

using game::slots::turnReel;

namespace {

constexpr int kRowCount = Reel::kRowCount;
constexpr int kSymbolCount = Reel::kSymbolCount;
using Symbol = Reel::Symbol;

/// How far a reel dips as it comes to rest, and for how long.
constexpr float kBounceDepth = 9;
constexpr float kBounceSeconds = 0.16f;
/// Steps before the end at which the symbols still to roll in are arranged out of view.
constexpr int kClearView = 2 * kRowCount;
constexpr int kBringIn = kRowCount;

bool contains(const std::array<Symbol, kRowCount>& rows, Symbol s) {
    return std::find(rows.begin(), rows.end(), s) != rows.end();
}

}  // namespace

void Reel::addKind(engine::LayoutFactory& factory) {
    factory.add("reel", [](engine::LayoutElement&) { return engine::make<Reel>(); });
}

bool Reel::init() {
    window_ = engine::Node::create();
    setStencil(window_);
    return true;
}

void Reel::onContentSizeChanged() {
    window_->setContentSize(contentSize());
    placeWindow();
}

void Reel::placeWindow() {
    // The window stands round the middle row, so that the three rows at rest sit in it with as
    // much room above as below, wherever the layout put the reel's own box.
    const float height = contentSize().height;
    windowBottom_ = stepHeight_ > 0 ? bottomY_ + stepHeight_ - height / 2 : 0;
    window_->setPosition(0, windowBottom_);
}

void Reel::build(std::string_view folder, const ReelStrip& order) {
    for (int i = 0; i < kSymbolCount; ++i) {
        auto& sprite = child<engine::Sprite>(i);
        Symbol symbol = order[static_cast<std::size_t>(i)];
        sprite.setFrameName(std::string(folder) + "/" + std::to_string(symbol) + ".png");
        sprite.setScale(kSymbolScale);
        sprite.setName(std::to_string(symbol));
        bySymbol_[static_cast<std::size_t>(symbol)] = &sprite;
    }
    if (stepHeight_ == 0) {
        // The rows are where the layout put the first two sprites.
        bottomY_ = bySymbol_[static_cast<std::size_t>(order[0])]->position().y;
        stepHeight_ = bySymbol_[static_cast<std::size_t>(order[1])]->position().y - bottomY_;
        placeWindow();
    }
    strip_ = order;
    place();
}

float Reel::rowY(int place) const {
    return bottomY_ + stepHeight_ * static_cast<float>(place);
}

engine::Sprite& Reel::spriteAt(int place) const {
    return spriteOf(strip_[static_cast<std::size_t>(place)]);
}

void Reel::spin(int steps, const ReelStrip& landing, Stopped stopped) {
    landing_ = landing;
    stopped_ = std::move(stopped);
    stepsLeft_ = std::max(1, steps);
    phase_ = 0;
    bounce_ = -1;
    stopping_ = false;
    turning_ = true;
    scheduleUpdate();
}

void Reel::stopEarly() {
    if (turning_) {
        stopping_ = true;
    }
}

void Reel::update(float dt) {
    if (turning_) {
        phase_ += dt / tickInterval;
        while (turning_ && phase_ >= 1) {
            phase_ -= 1;
            stepDone();
        }
    } else if (bounce_ >= 0) {
        bounce_ += dt;
        if (bounce_ >= kBounceSeconds) {
            bounce_ = -1;
            unscheduleUpdate();
        }
    }
    place();
}

void Reel::stepDone() {
    turnReel(strip_);
    --stepsLeft_;
    if (stopping_) {
        rest();
        return;
    }
    if (stepsLeft_ <= 0) {
        // The order the rules settled on; the symbols in view are already the same.
        strip_ = landing_;
        rest();
        return;
    }
    std::array<Symbol, kRowCount> landingRows{landing_[0], landing_[1], landing_[2]};
    if (stepsLeft_ == kClearView) {
        // What rolls in next must not be what comes to rest in view at the end.
        std::array<Symbol, kRowCount> next{};
        int found = 0;
        for (int i = kRowCount; i < kSymbolCount && found < kRowCount; ++i) {
            if (!contains(landingRows, strip_[static_cast<std::size_t>(i)])) {
                next[static_cast<std::size_t>(found++)] = strip_[static_cast<std::size_t>(i)];
            }
        }
        arrangeHidden(kRowCount, next);
    } else if (stepsLeft_ == kBringIn) {
        bool hidden = std::none_of(strip_.begin(), strip_.begin() + kRowCount,
                                   [&](Symbol s) { return contains(landingRows, s); });
        if (hidden) {
            arrangeHidden(kRowCount, landingRows);
        }
    }
}

void Reel::arrangeHidden(int from, const std::array<Symbol, kRowCount>& first) {
    ReelStrip arranged = strip_;
    auto out = arranged.begin() + from;
    out = std::copy(first.begin(), first.end(), out);
    for (int i = from; i < kSymbolCount; ++i) {
        Symbol s = strip_[static_cast<std::size_t>(i)];
        if (!contains(first, s)) {
            *out++ = s;
        }
    }
    strip_ = arranged;
}

void Reel::rest() {
    turning_ = false;
    stopping_ = false;
    phase_ = 0;
    bounce_ = 0;
    place();
    Stopped stopped = std::move(stopped_);
    stopped_ = nullptr;
    if (stopped) {
        stopped(*this);
    }
}

void Reel::place() {
    if (!bySymbol_[0]) {
        return;
    }
    float dip = 0;
    if (bounce_ >= 0 && bounce_ < kBounceSeconds) {
        dip = kBounceDepth * std::sin(std::numbers::pi_v<float> * bounce_ / kBounceSeconds);
    }
    const float bottom = windowBottom_;
    const float top = windowBottom_ + contentSize().height;
    for (int i = 0; i < kSymbolCount; ++i) {
        engine::Sprite& sprite = spriteAt(i);
        const float y = rowY(i) - stepHeight_ * phase_ - dip;
        sprite.setPositionY(y);
        // Those wholly outside the window are not drawn at all.
        sprite.setVisible(y + stepHeight_ / 2 > bottom && y - stepHeight_ / 2 < top);
    }
}
