/*
 * Shows one of two confirmation panels from a shared layout and, on OK, hands the login or logout
 * to the social manager. init() picks the panel and pops it up, a button press plays a short pulse
 * before it acts, and close() shrinks the panel and removes the popup. The closing_ flag, set once
 * by close(), keeps late presses from acting a second time.
 */
#include "game/social/Fb_Popups.h"

#include "engine/actions/Actions.h"
#include "engine/assets/Layout.h"
#include "engine/render/TextureStore.h"
#include "engine/ui/Button.h"
#include "game/common/PressAnimation.h"
#include "game/core/FrontScene.h"
#include "game/social/FacebookManager.h"

namespace {

constexpr const char* kLayout = "FB_popups/Scene.csb";
constexpr float kOpenScale = 0.3f;
constexpr float kShownScale = 1.1f;

}  // namespace

std::shared_ptr<Fb_Popups> Fb_Popups::initPopUpWithData(bool connect) {
    return engine::make<Fb_Popups>(connect);
}

Fb_Popups::~Fb_Popups() {
    engine::TextureStore::shared().removeUnused();
}

bool Fb_Popups::init() {
    setTag(kTag);
    engine::Node& root = engine::addLayout(*this, kLayout);
    // The layout holds both forms, so both are hidden before the chosen one is shown. From here on
    // panel_ is what the buttons, the animations and button() work on.
    root.child(kConnectPanel).setVisible(false);
    root.child(kDisconnectPanel).setVisible(false);
    panel_ = &root.child(connect_ ? kConnectPanel : kDisconnectPanel);
    panel_->setVisible(true);
    for (int tag : {kOkButton, kCancelButton}) {
        panel_->child<engine::Button>(tag).addTouchEventListener(
            [this](engine::Widget& sender, engine::TouchPhase phase) {
                if (phase == engine::TouchPhase::Ended) {
                    buttonClicked(sender);
                }
            });
    }
    using namespace engine;
    // Starts at 0.3 of its size and fully transparent, then grows to 1.1 in 0.3 seconds while it
    // fades in during the first 0.2.
    panel_->setScale(kOpenScale);
    panel_->setOpacity(0);
    panel_->runAction(spawn({fadeIn(0.2f), easeBackInOut(scaleTo(0.3f, kShownScale))}));
    return true;
}

void Fb_Popups::buttonClicked(engine::Node& sender) {
    if (closing_) {
        return;
    }
    const int tag = sender.tag();
    playPulse(sender, pulses::kPopupButton, [this, tag] {
        // Asked again after the pulse: OK and Cancel pressed within the same pulse both pass the
        // first check, and only the one whose pulse ends first may act.
        if (closing_) {
            return;
        }
        if (tag == kCancelButton) {
            close();
        } else if (connect_) {
            FrontScene::logginIntoFacebook = true;
            FacebookManager::getInstance()->onLoginClick(true);
            close();
        } else {
            // The logout starts once the popup is gone: it leads to a new title scene.
            close([] {
                FrontScene::logginIntoFacebook = true;
                FacebookManager::getInstance()->onLoginClick(false);
            });
        }
    });
}

void Fb_Popups::close(std::function<void()> then) {
    using namespace engine;
    closing_ = true;
    panel_->runAction(fadeOut(0.2f));
    panel_->runAction(sequence({easeBackInOut(scaleTo(0.3f, kOpenScale)), callFunc([this, then] {
                                    panel_->setVisible(false);
                                    // Removal may drop the last reference to the popup; this one
                                    // keeps it alive until `then` has run.
                                    NodePtr keep = self();
                                    removeFromParent();
                                    if (then) {
                                        then();
                                    }
                                })}));
}
