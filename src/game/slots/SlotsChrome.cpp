// The chrome around the slots map's cities: the status strip, the player menu and its entries, the
// power-up shop, the guest's side panel, the map switcher with the limited city shown in place,
// and the Back key.

#include "engine/audio/SoundPlayer.h"
#include "engine/base/Engine.h"
#include "engine/render/FrameStore.h"
#include "engine/scene/Stage.h"
#include "game/client/VizirClient.h"
#include "game/common/ChromeBackSteps.h"
#include "game/common/ConnectingCircle.h"
#include "game/common/FriendsPanelClosing.h"
#include "game/common/LoginPopup.h"
#include "game/common/MapSwitch.h"
#include "game/common/RunningScene.h"
#include "game/common/Tags.h"
#include "game/core/CityDataManager.h"
#include "game/core/GameSceneManager.h"
#include "game/core/PlayerProfileManager.h"
#include "game/maps/Inventory.h"
#include "game/maps/ScrollMap.h"
#include "game/slots/Slots.h"
#include "game/social/FacebookManager.h"
#include "game/social/GiftCenter.h"

namespace {

/// The slots map's strip, in "slots/Scene.csb".
const HudLayout kSlotsMapHud{
    .levelBadge = {188, 295},
    .levelText = {188, 295, 296, 297},
    .levelBar = {188, 295, 711},
    .barContainer = {188, 295},
    .raisedAboveBar = {{188, 295, 710}, {188, 295, 296}},
    .coinsText = {188, 189, 190},
    .chipsText = {188, 191, 192},
    .powersBox = {188, 196},
    .powersText = {188, 196, 197},
    .barFillSeconds = 2.0f,
};

constexpr engine::Vec2 kSidePanelIn{98, 320};
constexpr engine::Vec2 kSidePanelOut{-773, 360};
constexpr const char* kStatusPoll = "updateHudData";
constexpr const char* kPrinceSheet = "princeResources/prince_bg.plist";
constexpr const char* kPrincePicture = "princeResources/princeBg.png";

using SceneManager::GameSceneManager;

constexpr MapSwitchButtons kMapSwitch{Slots::kToDayMap, Slots::kToSlotsMap, Slots::kToHighRollerMap,
                                      Slots::kToLimitedCity, Slots::kToVipMap};

}  // namespace

// Hands the same static flag and the same list to the status strip, side panel, player menu and
// shop, so that a panel opened by one of them also shuts out the others.
ScreenLock Slots::mapLock() {
    return ScreenLock{.isOpen = [] { return buttonclickAble; },
                      .close = [this] { lockMap(); },
                      .open = [this] { unlockMap(); }};
}

// Stops city taps through the flag and scrolling through the list itself; either one alone would
// leave the other working. Locks are not counted: after two calls a single unlockMap opens the
// map, so a panel closing over another must not unlock while the other still needs the map shut.
void Slots::lockMap() {
    buttonclickAble = false;
    cityScrollView_->setTouchEnabled(false);
}

void Slots::unlockMap() {
    buttonclickAble = true;
    cityScrollView_->setTouchEnabled(true);
}

// Builds the parts in an order their links allow. Hooks that capture only the map look up shop_,
// menu_ and giftCentre_ when they run, so the strip can name the shop before it exists.
// buildBackCascade, however, dereferences hud_ and takes the gift centre's pointer on the spot, so
// it has to follow them. The poll is scheduled last because it uses the strip, shop and menu
// without checking for null.
void Slots::buildChrome() {
    // The cover is the same dimLayer the play panel uses, a plain on and off with no count of who
    // wants it shown.
    auto showCover = [this] { dimLayer->setVisible(true); };
    auto hideCover = [this] { dimLayer->setVisible(false); };

    hud_ = std::make_unique<Hud>(*layoutRoot, kSlotsMapHud);
    hud_->fillBar();
    hud_->makeTappable(
        mapLock(), [this] { openAlbum(true); }, [this] { shop_->open(); });

    auto route = [this](engine::Node& node) {
        // A node that is not a button is passed over silently and gets no listener.
        if (auto* button = dynamic_cast<engine::Button*>(&node)) {
            button->addTouchEventListener([this](engine::Widget& sender, engine::TouchPhase phase) {
                // Acts on release only; a touch that begins here and is cancelled does nothing.
                if (phase == engine::TouchPhase::Ended) {
                    onButtonClick(sender);
                }
            });
        }
    };
    route(layoutRoot->child(kGiftButton));
    route(layoutRoot->child(kFriendsButton));

    engine::Node& sidePanel = layoutRoot->child(kSidePanel);
    sidePanel.setZOrder(1);
    route(sidePanel.child(kSidePanelClose));
    engine::Node& block = layoutRoot->child(kFacebookBlock);
    block.setZOrder(1);
    sidePanel_ = std::make_unique<GuestSidePanel>(
        SidePanelParts{.friendsSidePanel = &sidePanel,
                       .facebookBlock = &block,
                       .caption = &block.child(kFacebookText),
                       .friendsButton = &layoutRoot->child(kFriendsButton),
                       .in = kSidePanelIn,
                       .out = kSidePanelOut},
        SidePanelHooks{.lock = mapLock(), .showCover = showCover, .hideCover = hideCover});

    mapswitch::wire(*layoutRoot, kMapSwitch, true, [this](int tag) { otherButtonsClick(tag); });

    menu_ = std::make_unique<PlayerMenu>(
        *this, layoutRoot->child<engine::Button>(kMenuButton),
        PlayerMenuHooks{
            .lock = mapLock(),
            .interceptEntry = [this] { return hasOnMap(Tags::TAG_INVENTORY); },
            .showCover = showCover,
            .hideCover = hideCover,
            .entries =
                {
                    .album = PlayerMenuEntries::kAlbumOpen | PlayerMenuEntries::kRatingOpen |
                             PlayerMenuEntries::kLoginOpen | PlayerMenuEntries::kGiftsShown,
                    .facebook = PlayerMenuEntries::kGiftsShown | PlayerMenuEntries::kRatingOpen |
                                PlayerMenuEntries::kLoginOpen,
                    .openAlbum = [this](bool onProfile) { openAlbum(onProfile); },
                    .giftCentre = [this] { return giftCentre_.get(); },
                    .ratingZ = 4,
                    .linkSetting = "privacy_url",
                    .coverUnderLogin = true,
                },
            .onEntry =
                [this](int entry) {
                    // Sends a menu entry through the same handler as the layout's buttons, so the
                    // open-album check and the social buttons come first; onButtonClick gives what
                    // remains back to the menu.
                    onButtonClick(menu_->root().child(PlayerMenu::kContainer).child(entry));
                },
            .onOpening = [] { engine::SoundPlayer::shared().stopAllEffects(); },
            .placeBeforeSlide = false,
            .linkTitle = "Privacy",
        });
    // Falls between the play panel's 2 and the 4 that openAlbum gives the album.
    menu_->root().setZOrder(3);

    shop_ = std::make_unique<PowerShop>(
        *this, PowerShopStyle{.packs = &kSlotsMapPacks, .countedKinds = 8},
        PowerShopHooks{.lock = mapLock(), .showCover = showCover, .hideCover = hideCover});

    buildSocial();
    // Closing the album must also clear ScrollMap's static flag, which would otherwise outlive
    // this map.
    albumClosing_ = AlbumClosing{
        .host = this,
        .albumTags = {Tags::TAG_INVENTORY},
        .afterwards = [] { ScrollMap::inventoryClicked = false; },
    };
    buildBackCascade();
    schedule(
        kStatusPoll, [this](float dt) { updateHudData(dt); }, kStatusInterval);
}

// While the shop has no top panel, a pass builds it and offers the tutorial; once it stands, later
// passes skip both, which keeps the offer from repeating every half second.
void Slots::updateHudData(float) {
    if (!shop_->topPanelBuilt()) {
        shop_->createTopButtonsPannel();
        offerTutorial();
    }
    // A connecting circle left on the map is taken off at the next pass, so it lasts about half a
    // second at most once the poll runs.
    if (findChild(ConnectingCircle::kTag)) {
        removeChildByTag(ConnectingCircle::kTag);
    }
    shop_->refreshCounts();
    hud_->refresh();
    menu_->refreshPicture();
}

void Slots::onButtonClick(engine::Node& sender) {
    // An open album blocks every button routed here, the player menu's entries included.
    if (hasOnMap(Tags::TAG_INVENTORY)) {
        return;
    }
    if (socialButtonClicked(sender)) {
        return;
    }
    if (PlayerMenu::isEntry(sender.tag())) {
        // Tried after the social buttons, so a tag both would accept goes to the social side.
        menu_->entryPressed(sender.tag());
    } else if (sender.tag() == kSidePanelClose && !hasOnMap(Tags::TAG_FB_CONNECT_POPUP) &&
               sidePanel_->isOpen()) {
        sidePanel_->close();
    }
}

void Slots::openAlbum(bool onProfile) {
    // The menu may open no album, and then there is nothing to raise.
    if (auto album = menu_->openAlbum(onProfile)) {
        album->setZOrder(4);
    }
}

void Slots::inventoryBackClicked() {
    closeAlbum(albumClosing_);
}

void Slots::otherButtonsClick(int tag) {
    // The slots map is already showing, so its own button does nothing. The lock check keeps a
    // switch from starting under an open panel or during another switch.
    if (tag == kToSlotsMap || !buttonclickAble) {
        return;
    }
    if (tag == kToLimitedCity) {
        openLimitedCity();
    } else {
        switchMap(tag);
    }
}

void Slots::switchMap(int tag) {
    // Locks only when leaveFor reports success; a refused switch leaves the map usable. After a
    // successful one, further touches are turned away until a new map's init sets the flag again.
    if (mapswitch::leaveFor(kMapSwitch, tag, CityDataManager::MAP_SLOTS,
                            {"slot bg 2/slots_bg_image.plist"})) {
        lockMap();
    }
}

// Shows the limited city in the play panel without leaving the map. The map must be selected and
// its rules loaded before openPanel, because checkVisibility reads both to choose between Play and
// the padlock. closePanel selects the slots map again.
void Slots::openLimitedCity() {
    selectMap(CityDataManager::MAP_LIMITED);
    // Emptied first so that nothing from an earlier opening mixes with the rules loaded next.
    limitedCityData = {};
    cityData->loadCityGamePlayData("limited", limitedCityData);
    engine::FrameStore::shared().addSheet(kPrinceSheet);
    // This value is the mark the panel code tests: it titles the panel "Prince", sends Play to
    // PLAY_VIZIR and makes closePanel restore the slots map.
    slotsCity = "limited";
    profile->setCurrentCityTag(0);
    ScrollMap::cityTag = 0;
    ScrollMap::cityName = "limited";
    openPanel(kPrincePicture);
}

void Slots::selectMap(CityDataManager::MAPNAME map) {
    mapswitch::selectMap(map);
}

void Slots::buildBackCascade() {
    auto removeFromMap = [this](int tag) {
        // Returns a closure that looks the node up only when called, so a popup already gone is no
        // error.
        return [this, tag] {
            if (engine::Node* node = findChild(tag)) {
                node->removeFromParent();
            }
        };
    };
    // Handles Back while the player menu is out, with the album or gift centre possibly over it;
    // the "player menu" step below passes its press on to this cascade.
    menuCascade_ = backsteps::overPlayerMenu({.host = this,
                                              .giftCentre = giftCentre_.get(),
                                              .album = &albumClosing_,
                                              .closeAlbum = [this] { inventoryBackClicked(); },
                                              .closeMenu = [this] { menu_->close(); }});
    backCascade_ = BackCascade({
        backsteps::hudPulse(*hud_),
        {"power-up shop", [this] { return shop_->isOpen(); }, [this] { shop_->close(); }},
        {"side panel",
         [this] { return layoutRoot->child(kFacebookBlock).isVisible() || sidePanel_->isOpen(); },
         [this, removeFromMap] {
             // The connect popup goes first and the side panel stays, so closing both takes two
             // presses.
             if (hasOnMap(Tags::TAG_FB_CONNECT_POPUP)) {
                 removeFromMap(Tags::TAG_FB_CONNECT_POPUP)();
             } else {
                 sidePanel_->close();
             }
         }},
        {"invite panel", [] { return running::child(Tags::TAG_INVITE_FRIENDS) != nullptr; },
         [] { running::child(Tags::TAG_INVITE_FRIENDS)->removeFromParent(); }},
        {"play panel", [this] { return panelOpen_; },
         [this] {
             // panelOpen_ holds until the spin ends, so a Back during the spin still lands on this
             // step. It does nothing then, but it also doesn't leave the map.
             if (!closing_) {
                 closePanel();
             }
         }},
        {"gift centre", [this] { return giftCentre_->isVisible(); }, [this] { closeGiftCentre(); }},
        {"friends panel", [] { return running::shows(Tags::TAG_FRIENDS_PANEL); },
         [this] {
             slideFriendsPanelAway(*running::child(Tags::TAG_FRIENDS_PANEL), [this] {
                 // Passed along as a callback, so the map is unlocked by the panel's closing and
                 // not by the key press itself.
                 unlockMap();
                 dimLayer->setVisible(false);
             });
         }},
        {"player menu", [this] { return menu_->isVisible(); }, [this] { menuCascade_.press(); }},
        {"album", [this] { return albumIsOpen(albumClosing_); }, [this] { inventoryBackClicked(); }},
        {"login popup", [] { return loginPopup::isOpen(); },
         [this] {
             // The cover and the lock are the map's own, so they are undone here beside the
             // popup's closing.
             dimLayer->setVisible(false);
             unlockMap();
             loginPopup::closeTopmost();
         }},
    });
}

void Slots::onKeyReleased() {
    backButtonHard();
}

void Slots::backButtonHard() {
    // A press that found something to close returns that step's name; an empty name means nothing
    // was open, and only then does Back leave for the main map.
    if (!backCascade_.press().empty()) {
        return;
    }
    client->sceneManager->loadScene(GameSceneManager::VIZIR_MAP, false, 0, 0);
}
