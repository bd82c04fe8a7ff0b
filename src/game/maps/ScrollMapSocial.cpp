// The day map's social buttons: the gift centre, the friends panel, the connect and disconnect
// confirmations and the leaderboards.

#include "engine/actions/Actions.h"
#include "engine/base/Engine.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "game/client/VizirClient.h"
#include "game/common/ButtonTaps.h"
#include "game/common/ChromeBackSteps.h"
#include "game/common/PlayerMenu.h"
#include "game/common/RunningScene.h"
#include "game/common/Tags.h"
#include "game/core/GameSceneManager.h"
#include "game/maps/ScrollMap.h"
#include "game/social/FBLogin.h"
#include "game/social/FacebookManager.h"
#include "game/social/Fb_Popups.h"
#include "game/social/FriendTab.h"
#include "game/social/GiftCenter.h"
#include "game/social/LeaderBoardClass.h"

namespace {

constexpr int kFacebookConnect = 1435;
constexpr int kGiftCentreClose = GiftCenter::kCloseButton;

// Can be null, so both callers check the result before adding anything to it.
engine::Scene* runningScene() {
    return engine::Engine::stage().runningScene();
}

}  // namespace

// The gift centre is made once, hidden, and from then on only shown and raised. giftCentre_ must
// be set here before a tap can reach socialButtonClicked, which compares the sender with its close
// button.
void ScrollMap::buildSocial() {
    giftCentre_ = GiftCenter::create();
    giftCentre_->setVisible(false);
    addChild(giftCentre_, 1);
    buttons::onEnded(giftCentre_->closeButton(), [this](engine::Widget& sender) { onButtonClick(sender); });

    auto leaderboard =
        engine::MenuItemSprite::createWithPictures("misc/LEADERBOARD.png", "misc/LEADERBOARD.png", {},
                                                   [this](engine::MenuItem&) { leaderBoardMenuClicked(); });
    leaderboard->setPosition(1070, 222);
    leaderboard->setScale(0.5f);
    // A plain pointer to an item that the menu holds; the tutorial reads it to find this button.
    leaderboardItem_ = leaderboard.get();
    auto menu = engine::Menu::create({leaderboard});
    menu->setPosition(0, 0);
    layoutRoot->addChild(menu);
}

// The result says whether the tap belonged here, not whether it did something: a tap that is
// turned down for now still returns true, and false leaves the sender to the caller.
bool ScrollMap::socialButtonClicked(engine::Node& sender) {
    const bool social = FacebookManager::isLoggedIntoFacebook();
    const bool noPrompt = !running::child(Tags::TAG_FB_LOGIN_POPUP);
    switch (sender.tag()) {
        case kGiftButton:
            if (!buttonclickAble) {
                return true;
            }
            if (social) {
                // The map is locked before the swing starts, and the gift centre opens from the
                // callback handed to the swing.
                lockMap();
                backsteps::swingGiftButton(sender, [this] { openGiftCentre(false); });
            } else if (noPrompt) {
                // Reached only when no login popup stands on the running scene, so repeated taps
                // cannot stack a second one.
                lockMap();
                FBLogin::open(1);
            }
            return true;
        case kFriendsButton:
            // A guest's friends button opens the side panel, which offers to connect.
            if (!buttonclickAble || !social) {
                return true;
            }
            lockMap();
            dimLayer->setVisible(true);
            // The panel is added to the running scene and not to the map, so the search for one
            // already open looks there too.
            if (engine::Scene* scene = runningScene(); scene && !scene->findChild(FriendTab::kTag)) {
                if (auto friends = FriendTab::create()) {
                    scene->addChild(friends, 0);
                }
            }
            sender.setVisible(false);
            return true;
        case kFacebookConnect:
            // The popup is a child of the map, so a second tap finds it by its tag and adds
            // nothing.
            if (!findChild(Fb_Popups::kTag)) {
                addChild(Fb_Popups::initPopUpWithData(true), Tags::Z_FB_CONNECT_POPUP);
            }
            return true;
        case kGiftCentreClose:
            // The tag alone is not enough: the sender must be this gift centre's own close button,
            // and another widget with the same tag gets false.
            if (&sender == &giftCentre_->closeButton()) {
                // While a gift popup is up, the close is ignored but the tap still counts as
                // handled.
                if (!running::child(Tags::TAG_GIFT_POPUP)) {
                    closeGiftCentre();
                }
                return true;
            }
            return false;
        default:
            return false;
    }
}

// ---- The gift centre ----------------------------------------------------------------------------

void ScrollMap::openGiftCentre(bool raise) {
    dimLayer->setVisible(true);
    // The view is set up while still hidden, so its earlier contents are not shown first.
    giftCentre_->initiateGiftCenterView();
    giftCentre_->setVisible(true);
    // The gift button passes false, which gives the order 1 that buildSocial used.
    giftCentre_->setZOrder(raise ? GiftCenter::kOpenZOrder : 1);
}

void ScrollMap::closeGiftCentre() {
    menu_->closeGiftCentre();
}

// ---- The leaderboards ---------------------------------------------------------------------------

void ScrollMap::leaderBoardMenuClicked() {
    if (!buttonclickAble) {
        return;
    }
    lockMap();
    dimLayer->setVisible(true);
    // Set before loading starts, because createLeaderBoard does nothing when it finds the flag
    // down.
    leaderboardOpening_ = true;
    SceneManager::GameSceneManager::getInstance()->leaderBoardGlobalLazyLoadTexture(
        [this] { createLeaderBoard(); }, self());
}

void ScrollMap::createLeaderBoard() {
    // Back may have called the boards off while their pictures loaded.
    if (!leaderboardOpening_) {
        return;
    }
    // Lowered before the boards are added, so a further callback from the same load adds no second
    // set.
    leaderboardOpening_ = false;
    if (engine::Scene* scene = runningScene()) {
        scene->addChild(LeaderBoardClass::createScene(), 0, Tags::TAG_LEADERBOARD);
    }
}
