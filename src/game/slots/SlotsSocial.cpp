// The slots map's social buttons: the gift centre, the friends panel, the connect and disconnect
// confirmations.

#include "engine/actions/Actions.h"
#include "engine/base/Engine.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "game/common/LoginPopup.h"
#include "game/common/PlayerMenu.h"
#include "game/common/RunningScene.h"
#include "game/common/Tags.h"
#include "game/slots/Slots.h"
#include "game/social/FBLogin.h"
#include "game/social/FacebookManager.h"
#include "game/social/Fb_Popups.h"
#include "game/social/FriendTab.h"
#include "game/social/GiftCenter.h"

// The gift centre is made first, since the loop below takes the address of its close button. Both
// buttons share one handler, which acts when the touch ends, not when it begins.
void Slots::buildSocial() {
    giftCentre_ = GiftCenter::create();
    giftCentre_->setVisible(false);
    addChild(giftCentre_, 1);
    for (engine::Node* node :
         {&giftCentre_->closeButton(), &layoutRoot->child(kFacebookBlock).child(kFacebookConnect)}) {
        if (auto* button = dynamic_cast<engine::Button*>(node)) {
            button->addTouchEventListener([this](engine::Widget& sender, engine::TouchPhase phase) {
                if (phase == engine::TouchPhase::Ended) {
                    socialButtonClicked(sender);
                }
            });
        }
    }
}

// Returns whether the sender is one of this handler's buttons, not whether the press did
// something: a press ignored because the map is busy still returns true. For the gift and close
// buttons the tag is not enough, so the node's address is compared too.
bool Slots::socialButtonClicked(engine::Node& sender) {
    const bool social = FacebookManager::isLoggedIntoFacebook();
    switch (sender.tag()) {
        case kGiftButton:
            // Two cases leave here: another node with the same tag returns false, while the real
            // gift button pressed with buttonclickAble off returns true.
            if (&sender != &layoutRoot->child(kGiftButton) || !buttonclickAble) {
                return &sender == &layoutRoot->child(kGiftButton);
            }
            if (social) {
                // The map is locked before the swing starts, and the gift centre opens only after
                // both turns of 0.8 seconds have run.
                lockMap();
                using namespace engine;
                sender.runAction(sequence(
                    {rotateTo(0.8f, 25), rotateTo(0.8f, -15), callFunc([this] { openGiftCentre(); })}));
            } else if (!loginPopup::isOpen()) {
                lockMap();
                FBLogin::open(1);
            }
            return true;
        case kFriendsButton:
            if (!buttonclickAble) {
                return true;
            }
            if (!social) {
                // A guest's side panel offers to connect instead.
                sidePanel_->open();
            } else if (!running::child(FriendTab::kTag)) {
                lockMap();
                dimLayer->setVisible(true);
                if (engine::Scene* scene = engine::Engine::stage().runningScene()) {
                    if (auto friends = FriendTab::create()) {
                        scene->addChild(friends, 0);
                    }
                }
            }
            return true;
        case kFacebookConnect:
            // A popup already on the map is left alone, so repeated presses do not stack a second
            // one.
            if (!hasOnMap(Fb_Popups::kTag)) {
                addChild(Fb_Popups::initPopUpWithData(true), Tags::Z_FB_CONNECT_POPUP);
            }
            return true;
        case GiftCenter::kCloseButton:
            if (&sender != &giftCentre_->closeButton()) {
                return false;
            }
            // While a gift popup is up the press is used up, but the gift centre stays open
            // beneath it.
            if (!running::child(Tags::TAG_GIFT_POPUP)) {
                closeGiftCentre();
            }
            return true;
        default:
            return false;
    }
}

// The view is set up before it is made visible.
void Slots::openGiftCentre() {
    dimLayer->setVisible(true);
    giftCentre_->initiateGiftCenterView();
    giftCentre_->setVisible(true);
    // Over the player menu too, when its mail box opened it.
    giftCentre_->setZOrder(GiftCenter::kOpenZOrder);
}

// Closing is left to the player menu; neither the gift centre nor the dim layer is hidden here.
void Slots::closeGiftCentre() {
    menu_->closeGiftCentre();
}

// With the player menu still open the map must stay locked and dimmed behind it; otherwise both
// are undone.
void Slots::socialPanelClosed() {
    if (menu_->isOpen()) {
        lockMap();
        dimLayer->setVisible(true);
        return;
    }
    dimLayer->setVisible(false);
    unlockMap();
}
