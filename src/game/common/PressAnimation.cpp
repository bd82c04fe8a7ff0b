/*
 * Runs a two-step scaling on a node, with the optional callback as the sequence's last step, so it
 * fires only after both scalings have finished.
 */
#include "game/common/PressAnimation.h"

#include "engine/actions/Actions.h"

engine::Action& playPulse(engine::Node& node, const Pulse& pulse, std::function<void()> then) {
    std::vector<engine::FiniteActionPtr> steps{engine::scaleTo(pulse.downSeconds, pulse.downScale),
                                               engine::scaleTo(pulse.upSeconds, pulse.upScale)};
    if (then) {
        steps.push_back(engine::callFunc(std::move(then)));
    }
    return node.runAction(engine::sequence(std::move(steps)));
}
