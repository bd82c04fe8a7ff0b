/*
 * Moves an inner container behind a fixed window and decides, frame by frame, where it stands. A
 * drag writes the position directly and records samples; on release these become a velocity that
 * update() decays, or a glide back into range. Programmed scrolls use the same glide, which takes
 * precedence over the velocity. Changes of position made by scrolling go through movedContent(),
 * which keeps the scroll bar visible and tells the callback. Times are read from clock_, which
 * advances in update(), so that must run for coasting, gliding and bar fading to work.
 */
#include "engine/ui/ScrollView.h"

#include "engine/base/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Stage.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kFlingMinimum = 40;    // points a second below which a release does not coast
constexpr float kFlingMaximum = 4000;  // points a second
constexpr float kCoastDecay = 3.5f;    // per second, inside the range
constexpr float kOverDecay = 18;       // per second, past an end
constexpr float kStopSpeed = 15;       // points a second
constexpr float kSpringSeconds = 0.25f;
constexpr float kVelocityWindow = 0.1f;  // seconds of a drag that its release velocity is read from
constexpr float kBarSeconds = 0.8f;

bool isZero(Vec2 v) {
    return v.x == 0 && v.y == 0;
}

}  // namespace

ScrollView::ScrollView() {
    setAnchorPoint({0, 0});
}

bool ScrollView::init() {
    if (!Widget::init()) {
        return false;
    }
    setTouchEnabled(true);
    inner_ = Node::create();
    addOwnChild(inner_);
    inner_->setContentSize(contentSize());
    scheduleUpdate();
    // The listener holds a weak pointer, so it does not keep the view alive and does nothing once
    // the view is gone.
    std::weak_ptr<Node> weak = weak_from_this();
    addWheelListener({[weak](Vec2 at, Vec2 delta) {
        auto self = std::static_pointer_cast<ScrollView>(weak.lock());
        if (!self || !self->canTakeTouches() || !self->hitTest(at)) {
            return false;
        }
        return self->onWheel(delta);
    }});
    return true;
}

std::shared_ptr<ScrollView> ScrollView::create(Size view, ScrollDirection direction) {
    auto scroll = make<ScrollView>();
    scroll->setContentSize(view);
    scroll->setDirection(direction);
    return scroll;
}

// ---- Range ------------------------------------------------------------------------------------

void ScrollView::onResized() {
    // Until init() has made the container there is nothing to fit.
    if (!inner_) {
        return;
    }
    Size view = contentSize();
    Size in = inner_->contentSize();
    // The content grows to fill a larger view but does not shrink back with a smaller one; the
    // position is then clamped to the new range.
    inner_->setContentSize({std::max(in.width, view.width), std::max(in.height, view.height)});
    inner_->setPosition(clamped(inner_->position()));
}

void ScrollView::setInnerContainerSize(Size size) {
    Size view = contentSize();
    Size old = inner_->contentSize();
    Size now{std::max(size.width, view.width), std::max(size.height, view.height)};
    Vec2 p = inner_->position();
    // How far the content is scrolled down from its top. With a view 100 high, content 300 high
    // and y = -150, this is 50; growing the content to 500 then gives y = -400 + 50 = -350, and
    // the same lines stay at the top.
    float belowTop = p.y - (view.height - old.height);
    inner_->setContentSize(now);
    p.y = (view.height - now.height) + belowTop;
    inner_->setPosition(clamped(p));
}

Vec2 ScrollView::minPosition() const {
    Size view = contentSize();
    Size in = inner_->contentSize();
    // The cap at 0 keeps the lower limit from passing the upper one, which std::clamp in clamped()
    // requires.
    return {std::min(0.0f, view.width - in.width), std::min(0.0f, view.height - in.height)};
}

Vec2 ScrollView::clamped(Vec2 p) const {
    Vec2 lo = minPosition();
    return {std::clamp(p.x, lo.x, 0.0f), std::clamp(p.y, lo.y, 0.0f)};
}

bool ScrollView::outOfRange() const {
    return !(clamped(inner_->position()) == inner_->position());
}

void ScrollView::setInnerContainerPosition(Vec2 p) {
    // A glide or velocity left running would move the content away again at the next update.
    stopScrolling();
    inner_->setPosition(clamped(p));
    movedContent();
}

void ScrollView::jumpToTop() {
    setInnerContainerPosition({inner_->position().x, minPosition().y});
}

void ScrollView::jumpToBottom() {
    setInnerContainerPosition({inner_->position().x, 0});
}

void ScrollView::jumpToLeft() {
    setInnerContainerPosition({0, inner_->position().y});
}

void ScrollView::jumpToRight() {
    setInnerContainerPosition({minPosition().x, inner_->position().y});
}

void ScrollView::jumpToPercentVertical(float percent) {
    float f = std::clamp(percent, 0.0f, 100.0f) / 100;
    // Vertical percentages run against the coordinate: content 400 high in a view of 100 has a
    // minimum of -300, so 25 percent gives -300 * 0.75 = -225.
    setInnerContainerPosition({inner_->position().x, minPosition().y * (1 - f)});
}

void ScrollView::jumpToPercentHorizontal(float percent) {
    float f = std::clamp(percent, 0.0f, 100.0f) / 100;
    setInnerContainerPosition({minPosition().x * f, inner_->position().y});
}

void ScrollView::scrollToTop(float seconds, bool attenuated) {
    scrollTo({inner_->position().x, minPosition().y}, seconds, attenuated);
}

void ScrollView::scrollToBottom(float seconds, bool attenuated) {
    scrollTo({inner_->position().x, 0}, seconds, attenuated);
}

void ScrollView::scrollToPercentVertical(float percent, float seconds, bool attenuated) {
    float f = std::clamp(percent, 0.0f, 100.0f) / 100;
    scrollTo({inner_->position().x, minPosition().y * (1 - f)}, seconds, attenuated);
}

void ScrollView::scrollToPercentHorizontal(float percent, float seconds, bool attenuated) {
    float f = std::clamp(percent, 0.0f, 100.0f) / 100;
    scrollTo({minPosition().x * f, inner_->position().y}, seconds, attenuated);
}

// Fixes the target inside the range as it is now; a size change during the glide does not move the
// target. A duration of zero or less jumps at once, which also keeps update() from dividing by
// zero, and such a jump does not report onScrollSettled().
void ScrollView::scrollTo(Vec2 position, float seconds, bool attenuated) {
    velocity_ = {};
    Vec2 target = clamped(position);
    if (seconds <= 0) {
        glide_.reset();
        inner_->setPosition(target);
        movedContent();
        return;
    }
    glide_ = Glide{inner_->position(), target, 0, seconds, attenuated};
}

void ScrollView::stopScrolling() {
    glide_.reset();
    velocity_ = {};
}

bool ScrollView::isScrolling() const {
    return isDragging() || glide_.has_value() || !isZero(velocity_);
}

void ScrollView::movedContent() {
    barShownUntil_ = clock_ + kBarSeconds;
    if (onScroll_) {
        // Calls a copy, so the callback may replace or clear itself while it runs.
        auto call = onScroll_;
        call(*this);
    }
}

// ---- Dragging ---------------------------------------------------------------------------------

Vec2 ScrollView::along(Vec2 v) const {
    switch (direction_) {
        case ScrollDirection::Vertical:
            return {0, v.y};
        case ScrollDirection::Horizontal:
            return {v.x, 0};
        case ScrollDirection::Both:
            return v;
        case ScrollDirection::None:
            break;
    }
    return {};
}

// Records a possible drag; the content does not move until continueDrag() has seen enough travel.
// The touch itself stops a glide or coast, so a finger catches moving content.
void ScrollView::beginDrag(const Touch& touch, bool viaChild) {
    if (direction_ == ScrollDirection::None) {
        return;
    }
    drag_ = Drag{touch.id, touch.location, touch.location, false, viaChild, Engine::stage().frameCount(), {}};
    drag_->samples.emplace_back(clock_, inner_->position());
    stopScrolling();
}

void ScrollView::dragBy(Vec2 delta) {
    Vec2 lo = minPosition();
    // Handles one axis, splitting a step that crosses an end. From p = -10 with d = 30, the first
    // 10 points reach the end at full pace and the other 20 count half, giving 10. Movement back
    // towards the range is not slowed.
    auto axis = [this](float p, float d, float low) {
        float t = p + d;
        if (!bounce_) {
            return std::clamp(t, low, 0.0f);
        }
        // Past an end the content follows the finger at half its pace.
        if (t > 0 && d > 0) {
            float inside = std::max(0.0f, -p);
            return p + inside + (d - inside) * 0.5f;
        }
        if (t < low && d < 0) {
            float inside = std::max(0.0f, p - low);
            return p - inside + (d + inside) * 0.5f;
        }
        return t;
    };
    Vec2 p = inner_->position();
    inner_->setPosition(axis(p.x, delta.x, lo.x), axis(p.y, delta.y, lo.y));
    movedContent();
}

// Answers true when the touch moved the content as a drag, and false for another finger or one
// still under the threshold.
bool ScrollView::continueDrag(const Touch& touch) {
    if (!drag_ || drag_->id != touch.id) {
        return false;
    }
    if (!drag_->dragging) {
        // Travel is measured from the start and along the scrolling directions, so sideways
        // movement in a vertical view does not begin a drag.
        Vec2 travel = along(touch.location - drag_->start);
        if (travel.length() < kDragThreshold) {
            drag_->last = touch.location;
            return false;
        }
        drag_->dragging = true;
        // Catch up with the finger, so the content stays under it.
        dragBy(travel);
    } else {
        dragBy(along(touch.location - drag_->last));
    }
    drag_->last = touch.location;
    drag_->samples.emplace_back(clock_, inner_->position());
    // Bounds the history in a long drag: the 33rd sample drops the oldest 16 and leaves 17, since
    // the velocity needs just the recent ones.
    if (drag_->samples.size() > 32) {
        drag_->samples.erase(drag_->samples.begin(), drag_->samples.begin() + 16);
    }
    return true;
}

// Averages the speed over the samples within kVelocityWindow of the newest. With samples at 1.00,
// 1.05 and 1.12 seconds, the first is too old, so the last two count, over 0.07 seconds.
Vec2 ScrollView::releaseVelocity() const {
    const auto& s = drag_->samples;
    if (s.size() < 2 || clock_ - s.back().first > kVelocityWindow) {
        return {};  // the finger rested before letting go
    }
    std::size_t first = s.size() - 1;
    while (first > 0 && s.back().first - s[first - 1].first <= kVelocityWindow) {
        --first;
    }
    float dt = s.back().first - s[first].first;
    // Moves handled between two updates carry the same clock time, so the span can be zero.
    if (dt <= 0) {
        return {};
    }
    return (s.back().second - s[first].second) / dt;
}

void ScrollView::endDrag(const Touch& touch) {
    if (!drag_ || drag_->id != touch.id) {
        return;
    }
    bool dragged = drag_->dragging;
    // Must be read before drag_ is reset, because the samples live in it. The reset in turn comes
    // before the hooks, so they see isDragging() as false.
    Vec2 v = releaseVelocity();
    drag_.reset();
    if (dragged) {
        // A touch that never became a drag may still have stopped a spring-back halfway, so the
        // content is sent home here.
        onDragEnded(v);
    } else if (outOfRange()) {
        settle();
    }
}

void ScrollView::onDragEnded(Vec2 velocity) {
    velocity = along(velocity);
    if (inertia_ && velocity.length() > kFlingMinimum) {
        float speed = velocity.length();
        // Scaling the whole vector caps the speed but keeps its direction: 6000 points a second
        // becomes 4000 along the same line.
        velocity_ = speed > kFlingMaximum ? velocity * (kFlingMaximum / speed) : velocity;
        return;
    }
    settle();
}

// When a spring-back is needed, onScrollSettled() waits until update() finishes that glide.
void ScrollView::settle() {
    if (outOfRange()) {
        glide_ = Glide{inner_->position(), clamped(inner_->position()), 0, kSpringSeconds, true};
        return;
    }
    onScrollSettled();
}

void ScrollView::followBegan(const Touch& touch) {
    if (canTakeTouches()) {
        beginDrag(touch, true);
    }
}

bool ScrollView::followMoved(const Touch& touch) {
    return continueDrag(touch) && isDragging();
}

void ScrollView::followEnded(const Touch& touch) {
    endDrag(touch);
}

// The widget's touch ending or being cancelled is treated alike, so the drag can still turn into a
// fling; a cancelled touch of the view's own settles without one.
void ScrollView::followCancelled(const Touch& touch) {
    endDrag(touch);
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    // A touch that a widget inside has passed on already is followed through that widget.
    if (drag_ && drag_->viaChild && drag_->id == touch.id && drag_->start == touch.location &&
        drag_->frame == Engine::stage().frameCount()) {
        return false;
    }
    if (!canTakeTouches() || !hitTest(touch.location)) {
        return false;
    }
    beginDrag(touch, false);
    notifyTouch(TouchPhase::Began);
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    continueDrag(touch);
    notifyTouch(TouchPhase::Moved);
}

void ScrollView::onTouchEnded(const Touch& touch) {
    endDrag(touch);
    notifyTouch(TouchPhase::Ended);
}

void ScrollView::onTouchCancelled(const Touch& touch) {
    if (drag_ && drag_->id == touch.id) {
        drag_.reset();
        settle();
    }
    notifyTouch(TouchPhase::Cancelled);
}

// Steps by kWheelStep without bouncing past the ends. One notch with delta.y = 1 moves a vertical
// view by -60, towards the top.
bool ScrollView::onWheel(Vec2 delta) {
    Vec2 move;
    switch (direction_) {
        case ScrollDirection::Vertical:
            move.y = -delta.y * kWheelStep;
            break;
        case ScrollDirection::Horizontal:
            // A plain wheel turns a sideways list too: down goes right.
            move.x = (delta.x != 0 ? -delta.x : delta.y) * kWheelStep;
            break;
        case ScrollDirection::Both:
            move = Vec2{-delta.x, -delta.y} * kWheelStep;
            break;
        case ScrollDirection::None:
            return false;
    }
    Vec2 before = inner_->position();
    Vec2 after = clamped(before + move);
    // At the end of the range nothing moves, so a running scroll is left alone and the caller
    // hears false.
    if (after == before) {
        return false;
    }
    stopScrolling();
    inner_->setPosition(after);
    movedContent();
    return true;
}

// ---- Frames -----------------------------------------------------------------------------------

void ScrollView::update(float dt) {
    clock_ += dt;
    if (glide_) {
        glide_->elapsed += dt;
        float t = std::min(1.0f, glide_->elapsed / glide_->duration);
        // Cubic ease-out: halfway through the time, k is 1 - 0.5 * 0.5 * 0.5 = 0.875, so most of
        // the way is done early.
        float k = glide_->attenuated ? 1 - std::pow(1 - t, 3.0f) : t;
        inner_->setPosition(glide_->from + (glide_->to - glide_->from) * k);
        movedContent();
        if (t >= 1) {
            // Cleared before the hook, so onScrollSettled() may start a new glide that survives.
            glide_.reset();
            onScrollSettled();
        }
        return;
    }
    if (isDragging() || isZero(velocity_)) {
        return;
    }
    Vec2 p = inner_->position() + velocity_ * dt;
    // Without bounce the axis that hits an end loses its speed, while the other may go on.
    if (!bounce_) {
        Vec2 c = clamped(p);
        if (c.x != p.x) {
            velocity_.x = 0;
        }
        if (c.y != p.y) {
            velocity_.y = 0;
        }
        p = c;
    }
    inner_->setPosition(p);
    movedContent();
    // The exponential makes the decay depend on elapsed time and not on the frame count. After 0.2
    // seconds, 1000 points a second falls to about 497 inside the range, but to about 27 past an
    // end.
    velocity_ = velocity_ * std::exp(-(outOfRange() ? kOverDecay : kCoastDecay) * dt);
    if (velocity_.length() < kStopSpeed) {
        velocity_ = {};
        settle();
    }
}

void ScrollView::drawOverChildren(Renderer& renderer, const DrawState& state) {
    if (!scrollBar_) {
        return;
    }
    // The bar keeps full strength while scrolling and for a while after, then fades over the last
    // 0.3 seconds; with 0.15 left, alpha is 75.
    float left = isScrolling() ? kBarSeconds : barShownUntil_ - clock_;
    if (left <= 0) {
        return;
    }
    auto alpha = static_cast<std::uint8_t>(150 * std::min(1.0f, left / 0.3f));
    Color4 color{42, 20, 99, alpha};
    Size view = contentSize();
    Size in = inner_->contentSize();
    Vec2 p = inner_->position();
    Vec2 lo = minPosition();
    constexpr float kThick = 6;
    constexpr float kInset = 4;
    // Content taller than the view also means lo.y is below zero, so the division further down is
    // sound.
    if (in.height > view.height && direction_ != ScrollDirection::Horizontal) {
        // The bar's length shows the visible share, but is at least 24. A view of 200 over content
        // of 800 gives 50 and a travel of 142; at the top f is 1 and the bar starts at y = 146.
        float length = std::max(24.0f, view.height * view.height / in.height);
        float travel = view.height - length - 2 * kInset;
        float f = std::clamp(p.y / lo.y, 0.0f, 1.0f);
        renderer.fillRect(state.world, {view.width - kThick - kInset, kInset + travel * f, kThick, length},
                          color);
    }
    if (in.width > view.width && direction_ != ScrollDirection::Vertical) {
        float length = std::max(24.0f, view.width * view.width / in.width);
        float travel = view.width - length - 2 * kInset;
        // Here 0 is the left end, so f grows as the content moves left and the bar moves right.
        float f = std::clamp(p.x / lo.x, 0.0f, 1.0f);
        renderer.fillRect(state.world, {kInset + travel * f, kInset, length, kThick}, color);
    }
}

}  // namespace engine
