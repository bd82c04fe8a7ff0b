/*
 * Shows a modal prompt over the running scene and turns its two buttons into either a confirmation
 * on top of it or its own removal. open is the guarded way in, while buttonClicked decides the way
 * out. As long as the confirmation is attached to root_, both buttons are ignored.
 */
#include "game/social/FBLogin.h"

#include "engine/assets/Layout.h"
#include "engine/base/Engine.h"
#include "engine/render/TextureStore.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "game/common/PressAnimation.h"
#include "game/core/GameSceneManager.h"
#include "game/social/Fb_Popups.h"
#include "game/social/MapInput.h"

namespace {

constexpr const char* kLayout = "fbLogin/Scene.csb";
constexpr int kConfirmationZ = 100;

}  // namespace

std::shared_ptr<FBLogin> FBLogin::create() {
    return engine::make<FBLogin>();
}

bool FBLogin::open(int z) {
    engine::Scene* scene = engine::Engine::stage().runningScene();
    // With no running scene, or with a prompt already there, nothing is added and the caller gets
    // false.
    if (!scene || scene->findChild(kTag)) {
        return false;
    }
    if (auto prompt = create()) {
        scene->addChild(prompt, z, kTag);
        return true;
    }
    return false;
}

FBLogin::~FBLogin() {
    engine::TextureStore::shared().removeUnused();
}

bool FBLogin::init() {
    root_ = &engine::addLayout(*this, kLayout);
    root_->setTag(kRootTag);
    root_->child(kShade).setVisible(true);
    // The prompt is modal: what lies under it takes no touch.
    engine::TouchListener modal;
    modal.swallow = true;
    // Accepting every touch is what lets the listener swallow it.
    modal.began = [](const engine::Touch&) { return true; };
    root_->child(kShade).addTouchListener(std::move(modal));
    engine::Node& panel = root_->child(kPanel);
    for (int tag : {kConnectButton, kCloseButton}) {
        panel.child<engine::Button>(tag).addTouchEventListener(
            [this](engine::Widget& sender, engine::TouchPhase phase) {
                if (phase == engine::TouchPhase::Ended) {
                    buttonClicked(sender);
                }
            });
    }
    return true;
}

void FBLogin::buttonClicked(engine::Node& sender) {
    if (root_->findChild(Fb_Popups::kTag)) {
        return;  // the confirmation is open over the prompt
    }
    if (sender.tag() == kConnectButton) {
        playPulse(sender, pulses::kPopupButton, [this] {
            // Checked again because the pulse takes time: a second press during it passes the
            // check above and could add a second confirmation.
            if (!root_->findChild(Fb_Popups::kTag)) {
                root_->addChild(Fb_Popups::initPopUpWithData(true), kConfirmationZ);
            }
        });
        return;
    }
    // The results scene and the item-earned popup keep their own input.
    const bool ownInput = SceneManager::GameSceneManager::getInstance()->currentScene ==
                              SceneManager::GameSceneManager::GAME_OVER ||
                          MapInput::sceneHas(Tags::TAG_ITEM_EARNED_POPUP);
    // Input is given back only where this prompt is responsible for it, and before the prompt goes
    // away.
    if (!ownInput) {
        MapInput::restoreAfterLoginPrompt();
    }
    // The parent may hold the last reference, so this one keeps the object alive until the method
    // returns.
    engine::NodePtr keep = self();
    removeFromParent();
}
