// The chrome around the day map's cities: the status strip, the player menu, the power-up shop, the
// map's own buttons, the half-second status tick and the Back key.

#include "engine/base/Engine.h"
#include "engine/scene/Stage.h"
#include "game/common/ConnectingCircle.h"
#include "game/common/Tags.h"
#include "game/core/CityDataManager.h"
#include "game/core/FrontScene.h"
#include "game/maps/ScrollMap.h"
#include "game/social/FacebookManager.h"

#include <functional>
#include <vector>

namespace {

constexpr int kMenuButton = 129;
constexpr int kGiftButton = 201;
constexpr int kSlotsButton = 202;
constexpr int kFriendsButton = 61;
constexpr int kSidePanel = 62;
constexpr int kSidePanelClose = 63;
constexpr int kFacebookBlock = 1431;
constexpr int kFacebookConnect = 1435;
constexpr int kDailyIcon = 65;
constexpr int kDailyBadge = 59;

}  // namespace

void ScrollMap::buildChrome() {
    hud_ = std::make_unique<Hud>(*layoutRoot, kDayMapHud);
    hud_->fillBar();
    // The album that the level badge opens comes with the collections; the shop is here already.
    hud_->makeTappable(mapLock(), nullptr, [this] { shop_->open(); });

    for (int tag : {kGiftButton, kSlotsButton, kFriendsButton}) {
        layoutRoot->child<engine::Button>(tag).addTouchEventListener(
            [this](engine::Widget& sender, engine::TouchPhase phase) {
                if (phase == engine::TouchPhase::Ended) {
                    onButtonClick(sender);
                }
            });
    }
    layoutRoot->child(kSidePanel).setZOrder(1);
    layoutRoot->child(kSidePanel).child(kSidePanelClose);
    layoutRoot->child(kFacebookBlock).child(kFacebookConnect);
    layoutRoot->child(kDailyIcon).setVisible(false);
    layoutRoot->child(kDailyBadge).setVisible(false);

    auto& menuButton = layoutRoot->child<engine::Button>(kMenuButton);
    menu_ = std::make_unique<PlayerMenu>(
        *this, menuButton,
        PlayerMenuHooks{
            .lock = mapLock(),
            .showCover = [this] { dimLayer->setVisible(true); },
            .hideCover = [this] { dimLayer->setVisible(false); },
            .mayClose =
                [this] {
                    return !inventoryClicked && !findChild(Tags::TAG_RATE_US_POPUP) &&
                           !scene()->findChild(Tags::TAG_FB_LOGIN_POPUP);
                },
            .switchesBlocked =
                [this] {
                    return findChild(Tags::TAG_RATE_US_POPUP) || scene()->findChild(Tags::TAG_FB_LOGIN_POPUP);
                },
            .onEntry =
                [this](int entry) {
                    onButtonClick(menu_->root().child(PlayerMenu::kContainer).child(entry));
                },
            .onClosing =
                [this] {
                    const CityDataManager::MAPNAME map = cityData->getSelectedMapTag();
                    cityData->loadMapAssetsInfoData(map, CityDataManager::OWNER_SELF);
                    cityData->setSelectedInvontoryMapTag(map);
                    collectionList.clear();
                    cityData->loadCitiesInventoryInfo(collectionList, CityDataManager::OWNER_SELF);
                },
        });

    shop_ = std::make_unique<PowerShop>(*this, PowerShopStyle{.packs = &kDayMapPacks, .countedKinds = 8},
                                        PowerShopHooks{.lock = mapLock(),
                                                       .showCover = [this] { dimLayer->setVisible(true); },
                                                       .hideCover = [this] { dimLayer->setVisible(false); }});
    addKeyListener({.released = [this](engine::Key) { onKeyReleased(); }});
}

void ScrollMap::popOutMenuLayer() {
    menu_->open();
}

void ScrollMap::onButtonClick(engine::Node& sender) {
    // The slots map, the album and the other side-menu entries arrive with the slots and the
    // collections.
    if (findChild(Tags::TAG_INVENTORY)) {
        return;
    }
    socialButtonClicked(sender);
}

void ScrollMap::checkScrollStatus(float /*dt*/) {
    shop_->wire();
    if (engine::Node* circle = findChild(ConnectingCircle::kTag)) {
        circle->removeFromParent();
    }
    hud_->refresh();
    menu_->refreshPicture();
    shop_->refreshCounts();
    updateArrows();
}

void ScrollMap::onKeyReleased() {
    backButtonHard();
}

void ScrollMap::backButtonHard() {
    // The first thing open, top-most first, closes; with nothing open the key leaves the map.
    struct Step {
        std::function<bool()> isOpen;
        std::function<void()> close;
    };
    const std::vector<Step> cascade{
        {[this] { return socialBackBeforeShop(); }, [] {}},
        {[this] { return shop_->isOpen(); }, [this] { shop_->close(); }},
        {[this] { return socialBackAfterShop(); }, [] {}},
        {[this] { return playPanel_->isVisible(); }, [this] { playClicked(PlayPanel::kCloseItem); }},
        {[this] { return menu_->isVisible() && socialBackWithMenu(); }, [] {}},
        {[this] { return menu_->isVisible(); },
         [this] {
             if (!inventoryClicked && !findChild(Tags::TAG_RATE_US_POPUP) &&
                 !scene()->findChild(Tags::TAG_FB_LOGIN_POPUP)) {
                 menu_->close();
             }
         }},
    };
    for (const Step& step : cascade) {
        if (step.isOpen()) {
            step.close();
            return;
        }
    }
    if (socialBackLast()) {
        return;
    }
    if (FacebookManager::isLoggedIntoFacebook()) {
        engine::Engine::stage().end();
    } else {
        engine::Engine::stage().replaceScene(FrontScene::createScene());
    }
}
