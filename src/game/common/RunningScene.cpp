#include "game/common/RunningScene.h"

#include "engine/base/Engine.h"
#include "engine/scene/Stage.h"
#include "game/common/Tags.h"

namespace running {

namespace {

/// Where a connect confirmation opened from the login prompt sits in it.
constexpr int kLoginInner = 321;

}  // namespace

engine::Node* child(int tag) {
    engine::Scene* scene = engine::Engine::stage().runningScene();
    return scene ? scene->findChild(tag) : nullptr;
}

bool shows(int tag) {
    const engine::Node* node = child(tag);
    return node && node->isVisible();
}

void closeLoginPopup() {
    engine::Node* login = child(Tags::TAG_FB_LOGIN_POPUP);
    if (!login) {
        return;
    }
    if (engine::Node* inner = login->findChild(kLoginInner)) {
        if (engine::Node* confirmation = inner->findChild(Tags::TAG_FB_CONNECT_POPUP)) {
            confirmation->removeFromParent();
            return;
        }
    }
    login->removeFromParent();
}

}  // namespace running
