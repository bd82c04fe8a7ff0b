#include "game/common/LoginPopup.h"

#include "game/common/RunningScene.h"
#include "game/common/Tags.h"

namespace loginPopup {

namespace {

/// Where a connect confirmation opened from the login popup sits in it.
constexpr int kInner = 321;

}  // namespace

bool isOpen() {
    return running::child(Tags::TAG_FB_LOGIN_POPUP) != nullptr;
}

void closeTopmost() {
    engine::Node* login = running::child(Tags::TAG_FB_LOGIN_POPUP);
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
