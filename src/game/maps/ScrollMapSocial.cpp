// The day map's social buttons: the gift centre, the friends panel (or, for a guest, the side
// panel that offers to connect), the connect and disconnect confirmations, the leaderboards, and
// their steps of the Back cascade.

#include "engine/actions/Actions.h"
#include "engine/base/Engine.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "game/client/VizirClient.h"
#include "game/common/PlayerMenu.h"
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

constexpr int kGiftButton = 201;
constexpr int kFriendsButton = 61;
constexpr int kSidePanel = 62;
constexpr int kSidePanelClose = 63;
constexpr int kFacebookBlock = 1431;
constexpr int kFacebookText = 1443;
constexpr int kFacebookConnect = 1435;
constexpr int kGiftCentreClose = GiftCenter::kCloseButton;

constexpr engine::Vec2 kSidePanelIn{98, 320};
constexpr engine::Vec2 kSidePanelOut{-773, 360};

engine::Scene* runningScene() {
    return engine::Engine::stage().runningScene();
}

bool sceneHas(int tag) {
    engine::Scene* scene = runningScene();
    return scene && scene->findChild(tag);
}

void wireEnded(engine::Node& node, std::function<void(engine::Node&)> act) {
    if (auto* button = dynamic_cast<engine::Button*>(&node)) {
        button->addTouchEventListener(
            [act = std::move(act)](engine::Widget& sender, engine::TouchPhase phase) {
                if (phase == engine::TouchPhase::Ended) {
                    act(sender);
                }
            });
    }
}

}  // namespace

void ScrollMap::buildSocial() {
    giftCentre_ = GiftCenter::create();
    giftCentre_->setVisible(false);
    addChild(giftCentre_, 1);
    wireEnded(giftCentre_->closeButton(), [this](engine::Node& sender) { onButtonClick(sender); });
    for (engine::Node* button : {&layoutRoot->child(kSidePanel).child(kSidePanelClose),
                                 &layoutRoot->child(kFacebookBlock).child(kFacebookConnect)}) {
        wireEnded(*button, [this](engine::Node& sender) { onButtonClick(sender); });
    }

    auto leaderboard =
        engine::MenuItemSprite::createWithPictures("misc/LEADERBOARD.png", "misc/LEADERBOARD.png", {},
                                                   [this](engine::MenuItem&) { leaderBoardMenuClicked(); });
    leaderboard->setPosition(1070, 222);
    leaderboard->setScale(0.5f);
    auto menu = engine::Menu::create({leaderboard});
    menu->setPosition(0, 0);
    layoutRoot->addChild(menu);
}

bool ScrollMap::socialButtonClicked(engine::Node& sender) {
    const bool social = FacebookManager::isLoggedIntoFacebook();
    const bool noPrompt = !sceneHas(Tags::TAG_FB_LOGIN_POPUP);
    const bool menuOut = menu_->isOpen();
    switch (sender.tag()) {
        case kGiftButton:
            if (!buttonclickAble) {
                return true;
            }
            if (social) {
                lockMap();
                using namespace engine;
                sender.runAction(sequence(
                    {rotateTo(0.8f, 25), rotateTo(0.8f, -15), callFunc([this] { openGiftCentre(false); })}));
            } else if (noPrompt) {
                lockMap();
                FBLogin::open(1);
            }
            return true;
        case kFriendsButton:
            if (!buttonclickAble) {
                return true;
            }
            lockMap();
            dimLayer->setVisible(true);
            if (social) {
                if (engine::Scene* scene = runningScene(); scene && !scene->findChild(FriendTab::kTag)) {
                    if (auto friends = FriendTab::create()) {
                        scene->addChild(friends, 0);
                    }
                }
            } else {
                openSidePanel();
            }
            sender.setVisible(false);
            return true;
        case kSidePanelClose:
            if (!findChild(Fb_Popups::kTag)) {
                closeSidePanel();
            }
            return true;
        case kFacebookConnect:
            if (!findChild(Fb_Popups::kTag)) {
                addChild(Fb_Popups::initPopUpWithData(true), Tags::Z_FB_CONNECT_POPUP);
            }
            return true;
        case PlayerMenu::kFacebook:
            if (buttonclickAble || !menuOut || findChild(Tags::TAG_RATE_US_POPUP) || !noPrompt) {
                return true;
            }
            if (social) {
                if (!findChild(Fb_Popups::kTag)) {
                    addChild(Fb_Popups::initPopUpWithData(false), Tags::Z_FB_CONNECT_POPUP);
                }
            } else {
                lockMap();
                FBLogin::open(1);
            }
            return true;
        case PlayerMenu::kMailBox:
            if (buttonclickAble || !menuOut || findChild(Tags::TAG_RATE_US_POPUP) || !noPrompt) {
                return true;
            }
            {
                using namespace engine;
                layoutRoot->child(kGiftButton).runAction(sequence({rotateTo(0.8f, 25), rotateTo(0.8f, -15)}));
            }
            if (social) {
                lockMap();
                openGiftCentre(true);
            } else {
                FBLogin::open(FBLogin::kZOrder);
            }
            return true;
        case kGiftCentreClose:
            if (&sender == &giftCentre_->closeButton()) {
                if (!sceneHas(Tags::TAG_GIFT_POPUP)) {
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
    giftCentre_->initiateGiftCenterView();
    giftCentre_->setVisible(true);
    giftCentre_->setZOrder(raise ? GiftCenter::kOpenZOrder : 1);
}

void ScrollMap::closeGiftCentre() {
    if (!menu_->isOpen()) {
        unlockMap();
        dimLayer->setVisible(false);
    }
    giftCentre_->setVisible(false);
}

// ---- The side panel of a guest, and the friends panel -------------------------------------------

void ScrollMap::openSidePanel() {
    using namespace engine;
    engine::Node& block = layoutRoot->child(kFacebookBlock);
    layoutRoot->child(kSidePanel).runAction(sequence({moveTo(0.5f, kSidePanelIn), callFunc([&block] {
                                                          block.setOpacity(0);
                                                          block.setCascadeOpacity(true);
                                                          block.setVisible(true);
                                                          if (auto* text =
                                                                  block.findChild<Label>(kFacebookText)) {
                                                              text->setString("Send & Receive");
                                                          }
                                                          block.runAction(fadeIn(0.3f));
                                                      })}));
}

void ScrollMap::closeSidePanel() {
    using namespace engine;
    layoutRoot->child(kSidePanel).runAction(sequence({moveTo(0.5f, kSidePanelOut), callFunc([this] {
                                                          unlockMap();
                                                          layoutRoot->child(kFriendsButton).setVisible(true);
                                                          dimLayer->setVisible(false);
                                                          layoutRoot->child(kFacebookBlock).setVisible(false);
                                                      })}));
}

void ScrollMap::closeFriendsPanel() {
    engine::Scene* scene = runningScene();
    auto* friends = scene ? scene->findChild<FriendTab>(FriendTab::kTag) : nullptr;
    if (!friends) {
        return;
    }
    engine::Node& panel = friends->child(FriendTab::kRoot).child(FriendTab::kPanel);
    using namespace engine;
    panel.child(FriendTab::kClose).runAction(sequence({fadeOut(0.1f), fadeIn(0.1f)}));
    panel.child(FriendTab::kDetails).setVisible(false);
    friends->close();
}

// ---- The leaderboards ---------------------------------------------------------------------------

void ScrollMap::leaderBoardMenuClicked() {
    if (!buttonclickAble) {
        return;
    }
    lockMap();
    dimLayer->setVisible(true);
    SceneManager::GameSceneManager::getInstance()->leaderBoardGlobalLazyLoadTexture(
        [this] { createLeaderBoard(); }, self());
}

void ScrollMap::createLeaderBoard() {
    if (engine::Scene* scene = runningScene()) {
        scene->addChild(LeaderBoardClass::createScene());
    }
}

// ---- Back ---------------------------------------------------------------------------------------

bool ScrollMap::socialBackBeforeShop() {
    engine::Scene* scene = runningScene();
    if (sceneHas(Tags::TAG_GIFT_POPUP) || sceneHas(Tags::TAG_REQUEST_ITEM_POPUP)) {
        return true;  // a send-gift or request panel closes itself on Back
    }
    if (scene && scene->findChild(Tags::TAG_INVITE_FRIENDS)) {
        scene->removeChildByTag(Tags::TAG_INVITE_FRIENDS);
        return true;
    }
    if (giftCentre_->isVisible()) {
        closeGiftCentre();
        return true;
    }
    if (layoutRoot->child(kFacebookBlock).isVisible() && !findChild(Fb_Popups::kTag)) {
        closeSidePanel();
        return true;
    }
    return false;
}

bool ScrollMap::socialBackAfterShop() {
    if (sceneHas(FriendTab::kTag)) {
        if (!sceneHas(Tags::TAG_INVITE_FRIENDS)) {
            closeFriendsPanel();
        }
        return true;
    }
    return false;
}

bool ScrollMap::socialBackWithMenu() {
    engine::Scene* scene = runningScene();
    if (giftCentre_->isVisible()) {
        giftCentre_->setVisible(false);
        return true;
    }
    if (auto* prompt = scene ? scene->findChild(FBLogin::kTag) : nullptr) {
        engine::Node* root = prompt->findChild(FBLogin::kRootTag);
        if (engine::Node* confirmation = root ? root->findChild(Fb_Popups::kTag) : nullptr) {
            confirmation->removeFromParent();
        } else {
            prompt->removeFromParent();
        }
        return true;
    }
    if (engine::Node* confirmation = findChild(Fb_Popups::kTag)) {
        confirmation->removeFromParent();
        return true;
    }
    return false;
}

bool ScrollMap::socialBackLast() {
    engine::Scene* scene = runningScene();
    if (auto* prompt = scene ? scene->findChild(FBLogin::kTag) : nullptr) {
        if (menu_->isOpen()) {
            lockMap();
        } else {
            unlockMap();
        }
        engine::Node* root = prompt->findChild(FBLogin::kRootTag);
        if (engine::Node* confirmation = root ? root->findChild(Fb_Popups::kTag) : nullptr) {
            confirmation->removeFromParent();
        } else {
            prompt->removeFromParent();
        }
        return true;
    }
    if (engine::Node* confirmation = findChild(Fb_Popups::kTag)) {
        confirmation->removeFromParent();
        return true;
    }
    return false;
}
