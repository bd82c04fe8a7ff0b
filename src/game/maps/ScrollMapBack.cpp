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
#include "game/popups/DailySpin.h"
#include "game/social/FacebookManager.h"
#include "game/social/GiftCenter.h"
#include "game/social/LeaderBoardClass.h"

// Entries stand in closing order, and their conditions read the state at each press. Needs the
// layout, hud_ and giftCentre_ in place. The player menu's entry has no action of its own and
// relies on menuCascade_, while the play panel closes through playClicked(), with the tag of the
// panel's close item.
void ScrollMap::buildBackCascade() {
    auto closeAlbum = [this] { inventoryBackClicked(); };
    menuCascade_ = backsteps::overPlayerMenu({.host = this,
                                              .giftCentre = giftCentre_.get(),
                                              .album = &albumClosing_,
                                              .closeAlbum = closeAlbum,
                                              .closeMenu = [this] { menu_->close(); }});

    backCascade_ = BackCascade({
        backsteps::hudPulse(*hud_),
        backsteps::giftPanel(),
        {"marketing picture",
         [this] {
             // A popup that is on the map but hidden does not count, so Back passes on to the next
             // step. The action below looks the popup up again and dereferences it, relying on
             // this check having just passed.
             const engine::Node* popup = findChild(Tags::TAG_MARKETING_POPUP);
             return popup && popup->isVisible();
         },
         [this] { closeMarketingPopup(*findChild(Tags::TAG_MARKETING_POPUP), shownMarketingIndex); }},
        backsteps::sceneChild("invite panel", Tags::TAG_INVITE_FRIENDS),
        {"daily spin", [] { return running::child(Tags::TAG_DAILY_SPIN) != nullptr; },
         [this] {
             engine::Node* spin = running::child(Tags::TAG_DAILY_SPIN);
             // The spin is finished while it is still in the scene, then removed.
             // dailySpinClosed() comes last, so that a lookup by tag no longer finds the spin when
             // it runs; a tutorial step waits for exactly that.
             if (auto* daily = dynamic_cast<DailySpin*>(spin)) {
                 daily->finishSpin();
             }
             spin->removeFromParent();
             dailySpinClosed();
         }},
        {"gift centre", [this] { return giftCentre_->isVisible() && !menu_->isVisible(); },
         [this] { closeGiftCentre(); }},
        backsteps::giftSwing(layoutRoot->child(kGiftButton), [this] { unlockMap(); }),
        {"daily coins", [this] { return dailyCoinsPanel->isVisible(); }, [this] { closeDailyCoins(false); }},
        {"side panel", [this] { return sidePanel_->isOpen() && !hasOnMap(Tags::TAG_FB_CONNECT_POPUP); },
         [this] { sidePanel_->close(); }},
        {"power-up shop", [this] { return shop_->isOpen(); }, [this] { shop_->close(); }},
        backsteps::friendsPanel([this] {
            // Gives back taps and scrolling, lifts the dimming and shows the friends button again;
            // all three are needed to make the map usable as before.
            unlockMap();
            dimLayer->setVisible(false);
            layoutRoot->child(kFriendsButton).setVisible(true);
        }),
        // The leaderboards, and what they show over themselves.
        backsteps::sceneChild("prize popup", Tags::TAG_PRIZE_POPUP),
        {"leaderboards", [this] { return leaderboardOpening_ || running::child(Tags::TAG_LEADERBOARD); },
         [this] {
             // While the pictures are still loading there may be no leaderboard node in the scene.
             // Clearing the flag and unlocking the map is then the whole job, and the return keeps
             // the lookup below from dereferencing null.
             if (leaderboardOpening_) {
                 leaderboardOpening_ = false;
                 unlockMap();
                 dimLayer->setVisible(false);
                 return;
             }
             // The board found closes itself, and the return follows at once, so the loop does not
             // go on over a list of children that close() may have changed. The holding node is
             // removed directly only when it has no board among its children.
             for (const engine::NodePtr& child : running::child(Tags::TAG_LEADERBOARD)->children()) {
                 if (auto* board = dynamic_cast<LeaderBoardClass*>(child.get())) {
                     board->close();
                     return;
                 }
             }
             running::child(Tags::TAG_LEADERBOARD)->removeFromParent();
         }},
        {"play panel", [this] { return playPanel_->isVisible(); },
         [this] { playClicked(PlayPanel::kCloseItem); }},
        {"player menu", [this] { return menu_->isVisible(); }, {}, &menuCascade_},
        backsteps::loginPopup([this] {
            // The lock follows the menu: open when it is in, closed while it is out.
            if (menu_->isOpen()) {
                // With the menu still out, opening the lock here would let taps reach the cities
                // beneath it.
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

// press() answers with the name of the step it ran, so one press either closes something or leaves
// the map, not both. Leaving is reached only on an empty answer.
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
