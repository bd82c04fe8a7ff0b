// The menu bar's ways out: the Back key of the whole map screen, the album's close and the map
// switcher, which leaves for another map or opens the limited city in place.

#include "engine/base/Engine.h"
#include "engine/render/FrameStore.h"
#include "engine/render/TextureStore.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "game/client/VizirClient.h"
#include "game/common/FriendsPanelClosing.h"
#include "game/common/RunningScene.h"
#include "game/core/CityDataManager.h"
#include "game/core/GameSceneManager.h"
#include "game/maps/MenuBarMap.h"
#include "game/maps/MenuUp.h"
#include "game/social/GiftCenter.h"

namespace {

/// A send-gift or request panel is open; it closes itself on Back.
bool giftPanelOnScene() {
    return running::child(Tags::TAG_GIFT_POPUP) || running::child(Tags::TAG_REQUEST_ITEM_POPUP);
}

constexpr const char* kHighRollerSheet = "Highroller_bg/Highroller_bg.plist";
constexpr const char* kVipSheet = "adultmap_bg/adult_bg.plist";
using SceneManager::GameSceneManager;

CityDataManager* cities() {
    return CityDataManager::getInstance();
}

}  // namespace

void MenuUp::buildCascade() {
    auto removeFromBar = [this](int tag) {
        return [this, tag] {
            if (engine::Node* node = findChild(tag)) {
                node->removeFromParent();
            }
        };
    };

    // Over an open player menu: what its entries opened, then the menu itself.
    menuCascade_ = BackCascade({
        {"send-gift panel", [] { return giftPanelOnScene(); }, [] {}},
        {"gift centre", [this] { return giftCentre_->isVisible(); },
         [this] { giftCentre_->setVisible(false); }},
        {"rating popup", [this] { return hasOnBar(Tags::TAG_RATE_US_POPUP); },
         removeFromBar(Tags::TAG_RATE_US_POPUP)},
        {"login popup", [] { return running::child(Tags::TAG_FB_LOGIN_POPUP) != nullptr; },
         running::closeLoginPopup},
        {"album", [this] { return albumIsOpen(albumClosing_); }, [this] { inventoryBackClicked(); }},
        {"player menu", [] { return true; }, [this] { menu_->close(); }},
    });

    backCascade_ = BackCascade({
        {"send-gift panel", [] { return giftPanelOnScene(); }, [] {}},
        {"gift centre", [this] { return giftCentre_->isVisible() && !menu_->isVisible(); },
         [this] {
             barLock().open();
             shade_->setVisible(false);
             giftCentre_->setVisible(false);
         }},
        {"invite screen", [] { return running::child(Tags::TAG_INVITE_FRIENDS) != nullptr; },
         [] { running::child(Tags::TAG_INVITE_FRIENDS)->removeFromParent(); }},
        {"friends panel", [] { return running::shows(Tags::TAG_FRIENDS_PANEL); },
         [this] {
             slideFriendsPanelAway(*running::child(Tags::TAG_FRIENDS_PANEL), [this] {
                 barLock().open();
                 layoutRoot_->child(kFriendsButton).setVisible(true);
                 shade_->setVisible(false);
             });
         }},
        {"power-up shop", [this] { return shop_->isOpen(); }, [this] { shop_->close(); }},
        {"invite panel", [this] { return invitePanel_->isOpen() && !hasOnBar(Tags::TAG_FB_CONNECT_POPUP); },
         [this] { invitePanel_->close(); }},
        {"connect confirmation",
         [this] {
             const engine::Node* popup = findChild(Tags::TAG_FB_CONNECT_POPUP);
             return popup && popup->isVisible();
         },
         removeFromBar(Tags::TAG_FB_CONNECT_POPUP)},
        // Every press while the menu is out first takes the selected map's collections again.
        {"player menu", [this] { return menu_->isVisible(); }, [this] { reloadSelectedMap(); },
         &menuCascade_},
        {"album", [this] { return albumIsOpen(albumClosing_); }, [this] { inventoryBackClicked(); }},
        {"login popup", [] { return running::shows(Tags::TAG_FB_LOGIN_POPUP); },
         [this] {
             // With the limited city shown, its panel keeps the map locked.
             if (cities()->getSelectedMapTag() == map_.style().map) {
                 barLock().open();
             }
             running::closeLoginPopup();
         }},
        {"play panel", [this] { return map_.playPanel().isVisible(); },
         [this] {
             if (cities()->getSelectedMapTag() == CityDataManager::MAP_LIMITED) {
                 const CityDataManager::MAPNAME own = map_.style().map;
                 cities()->loadMapAssetsInfoData(own, CityDataManager::OWNER_SELF);
                 cities()->setSelectedMapTag(own);
                 cities()->setSelectedInvontoryMapTag(own);
             }
             map_.dismissPlayPanel();
         }},
    });
}

void MenuUp::onKeyReleased() {
    backButtonHard();
}

void MenuUp::backButtonHard() {
    if (!backCascade_.press().empty()) {
        return;
    }
    // Nothing open: the key leaves for the day map.
    if (cities()->getSelectedMapTag() == map_.style().map) {
        VizirClient::getInstance()->sceneManager->loadScene(GameSceneManager::VIZIR_MAP, false, 0, 0);
    }
}

void MenuUp::inventoryBackClicked() {
    closeAlbum(albumClosing_);
}

void MenuUp::otherButtonsClick(int tag) {
    if (!buttonclickAble) {
        return;
    }
    switch (tag) {
        case kToDayMap:
        case kToSlotsMap:
            switchMap(tag);
            break;
        case kToHighRollerMap:
            if (!onHighRoller()) {
                switchMap(tag);
            }
            break;
        case kToVipMap:
            if (onHighRoller()) {
                switchMap(tag);
            }
            break;
        case kToLimitedCity: {
            limitedCityData = {};
            cities()->loadCityGamePlayData("limited", limitedCityData);
            const CityDataManager::MAPNAME selected = cities()->getSelectedMapTag();
            if (selected == CityDataManager::MAP_HIGHROLLER || selected == CityDataManager::MAP_VIP) {
                map_.openLimitedCity(limitedCityData);
                buttonclickAble = false;
            }
            break;
        }
        default:
            break;
    }
}

void MenuUp::switchMap(int tag) {
    struct Target {
        int button;
        GameSceneManager::SCENE_STACK scene;
        CityDataManager::MAPNAME map;
    };
    static constexpr Target kTargets[] = {
        {kToDayMap, GameSceneManager::VIZIR_MAP, CityDataManager::MAP_VIZIR},
        {kToSlotsMap, GameSceneManager::SLOTS_MAP, CityDataManager::MAP_SLOTS},
        {kToHighRollerMap, GameSceneManager::HIGH_ROLLER_MAP, CityDataManager::MAP_HIGHROLLER},
        {kToVipMap, GameSceneManager::VIP_MAP, CityDataManager::MAP_VIP},
    };
    for (const Target& target : kTargets) {
        if (target.button != tag) {
            continue;
        }
        engine::FrameStore::shared().removeSheet(kHighRollerSheet);
        if (target.scene != GameSceneManager::VIP_MAP) {
            engine::FrameStore::shared().removeSheet(kVipSheet);
        }
        engine::TextureStore::shared().removeUnused();
        buttonclickAble = false;
        if (target.scene == GameSceneManager::SLOTS_MAP) {
            engine::KeyValueStore::shared().setBool("INNOW", false);
        }
        if (target.scene == GameSceneManager::HIGH_ROLLER_MAP || target.scene == GameSceneManager::VIP_MAP) {
            cities()->loadMapAssetsInfoData(target.map, CityDataManager::OWNER_SELF);
            cities()->setSelectedInvontoryMapTag(target.map);
            cities()->setSelectedMapTag(target.map);
        }
        VizirClient::getInstance()->sceneManager->loadScene(target.scene, false, 0, 0);
        return;
    }
}
