/*
 * Hangs an action on a button's touch events so that it runs in one chosen phase; both public
 * functions go through the same helper.
 */
#include "game/common/ButtonTaps.h"

#include "engine/ui/Button.h"

namespace buttons {

namespace {

void onPhase(engine::Node& node, engine::TouchPhase wanted, Act act) {
    if (auto* button = dynamic_cast<engine::Button*>(&node)) {
        // The phase and the action are captured by value, because the listener outlives this call.
        button->addTouchEventListener(
            [wanted, act = std::move(act)](engine::Widget& sender, engine::TouchPhase phase) {
                if (phase == wanted) {
                    act(sender);
                }
            });
    }
}

}  // namespace

void onEnded(engine::Node& node, Act act) {
    onPhase(node, engine::TouchPhase::Ended, std::move(act));
}

void onBegan(engine::Node& node, Act act) {
    onPhase(node, engine::TouchPhase::Began, std::move(act));
}

}  // namespace buttons
