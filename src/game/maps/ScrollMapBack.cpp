// The day map's Back key: what is open over the map closes, top-most first and one thing a press;
// with nothing open, a guest goes back to the title and a player with a social session ends the
// game.

#include "engine/base/Engine.h"
#include "engine/scene/Stage.h"
#include "game/common/ChromeBackSteps.h"
#include "game/common/RunningScene.h"
#include "game/common/Tags.h"
#include "game/core/FrontScene.h"
#include "game/maps/ScrollMap.h"
#include "game/social/FacebookManager.h"
#include "game/social/GiftCenter.h"

void ScrollMap::buildBackCascade() {
    auto closeAlbum = [this] { inventoryBackClicked(); };
    menuCascade_ = backsteps::overPlayerMenu({.host = this,
                                              .giftCentre = giftCentre_.get(),
                                              .album = &albumClosing_,
                                              .closeAlbum = closeAlbum,
                                              .closeMenu = [this] { menu_->close(); }});

    backCascade_ = BackCascade({
        backsteps::giftPanel(),
        backsteps::inviteScreen("invite panel"),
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
        backsteps::friendsPanel([this] {
            unlockMap();
            dimLayer->setVisible(false);
            layoutRoot->child(kFriendsButton).setVisible(true);
        }),
        {"play panel", [this] { return playPanel_->isVisible(); },
         [this] { playClicked(PlayPanel::kCloseItem); }},
        {"player menu", [this] { return menu_->isVisible(); }, {}, &menuCascade_},
        backsteps::loginPopup([this] {
            // The lock follows the menu: open when it is in, closed while it is out.
            if (menu_->isOpen()) {
                lockMap();
            } else {
                unlockMap();
            }
        }),
        backsteps::childOf("connect confirmation", *this, Tags::TAG_FB_CONNECT_POPUP, true),
        backsteps::album(albumClosing_, closeAlbum),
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
