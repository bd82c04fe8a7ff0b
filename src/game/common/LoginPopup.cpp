#include "game/common/LoginPopup.h"

#include "engine/base/Engine.h"
#include "engine/scene/Stage.h"
#include "game/common/Tags.h"

namespace loginPopup {

namespace {

/// Where a connect confirmation opened from the login popup sits in it.
constexpr int kInner = 321;

engine::Node* popup() {
    engine::Scene* scene = engine::Engine::stage().runningScene();
    return scene ? scene->findChild(Tags::TAG_FB_LOGIN_POPUP) : nullptr;
}

}  // namespace

bool isOpen() {
    return popup() != nullptr;
}

void closeTopmost() {
    engine::Node* login = popup();
    if (!login) {
        return;
    }
    if (engine::Node* inner = login->findChild(kInner)) {
        if (engine::Node* confirmation = inner->findChild(Tags::TAG_FB_CONNECT_POPUP)) {
            confirmation->removeFromParent();
            return;
        }
    }
    login->removeFromParent();
}

}  // namespace loginPopup
