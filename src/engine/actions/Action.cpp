#include "engine/actions/Action.h"

#include <algorithm>

namespace engine {

void Action::start(Node& target) {
    target_ = &target;
    retired_ = false;
}

void Action::stop() {}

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
    return stepped_ && elapsed_ >= duration_;
}

}  // namespace engine
