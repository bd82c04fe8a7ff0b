#include "game/popups/PopupParts.h"

#include "engine/base/Engine.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Widget.h"
#include "game/common/PressAnimation.h"
#include "game/common/Tags.h"
#include "game/core/TouchableLayer.h"

namespace popups {

namespace {
constexpr engine::Color4 kShade{18, 6, 42, 176};
}  // namespace

void addShade(engine::Node& popup) {
    popup.addChild(TouchableLayer::createLayer(kShade), -1);
}

bool socialLoginOpen() {
    engine::Scene* scene = engine::Engine::stage().runningScene();
    return scene && scene->findChild(Tags::TAG_FB_LOGIN_POPUP) != nullptr;
}

void onPress(engine::Widget& button, std::function<void()> action) {
    button.addTouchEventListener(
        [action = std::move(action)](engine::Widget& sender, engine::TouchPhase phase) {
            if (phase == engine::TouchPhase::Ended) {
                playPulse(sender, pulses::kPopupButton, action);
            }
        });
}

}  // namespace popups
