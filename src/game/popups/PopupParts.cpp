#include "game/popups/PopupParts.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Widget.h"
#include "game/core/TouchableLayer.h"

namespace popups {

namespace {
constexpr float kPressSeconds = 0.1f;
constexpr float kPressedScale = 0.8f;
constexpr engine::Color4 kShade{18, 6, 42, 176};
}  // namespace

void addShade(engine::Node& popup) {
    popup.addChild(TouchableLayer::createLayer(kShade), -1);
}

void pressThen(engine::Node& node, std::function<void()> then) {
    node.runAction(
        engine::sequence({engine::scaleTo(kPressSeconds, kPressedScale), engine::scaleTo(kPressSeconds, 1.0f),
                          engine::callFunc(std::move(then))}));
}

void onPress(engine::Widget& button, std::function<void()> action) {
    button.addTouchEventListener(
        [action = std::move(action)](engine::Widget& sender, engine::TouchPhase phase) {
            if (phase == engine::TouchPhase::Ended) {
                pressThen(sender, action);
            }
        });
}

}  // namespace popups
