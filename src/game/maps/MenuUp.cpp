/*
 * Builds the menu bar of a city map and joins its parts: counters, power shop, map switcher,
 * invite panel, player menu and albums. The parts share one lock, handed out by barLock(), which
 * pairs the static buttonclickAble with the map's own screen lock, so opening one part shuts out
 * the rest. inventoryClicked is a second shared flag that keeps the player menu from closing while
 * its album is up. Taps on the plain buttons meet in onButtonClick(), which tells them apart by
 * tag. The map is held by reference and must outlive the bar.
 */
#include "game/maps/MenuUp.h"

#include "engine/assets/Layout.h"
#include "engine/base/Engine.h"
#include "engine/base/Log.h"
#include "engine/render/TextureStore.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "game/common/ButtonTaps.h"
#include "game/core/CityDataManager.h"
#include "game/core/SchedClass.h"
#include "game/maps/Inventory.h"
#include "game/maps/MenuBarMap.h"
#include "game/maps/ScrollMap.h"
#include "game/social/FacebookManager.h"

namespace {

constexpr const char* kLayout = "MenuUP/Scene.csb";
constexpr int kDailyButton = 302;
constexpr int kDailyBadge = 490;
constexpr int kConnectCaption = 1292;
constexpr engine::Vec2 kInviteIn{98, 320};
// The height is the same in both places, so the invite panel slides sideways, between x -615
// outside the left edge and x 98.
constexpr engine::Vec2 kInviteOut{-615, 320};
constexpr const char* kPicturePoll = "picture";

bool onScene(int tag) {
    // Between scenes there may be no running one; that counts as the popup not being there.
    engine::Scene* scene = engine::Engine::stage().runningScene();
    return scene && scene->findChild(tag);
}

}  // namespace

std::string MenuUp::mapName;
bool MenuUp::buttonclickAble = true;
bool MenuUp::inventoryClicked = false;

MenuUp::MenuUp(MenuBarMap& map) : map_(map) {}

MenuUp::~MenuUp() {
    engine::TextureStore::shared().removeUnused();
}

// Returns a fresh set of callbacks for each part, all acting on the same flags. Closing and
// opening each touch the bar and the map together; changing just one would leave the other
// accepting or refusing taps.
ScreenLock MenuUp::barLock() {
    return {.isOpen = [] { return buttonclickAble; },
            .close =
                [this] {
                    buttonclickAble = false;
                    map_.lockScreen();
                },
            .open =
                [this] {
                    buttonclickAble = true;
                    unlockScreen();
                }};
}

void MenuUp::unlockScreen() {
    map_.unlockScreen();
}

bool MenuUp::init() {
    setTag(kTag);
    if (auto watchdog = engine::make<SchedClass>()) {
        addChild(watchdog);
    }
    // The flag is static and outlives a map. The slots button lowers it just before switching
    // maps, so without this reset the next bar would start with its buttons dead.
    buttonclickAble = true;
    engine::log::debug("menu bar on {}", mapName);
    layoutRoot_ = &engine::addLayout(*this, kLayout);
    shade_ = &layoutRoot_->child(kShade);
    auto showShade = [this] { shade_->setVisible(true); };
    auto hideShade = [this] { shade_->setVisible(false); };

    hud_ = std::make_unique<Hud>(*layoutRoot_, kMenuBarHud);
    hud_->fillBar();
    // shop_ is still empty here. The lambda looks it up at tap time, so wiring the counters first
    // is fine as long as the shop exists before a tap arrives.
    hud_->makeTappable(
        barLock(), [this] { openAlbum(Tags::TAG_INVENTORY, true); }, [this] { shop_->open(); });

    auto route = [this](engine::Node& node) {
        buttons::onEnded(node, [this](engine::Widget& sender) { onButtonClick(sender); });
    };
    route(layoutRoot_->child(kGiftButton));
    route(layoutRoot_->child(kSlotsButton));

    // The shop, the invite panel and the player menu take the same lock and the same shade
    // callbacks, so whichever opens covers the bar in the same way.
    shop_ = std::make_unique<PowerShop>(
        *this, PowerShopStyle{.packs = &kMenuBarPacks, .countedKinds = 7},
        PowerShopHooks{.lock = barLock(), .showCover = showShade, .hideCover = hideShade});

    mapswitch::wire(*layoutRoot_, kMapSwitch, false, [this](int tag) { otherButtonsClick(tag); });

    route(layoutRoot_->child(kFriendsButton));
    engine::Node& invite = layoutRoot_->child(kInvitePanel);
    invite.setZOrder(1);
    route(invite.child(kInviteClose));
    engine::Node& connect = layoutRoot_->child(kConnectNode);
    connect.setZOrder(1);
    invitePanel_ = std::make_unique<GuestSidePanel>(
        SidePanelParts{.friendsSidePanel = &invite,
                       .facebookBlock = &connect,
                       .caption = &connect.child(kConnectCaption),
                       .friendsButton = &layoutRoot_->child(kFriendsButton),
                       .in = kInviteIn,
                       .out = kInviteOut,
                       .hideBlockAtOnce = true},
        SidePanelHooks{.lock = barLock(), .showCover = showShade, .hideCover = hideShade});

    // The menu's hooks read the bar's state when they are called, not now; the gift centre, for
    // instance, is fetched through its pointer each time it is asked for.
    menu_ = std::make_unique<PlayerMenu>(
        *this, layoutRoot_->child<engine::Button>(kMenuButton),
        PlayerMenuHooks{
            .lock = barLock(),
            .actOnTouchBegan = true,
            // While the profile album is open, a touch on the menu only forgets the menu's album.
            .interceptEntry =
                [this] {
                    if (!hasOnBar(Tags::TAG_INVENTORY)) {
                        return false;
                    }
                    inventoryClicked = false;
                    return true;
                },
            .onCloseButton = [this] { reloadSelectedMap(); },
            .showCover = showShade,
            .hideCover = hideShade,
            .mayClose = [this] { return !inventoryClicked && !blocked(); },
            .switchesBlocked =
                [this] { return hasOnBar(Tags::TAG_RATE_US_POPUP) || onScene(Tags::TAG_FB_LOGIN_POPUP); },
            .entries =
                {
                    .album = PlayerMenuEntries::kRatingOpen | PlayerMenuEntries::kLoginOpen,
                    .rating = PlayerMenuEntries::kAlbumOpen | PlayerMenuEntries::kLoginOpen,
                    .openAlbum =
                        [this](bool onProfile) {
                            openAlbum(onProfile ? Tags::TAG_INVENTORY : kMenuAlbum, onProfile);
                        },
                    .giftCentre = [this] { return giftCentre_.get(); },
                    .linkSetting = "privacy_url",
                },
            .placeBeforeSlide = false,
            .linkTitle = "Privacy",
        });
    // Tries twice a second until the player's picture is shown; updatePlayerImage() then ends the
    // poll itself.
    schedule(
        kPicturePoll, [this](float dt) { updatePlayerImage(dt); }, 0.5f);

    layoutRoot_->child(kDailyBadge).setVisible(false);
    layoutRoot_->child(kDailyButton).setVisible(false);

    // Covers both album tags, the menu's and the profile's. Whichever closes this way,
    // inventoryClicked has to fall, or mayClose above would keep refusing to close the menu.
    albumClosing_ = AlbumClosing{
        .host = this,
        .albumTags = {kMenuAlbum, Tags::TAG_INVENTORY},
        .afterwards = [] { inventoryClicked = false; },
    };
    buildSocial();
    buildCascade();

    // Started only now, because update() uses shop_ and hud_ without a null check.
    scheduleUpdate();
    addKeyListener({.released = [this](engine::Key) { onKeyReleased(); }});
    return true;
}

void MenuUp::update(float /*dt*/) {
    shop_->createTopButtonsPannel();
    shop_->refreshCounts();
    hud_->refresh();
}

void MenuUp::updatePlayerImage(float /*dt*/) {
    menu_->refreshPicture();
    if (menu_->pictureShown()) {
        unschedule(kPicturePoll);
    }
}

// The two popups hang in different places: the rating popup is looked for on the bar, the sign-in
// popup on the running scene.
bool MenuUp::blocked() const {
    return hasOnBar(Tags::TAG_RATE_US_POPUP) || onScene(Tags::TAG_FB_LOGIN_POPUP);
}

// Selects the map that is already selected, to bring it back after the invite panel or the player
// menu has been closed.
void MenuUp::reloadSelectedMap() {
    mapswitch::selectMap(CityDataManager::getInstance()->getSelectedMapTag());
}

// The profile album and the menu's album differ in bookkeeping: the menu's album is retagged
// kMenuAlbum and raises inventoryClicked, while the profile album does neither. Both lower
// buttonclickAble.
void MenuUp::openAlbum(int tag, bool onProfile) {
    auto album = menu_->openAlbum(onProfile, [this, tag] {
        if (tag == kMenuAlbum) {
            inventoryClicked = false;
        }
        if (engine::ScrollView* list = map_.cityScrollView()) {
            list->setScrollBarEnabled(false);
        }
    });
    // When no album comes back, neither flag is changed, so the bar stays usable.
    if (!album) {
        return;
    }
    if (tag == kMenuAlbum) {
        album->setTag(kMenuAlbum);
        inventoryClicked = true;
    }
    buttonclickAble = false;
}

void MenuUp::onButtonClick(engine::Widget& sender) {
    switch (sender.tag()) {
        case kSlotsButton:
            if (buttonclickAble) {
                // Both locks fall before the switch, so a second tap on the button or a tap on a
                // city cannot start another change while this one is under way.
                buttonclickAble = false;
                map_.cityTapEnabled = false;
                switchMap(kToSlotsMap);
            }
            break;
        case kFriendsButton:
            // A guest gets the invite panel when the bar is open. A signed-in player, or a tap
            // while the bar is locked, goes to the social handler instead.
            if (buttonclickAble && !FacebookManager::isLoggedIntoFacebook()) {
                invitePanel_->open();
            } else {
                socialButtonClicked(sender);
            }
            break;
        case kInviteClose:
            // The panel stays while the connect popup is over it, and a tap when it is not open
            // does nothing, so the map is not reloaded needlessly.
            if (!hasOnBar(Tags::TAG_FB_CONNECT_POPUP) && invitePanel_->isOpen()) {
                invitePanel_->close();
                reloadSelectedMap();
            }
            break;
        default:
            // The gift button, the connect button and the gift centre's close.
            socialButtonClicked(sender);
            break;
    }
}
