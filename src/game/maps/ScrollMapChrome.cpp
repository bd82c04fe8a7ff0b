// The chrome around the day map's cities: the status strip, the player menu and its entries, the
// power-up shop, the map's own buttons, the guest's side panel and the map switcher.

#include "engine/actions/Actions.h"
#include "engine/base/Engine.h"
#include "engine/base/Log.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Label.h"
#include "game/client/VizirClient.h"
#include "game/common/ButtonTaps.h"
#include "game/common/MapSwitch.h"
#include "game/common/Tags.h"
#include "game/core/CityDataManager.h"
#include "game/core/GameSceneManager.h"
#include "game/core/PlayerProfileManager.h"
#include "game/maps/ScrollMap.h"
#include "game/social/FacebookManager.h"

#include <string>

namespace {

// Tags of nodes the map's layout already holds; buildChrome looks each one up by number, so a
// change here needs the same change in the layout. The two Facebook tags are searched inside
// kFacebookBlock, not directly under layoutRoot.
constexpr int kMenuButton = 129;
constexpr int kSlotsButton = 202;
constexpr int kFacebookText = 1443;
constexpr int kFacebookConnect = 1435;

// The two places lie 98 - (-773) = 871 apart in x and 40 in y, so the way between them is not
// purely sideways.
constexpr engine::Vec2 kSidePanelIn{98, 320};
constexpr engine::Vec2 kSidePanelOut{-773, 360};

/// The sheets of the day map's city pictures, dropped before another map loads its own.
constexpr int kCitySheets = 7;

using SceneManager::GameSceneManager;

}  // namespace

void ScrollMap::currencyMethod() {
    hud_ = std::make_unique<Hud>(*layoutRoot, kDayMapHud);
    hud_->fillBar();
}

// hud_ has to come first because makeTappable is called on it at once. shop_ and menu_ may follow,
// since the lambdas that use them read the members only when a tap arrives. checkScrollStatus uses
// all three without a null check, so this must run before the status tick does.
void ScrollMap::buildChrome() {
    currencyMethod();
    hud_->makeTappable(
        mapLock(), [this] { openAlbum(true); }, [this] { shop_->open(); });

    auto dispatch = [this](engine::Widget& sender) { onButtonClick(sender); };
    for (int tag : {kGiftButton, kSlotsButton, kFriendsButton}) {
        buttons::onEnded(layoutRoot->child<engine::Button>(tag), dispatch);
    }
    engine::Node& sidePanel = layoutRoot->child(kSidePanel);
    sidePanel.setZOrder(1);
    sidePanel_ = std::make_unique<GuestSidePanel>(
        SidePanelParts{.friendsSidePanel = &sidePanel,
                       .facebookBlock = &layoutRoot->child(kFacebookBlock),
                       .caption = &layoutRoot->child(kFacebookBlock).child(kFacebookText),
                       .friendsButton = &layoutRoot->child(kFriendsButton),
                       .in = kSidePanelIn,
                       .out = kSidePanelOut},
        SidePanelHooks{.lock = mapLock(),
                       .showCover = [this] { dimLayer->setVisible(true); },
                       .hideCover = [this] { dimLayer->setVisible(false); }});
    buttons::onEnded(sidePanel.child<engine::Button>(kSidePanelClose), dispatch);
    buttons::onEnded(layoutRoot->child(kFacebookBlock).child<engine::Button>(kFacebookConnect), dispatch);
    layoutRoot->child(kFacebookBlock).setZOrder(1);

    mapswitch::wire(*layoutRoot, kMapSwitch, true, [this](int tag) { otherButtonsClick(tag); });

    auto& menuButton = layoutRoot->child<engine::Button>(kMenuButton);
    menu_ = std::make_unique<PlayerMenu>(
        *this, menuButton,
        PlayerMenuHooks{
            .lock = mapLock(),
            .interceptEntry = [this] { return hasOnMap(Tags::TAG_INVENTORY); },
            .showCover = [this] { dimLayer->setVisible(true); },
            .hideCover = [this] { dimLayer->setVisible(false); },
            .entries =
                {
                    .openAlbum = [this](bool onProfile) { openAlbum(onProfile); },
                    .giftCentre = [this] { return giftCentre_.get(); },
                    .onMailBox =
                        [this] {
                            using namespace engine;
                            layoutRoot->child(kGiftButton)
                                .runAction(sequence({rotateTo(0.8f, 25), rotateTo(0.8f, -15)}));
                        },
                },
            .onEntry =
                [this](int entry) {
                    // Finds the pressed entry under the menu's container and sends it through
                    // onButtonClick, which hands it back to the menu's entryPressed. The detour
                    // puts entries under the same album check as the map's own buttons.
                    onButtonClick(menu_->root().child(PlayerMenu::kContainer).child(entry));
                },
            .onClosing =
                [this] {
                    // Points the city data back at the player's own collection on the selected map
                    // and fills collectionList afresh. cityTapped turns away any tag not below the
                    // size of that list, so leaving it empty here would make the cities ignore
                    // taps.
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

    // Prepared once and handed to closeAlbum by inventoryBackClicked. The last step brings the
    // inventory's map back to the map selected for play, because the two selections are stored
    // separately.
    albumClosing_ = AlbumClosing{
        .host = this,
        .albumTags = {Tags::TAG_INVENTORY},
        .afterwards =
            [this] {
                inventoryClicked = false;
                cityData->setSelectedInvontoryMapTag(cityData->getSelectedMapTag());
            },
    };
    addKeyListener({.released = [this](engine::Key) { onKeyReleased(); }});
}

bool ScrollMap::hasOnMap(int tag) const {
    return findChild(tag) != nullptr;
}

bool ScrollMap::hasOnScene(int tag) {
    engine::Scene* scene = engine::Engine::stage().runningScene();
    return scene && scene->findChild(tag);
}

void ScrollMap::popOutMenuLayer() {
    menu_->open();
}

void ScrollMap::onButtonClick(engine::Node& sender) {
    // While an album is open over the map, nothing of the chrome under it acts.
    if (hasOnMap(Tags::TAG_INVENTORY)) {
        return;
    }
    // Entries are taken out before the switch, so a new button must not use a tag that
    // PlayerMenu::isEntry accepts.
    if (PlayerMenu::isEntry(sender.tag())) {
        menu_->entryPressed(sender.tag());
        return;
    }
    switch (sender.tag()) {
        case kSlotsButton:
            if (buttonclickAble) {
                client->sceneManager->loadScene(GameSceneManager::SLOTS_MAP, false, 0, 0);
                engine::KeyValueStore::shared().setBool("INNOW", false);
            }
            break;
        case kFriendsButton:
            // Only a guest on an unlocked map gets the side panel. A logged-in player, or a guest
            // tapping under another open panel, goes to socialButtonClicked instead.
            if (buttonclickAble && !FacebookManager::isLoggedIntoFacebook()) {
                sidePanel_->open();
            } else {
                socialButtonClicked(sender);
            }
            break;
        case kSidePanelClose:
            if (!hasOnMap(Tags::TAG_FB_CONNECT_POPUP) && sidePanel_->isOpen()) {
                sidePanel_->close();
            }
            break;
        case kDailyIcon:
            if (buttonclickAble) {
                openDailyCoins();
            }
            break;
        case kDailyCollect:
            // There is no buttonclickAble check here, unlike at the icon: the map is locked while
            // this panel is open, so the check would block the panel's own buttons.
            // closeDailyCoins guards against repeated presses itself.
            closeDailyCoins(true);
            break;
        case kDailyClose:
            closeDailyCoins(false);
            break;
        default:
            // The gift button and the gift centre's close.
            socialButtonClicked(sender);
            break;
    }
}

void ScrollMap::openAlbum(bool onProfile) {
    menu_->openAlbum(onProfile);
}

void ScrollMap::inventoryBackClicked() {
    closeAlbum(albumClosing_);
}

void ScrollMap::otherButtonsClick(int tag) {
    if (!buttonclickAble) {
        // Under an open panel the day map's own button must not take the selection from the
        // city the panel shows: the limited city's Play would seat the player on the day map.
        return;
    }
    if (tag == kToDayMap) {
        mapswitch::selectMap(CityDataManager::MAP_VIZIR);
        return;
    }
    if (tag == kToLimitedCity) {
        openLimitedCity();
    } else {
        switchMap(tag);
    }
}

void ScrollMap::switchMap(int tag) {
    // With kCitySheets at 7 the names run from bg/bg_Items-0.plist to bg/bg_Items-6.plist.
    std::vector<std::string> citySheets;
    for (int i = 0; i < kCitySheets; ++i) {
        citySheets.push_back("bg/bg_Items-" + std::to_string(i) + ".plist");
    }
    // Locks only when leaveFor returns true; otherwise the player stays here and the map must go
    // on taking taps.
    if (mapswitch::leaveFor(kMapSwitch, tag, CityDataManager::MAP_VIZIR, citySheets)) {
        lockMap();
    }
}

// Does for the limited city what cityTapped does for a city on the road, but without an entry in
// collectionList. The map is selected before checkVisibility, which reads the selected map to find
// the level needed, and the rules are loaded before openFor, which needs their card price.
void ScrollMap::openLimitedCity() {
    mapswitch::selectMap(CityDataManager::MAP_LIMITED);
    selectedCityRules = {};
    cityData->loadCityGamePlayData("limited", selectedCityRules);
    dimLayer->setVisible(true);
    // 0 is also Chicago's tag on the day map, so the tag alone does not tell the two cities apart;
    // the selected map does.
    cityTag = 0;
    profile->setCurrentCityTag(0);
    schedule(
        "players", [this](float dt) { updatePlayersInRoom(dt); }, kPlayersInterval);
    playPanel_->openFor("princeResources/princeBg.png", "Prince", selectedCityRules.costPerCard);
    checkVisibility();
    // closePlayPanel compares with this exact name to know that it must select the day map again.
    cityName = "limited";
    lockMap();
}
