// The menu bar's social buttons: the gift centre, the friends panel, the connect and disconnect
// confirmations.

#include "engine/actions/Actions.h"
#include "engine/base/Engine.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "game/common/ButtonTaps.h"
#include "game/common/ChromeBackSteps.h"
#include "game/common/PlayerMenu.h"
#include "game/common/RunningScene.h"
#include "game/common/Tags.h"
#include "game/maps/MenuBarMap.h"
#include "game/maps/MenuUp.h"
#include "game/social/FBLogin.h"
#include "game/social/FacebookManager.h"
#include "game/social/Fb_Popups.h"
#include "game/social/FriendTab.h"
#include "game/social/GiftCenter.h"

namespace {

constexpr int kConnectButton = 617;

}  // namespace

// Creates the gift centre hidden and sends its close button and the connect button through
// onButtonClick(). Must run before buildCascade(), which takes the centre's pointer.
void MenuUp::buildSocial() {
    giftCentre_ = GiftCenter::create();
    giftCentre_->setVisible(false);
    addChild(giftCentre_, 1);
    for (engine::Node* node :
         {&giftCentre_->closeButton(), &layoutRoot_->child(kConnectNode).child(kConnectButton)}) {
        buttons::onEnded(*node, [this](engine::Widget& sender) { onButtonClick(sender); });
    }
}

// True means the tag was dealt with, even if the tap changed nothing: a guest's tap on the friends
// button returns true and opens no panel.
bool MenuUp::socialButtonClicked(engine::Node& sender) {
    const bool social = FacebookManager::isLoggedIntoFacebook();
    // Captures only `this`, so the swing may run it after this call has returned.
    auto openGiftCentre = [this] {
        shade_->setVisible(true);
        giftCentre_->setVisible(true);
        giftCentre_->initiateGiftCenterView();
        giftCentre_->setZOrder(GiftCenter::kOpenZOrder);
    };
    switch (sender.tag()) {
        case kGiftButton:
            // Compares the node as well as the tag, so another node with the same number is not
            // taken for the gift button.
            if (&sender != &layoutRoot_->child(kGiftButton) || !buttonclickAble) {
                return false;
            }
            if (social) {
                // The lock closes before the swing starts, so no other tap gets in between; the
                // shade follows when the centre opens.
                barLock().close();
                backsteps::swingGiftButton(sender, openGiftCentre);
            } else if (!running::child(Tags::TAG_FB_LOGIN_POPUP)) {
                barLock().close();
                FBLogin::open(1);
            }
            return true;
        case kFriendsButton:
            if (buttonclickAble && social && !running::child(FriendTab::kTag)) {
                barLock().close();
                shade_->setVisible(true);
                if (engine::Scene* scene = engine::Engine::stage().runningScene()) {
                    if (auto friends = FriendTab::create()) {
                        scene->addChild(friends, 0);
                    }
                }
            }
            return true;
        case kConnectButton:
            // Looks on the layout and on the bar, so that a second tap cannot stack another
            // confirmation.
            if (!layoutRoot_->findChild(Fb_Popups::kTag) && !findChild(Fb_Popups::kTag)) {
                addChild(Fb_Popups::initPopUpWithData(true), Tags::Z_FB_CONNECT_POPUP);
            }
            return true;
        case GiftCenter::kCloseButton:
            // While a gift popup is up, the centre's own close button is answered with true but
            // closes nothing; a different node with this tag gets false.
            if (&sender != &giftCentre_->closeButton() || running::child(Tags::TAG_GIFT_POPUP)) {
                return &sender == &giftCentre_->closeButton();
            }
            menu_->closeGiftCentre();
            return true;
        default:
            return false;
    }
}
