/*
 * Animates the percentage of a RadialProgress or a ProgressBar by blending between two values as
 * the action's time share advances. Two helpers find the target's type at run time, so one action
 * serves both classes; for another kind of node they read 0 and write nothing.
 */
#include "engine/ui/ProgressTo.h"

#include "engine/ui/ProgressBar.h"
#include "engine/ui/RadialProgress.h"

namespace engine {

namespace {

float percentOf(Node& node) {
    if (auto* radial = dynamic_cast<RadialProgress*>(&node)) {
        return radial->percentage();
    }
    if (auto* bar = dynamic_cast<ProgressBar*>(&node)) {
        return bar->percent();
    }
    return 0;
}

void setPercentOf(Node& node, float percent) {
    if (auto* radial = dynamic_cast<RadialProgress*>(&node)) {
        radial->setPercentage(percent);
    } else if (auto* bar = dynamic_cast<ProgressBar*>(&node)) {
        bar->setPercent(percent);
    }
}

}  // namespace

ProgressFromTo::ProgressFromTo(float seconds, float from, float to)
    : FiniteAction(seconds), from_(from), to_(to) {}

void ProgressFromTo::update(float t) {
    if (target_) {
        // From 20 to 80, a t of 0.5 sets 50. Results outside 0 to 100 are clamped by the display's
        // own setter.
        setPercentOf(*target_, from_ + (to_ - from_) * t);
    }
}

ActionPtr ProgressFromTo::clone() const {
    return std::make_shared<ProgressFromTo>(duration_, from_, to_);
}

std::shared_ptr<FiniteAction> ProgressFromTo::reverse() const {
    return std::make_shared<ProgressFromTo>(duration_, to_, from_);
}

// The 0 is only a placeholder until start() reads the real value.
ProgressTo::ProgressTo(float seconds, float to) : ProgressFromTo(seconds, 0, to) {}

void ProgressTo::start(Node& target) {
    ProgressFromTo::start(target);
    // Read at each start, so running the action again continues from where the display then
    // stands.
    from_ = percentOf(target);
}

ActionPtr ProgressTo::clone() const {
    return std::make_shared<ProgressTo>(duration_, to_);
}

}  // namespace engine
