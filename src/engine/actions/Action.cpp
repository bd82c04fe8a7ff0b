/*
 * Keeps the time of an action: each step adds to the elapsed time and passes the clamped fraction
 * to update(), and start() rewinds it for another run.
 */
#include "engine/actions/Action.h"

#include <algorithm>

namespace engine {

void Action::start(Node& target) {
    target_ = &target;
    retired_ = false;
}

void Action::stop() {
    target_ = nullptr;
}

FiniteAction::FiniteAction(float duration) : duration_(std::max(duration, 0.0f)) {}

void FiniteAction::start(Node& target) {
    Action::start(target);
    elapsed_ = 0;
    started_ = true;
    stepped_ = false;
}

void FiniteAction::step(float dt) {
    elapsed_ += dt;
    stepped_ = true;
    float t = duration_ <= 0 ? 1.0f : std::clamp(elapsed_ / duration_, 0.0f, 1.0f);
    update(t);
}

bool FiniteAction::isDone() const {
    // Without stepped_, an action of zero duration would be done before its first update.
    return stepped_ && elapsed_ >= duration_;
}

std::shared_ptr<FiniteAction> FiniteAction::cloneFinite() const {
    return std::static_pointer_cast<FiniteAction>(clone());
}

void InstantAction::start(Node& target) {
    FiniteAction::start(target);
    executed_ = false;
}

void InstantAction::update(float t) {
    if (!started_ || executed_ || t < 1 || !target_) {
        return;
    }
    // Set before the work, so a callback that leads back here cannot run it twice.
    executed_ = true;
    execute();
}

}  // namespace engine
