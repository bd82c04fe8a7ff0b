// The day map's Back key: what is open over the map closes, top-most first and one thing a press;
// with nothing open, a guest goes back to the title and a player with a social session ends the
// game.

#include "engine/base/Engine.h"
#include "engine/scene/Stage.h"
#include "game/common/FriendsPanelClosing.h"
#include "game/common/RunningScene.h"
#include "game/common/Tags.h"
#include "game/core/FrontScene.h"
#include "game/maps/ScrollMap.h"
#include "game/social/FacebookManager.h"
#include "game/social/GiftCenter.h"

void ScrollMap::buildBackCascade() {
    auto removeFromMap = [this](int tag) {
        return [this, tag] {
            if (engine::Node* node = findChild(tag)) {
                node->removeFromParent();
            }
        };
    };
    auto shownOnMap = [this](int tag) {
        return [this, tag] {
            const engine::Node* node = findChild(tag);
            return node && node->isVisible();
        };
    };

    // Over an open player menu: what its entries opened, then the menu itself.
    menuCascade_ = BackCascade({
        {"send-gift panel", [] { return giftPanelOpen(); }, [] {}},
        {"gift centre", [this] { return giftCentre_->isVisible(); },
         [this] { giftCentre_->setVisible(false); }},
        {"rating popup", [this] { return hasOnMap(Tags::TAG_RATE_US_POPUP); },
         removeFromMap(Tags::TAG_RATE_US_POPUP)},
        {"login popup", [] { return running::child(Tags::TAG_FB_LOGIN_POPUP) != nullptr; },
         running::closeLoginPopup},
        {"album", [this] { return albumIsOpen(albumClosing_); }, [this] { inventoryBackClicked(); }},
        {"connect confirmation", shownOnMap(Tags::TAG_FB_CONNECT_POPUP),
         removeFromMap(Tags::TAG_FB_CONNECT_POPUP)},
        {"player menu", [] { return true; }, [this] { menu_->close(); }},
    });

    backCascade_ = BackCascade({
        {"send-gift panel", [] { return giftPanelOpen(); }, [] {}},
        {"invite panel", [] { return running::child(Tags::TAG_INVITE_FRIENDS) != nullptr; },
         [] { running::child(Tags::TAG_INVITE_FRIENDS)->removeFromParent(); }},
        {"daily spin", [] { return running::child(Tags::TAG_DAILY_SPIN) != nullptr; },
         [this] {
             running::child(Tags::TAG_DAILY_SPIN)->removeFromParent();
             dailySpinClosed();
         }},
        {"gift centre", [this] { return giftCentre_->isVisible() && !menu_->isVisible(); },
         [this] { closeGiftCentre(); }},
        {"daily coins", [this] { return dailyCoinsPanel->isVisible(); }, [this] { closeDailyCoins(false); }},
        {"side panel", [this] { return sidePanel_->isOpen() && !hasOnMap(Tags::TAG_FB_CONNECT_POPUP); },
         [this] { sidePanel_->close(); }},
        {"power-up shop", [this] { return shop_->isOpen(); }, [this] { shop_->close(); }},
        {"friends panel", [] { return running::shows(Tags::TAG_FRIENDS_PANEL); },
         [this] {
             slideFriendsPanelAway(*running::child(Tags::TAG_FRIENDS_PANEL), [this] {
                 unlockMap();
                 dimLayer->setVisible(false);
                 layoutRoot->child(kFriendsButton).setVisible(true);
             });
         }},
        {"play panel", [this] { return playPanel_->isVisible(); },
         [this] { playClicked(PlayPanel::kCloseItem); }},
        {"player menu", [this] { return menu_->isVisible(); }, {}, &menuCascade_},
        {"login popup", [] { return running::shows(Tags::TAG_FB_LOGIN_POPUP); },
         [this] {
             // The lock follows the menu: open when it is in, closed while it is out.
             if (menu_->isOpen()) {
                 lockMap();
             } else {
                 unlockMap();
             }
             running::closeLoginPopup();
         }},
        {"connect confirmation", shownOnMap(Tags::TAG_FB_CONNECT_POPUP),
         removeFromMap(Tags::TAG_FB_CONNECT_POPUP)},
        {"album", [this] { return albumIsOpen(albumClosing_); }, [this] { inventoryBackClicked(); }},
    });
}

void ScrollMap::onKeyReleased() {
    backButtonHard();
}

void ScrollMap::backButtonHard() {
    if (!backCascade_.press().empty()) {
        return;
    }
    if (FacebookManager::isLoggedIntoFacebook()) {
        engine::Engine::stage().end();
    } else {
        engine::Engine::stage().replaceScene(FrontScene::createScene());
    }
}
