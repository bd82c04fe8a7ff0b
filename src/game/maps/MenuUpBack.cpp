// The menu bar's ways out: the Back key of the whole map screen, the album's close and the map
// switcher, which leaves for another map or opens the limited city in place.

#include "engine/base/Engine.h"
#include "engine/render/FrameStore.h"
#include "engine/render/TextureStore.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "game/client/VizirClient.h"
#include "game/common/ChromeBackSteps.h"
#include "game/common/RunningScene.h"
#include "game/core/CityDataManager.h"
#include "game/core/GameSceneManager.h"
#include "game/maps/MenuBarMap.h"
#include "game/maps/MenuUp.h"
#include "game/social/GiftCenter.h"

namespace {

constexpr const char* kHighRollerSheet = "Highroller_bg/Highroller_bg.plist";
constexpr const char* kVipSheet = "adultmap_bg/adult_bg.plist";
using SceneManager::GameSceneManager;

CityDataManager* cities() {
    return CityDataManager::getInstance();
}

}  // namespace

// Fills both Back cascades. It dereferences hud_ and layoutRoot_ and hands out giftCentre_ as a
// raw pointer, so it must run after these are set; buildSocial() creates the gift centre.
void MenuUp::buildCascade() {
    auto closeAlbum = [this] { inventoryBackClicked(); };
    // The connect confirmation has a step of its own before the menu's.
    menuCascade_ = backsteps::overPlayerMenu({.host = this,
                                              .giftCentre = giftCentre_.get(),
                                              .album = &albumClosing_,
                                              .closeAlbum = closeAlbum,
                                              .closeMenu = [this] { menu_->close(); },
                                              .connectConfirmation = false});

    // Entries stand in closing order, so what lies on top comes first. The gift centre has its
    // step here just while the player menu is hidden; with the menu out it is left to
    // menuCascade_, which holds the same pointer.
    backCascade_ = BackCascade({
        backsteps::hudPulse(*hud_),
        backsteps::giftPanel(),
        {"gift centre", [this] { return giftCentre_->isVisible() && !menu_->isVisible(); },
         [this] {
             // Undoes the opening in socialButtonClicked(), which closed the lock and then showed
             // the shade and the centre.
             barLock().open();
             shade_->setVisible(false);
             giftCentre_->setVisible(false);
         }},
        backsteps::giftSwing(layoutRoot_->child(kGiftButton), [this] { barLock().open(); }),
        backsteps::sceneChild("invite screen", Tags::TAG_INVITE_FRIENDS),
        backsteps::friendsPanel([this] {
            barLock().open();
            layoutRoot_->child(kFriendsButton).setVisible(true);
            shade_->setVisible(false);
        }),
        {"power-up shop", [this] { return shop_->isOpen(); }, [this] { shop_->close(); }},
        {"invite panel", [this] { return invitePanel_->isOpen() && !hasOnBar(Tags::TAG_FB_CONNECT_POPUP); },
         [this] { invitePanel_->close(); }},
        backsteps::childOf("connect confirmation", *this, Tags::TAG_FB_CONNECT_POPUP, true),
        // Every press while the menu is out first takes the selected map's collections again.
        {"player menu", [this] { return menu_->isVisible(); }, [this] { reloadSelectedMap(); },
         &menuCascade_},
        backsteps::album(albumClosing_, closeAlbum),
        backsteps::loginPopup([this] {
            // With the limited city shown, its panel keeps the map locked.
            if (cities()->getSelectedMapTag() == map_.style().map) {
                barLock().open();
            }
        }),
        {"play panel", [this] { return map_.playPanel().isVisible(); },
         [this] {
             // The limited city opens over this map and leaves MAP_LIMITED selected. The map's own
             // data and both selection tags are put back before the panel goes; otherwise
             // backButtonHard() would find a foreign selection and Back could no longer leave the
             // map.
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

// An empty answer from press() means that no step applied. The key then leaves just when the map's
// own tag is selected; with another selection the press does nothing.
void MenuUp::backButtonHard() {
    if (!backCascade_.press().empty()) {
        return;
    }
    // Nothing open: the key leaves for the day map.
    if (cities()->getSelectedMapTag() == map_.style().map) {
        VizirClient::getInstance()->sceneManager->loadScene(GameSceneManager::VIZIR_MAP, false, 0, 0);
    }
}

// Both cascades receive this method as their closeAlbum, so an album over the menu and one on the
// bar close the same way.
void MenuUp::inventoryBackClicked() {
    closeAlbum(albumClosing_);
}

// Special-map buttons act only towards the other map: with mapName "highroller", kToVipMap
// switches and kToHighRollerMap is ignored; with any other name it is the reverse.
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
            // Starts from an empty record, so that nothing from an earlier opening stays in a
            // field the load does not write.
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

// An unknown tag returns before anything is unloaded. The sheets go before removeUnused(), so that
// textures only they held can go in the same sweep; the VIP sheet stays when the VIP map is the
// target.
void MenuUp::switchMap(int tag) {
    const std::optional<mapswitch::Destination> target = mapswitch::destination(kMapSwitch, tag);
    if (!target) {
        return;
    }
    engine::FrameStore::shared().removeSheet(kHighRollerSheet);
    if (target->scene != GameSceneManager::VIP_MAP) {
        engine::FrameStore::shared().removeSheet(kVipSheet);
    }
    engine::TextureStore::shared().removeUnused();
    // Keeps a second tap from starting another switch while the scene is loading.
    buttonclickAble = false;
    if (target->scene == GameSceneManager::SLOTS_MAP) {
        engine::KeyValueStore::shared().setBool("INNOW", false);
    }
    // The day map and the slots map choose their own collections as they open.
    if (target->map == CityDataManager::MAP_HIGHROLLER || target->map == CityDataManager::MAP_VIP) {
        // Must come before loadScene(), so that the new map finds its selection already made.
        mapswitch::selectMap(target->map);
    }
    VizirClient::getInstance()->sceneManager->loadScene(target->scene, false, 0, 0);
}
