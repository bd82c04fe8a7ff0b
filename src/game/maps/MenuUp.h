#pragma once
// The menu bar of the high-roller and VIP maps: the status strip with its level bar, the player
// menu with its settings, the power-up shop, the guest's invite panel, the map switcher and the Back
// key of the whole map screen. It is built into its map (a child of the map's layout root) and
// drives the map under it through the map's lock; it dies with the map.
//
// The strip, the player menu and the shop are the chrome every screen shares; what is this bar's
// own is which packs it sells, when its buttons act and what its entries open.

#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"
#include "game/common/AlbumClosing.h"
#include "game/common/BackCascade.h"
#include "game/common/GuestSidePanel.h"
#include "game/common/Hud.h"
#include "game/common/MapSwitch.h"
#include "game/common/PlayerMenu.h"
#include "game/common/PowerShop.h"
#include "game/common/Tags.h"
#include "game/core/CitiesItems.h"

#include <memory>
#include <string>

class GiftCenter;
class MenuBarMap;

class MenuUp : public engine::Layer {
  public:
    static constexpr int kTag = Tags::TAG_MENU_BAR;
    static constexpr int kShade = 108;
    static constexpr int kMenuButton = 299;
    static constexpr int kSlotsButton = 300;
    static constexpr int kGiftButton = 301;
    static constexpr int kFriendsButton = 319;
    static constexpr int kInvitePanel = 615;
    static constexpr int kInviteClose = 616;
    static constexpr int kConnectNode = 1287;
    /// The album opened from the player menu's album entry.
    static constexpr int kMenuAlbum = 100;

    /// The map switcher's buttons.
    enum SwitchButton : int {
        kToVipMap = 294,
        kToLimitedCity = 295,
        kToHighRollerMap = 296,
        kToSlotsMap = 297,
        kToDayMap = 298,
    };
    static constexpr MapSwitchButtons kMapSwitch{kToDayMap, kToSlotsMap, kToHighRollerMap, kToLimitedCity,
                                                 kToVipMap};

    /// "daymap", "slots", "highroller" or "adult": the map the player is on.
    static std::string mapName;
    /// The bar's buttons take taps; cleared while something the bar or its map opened is open.
    static bool buttonclickAble;
    /// An album that the player menu's album entry opened is on the bar.
    static bool inventoryClicked;

    explicit MenuUp(MenuBarMap& map);
    ~MenuUp() override;
    bool init() override;
    void update(float dt) override;

    void updatePlayerImage(float dt);
    void onButtonClick(engine::Widget& sender);
    /// The map switcher; acts as the touch ends.
    void otherButtonsClick(int tag);
    void onKeyReleased();
    void backButtonHard();
    /// Closes the top-most popup of the album the bar opened, or else the album.
    void inventoryBackClicked();
    /// Gives the map its taps and scrolling back.
    void unlockScreen();

    // ---- The social buttons (MenuUpSocial.cpp) ----
    void buildSocial();
    /// Acts on a social button or side-menu entry; answers whether the tag was one.
    bool socialButtonClicked(engine::Node& sender);
    GiftCenter& giftCenter() { return *giftCentre_; }
    MenuBarMap& map() { return map_; }

    Hud& hud() { return *hud_; }
    PlayerMenu& playerMenu() { return *menu_; }
    /// The player menu is open: from its opening until 0.2 s after it has slid out.
    bool playerMenuOpen() const { return menu_->isOpen(); }
    PowerShop& powerShop() { return *shop_; }
    /// The shop's layer ("top_icons/Scene.csb"), hidden until the power-up box opens it.
    engine::Node& topIcons() { return shop_->root(); }
    GuestSidePanel& invitePanel() { return *invitePanel_; }
    engine::Node& layoutRoot() { return *layoutRoot_; }
    /// What Back would close now, or "" when it would leave the map.
    std::string_view backWouldClose() const { return backCascade_.topmost(); }

  private:
    ScreenLock barLock();
    void buildCascade();
    void openAlbum(int tag, bool onProfile);
    void reloadSelectedMap();
    void switchMap(int tag);
    bool blocked() const;
    bool hasOnBar(int tag) const { return findChild(tag) != nullptr; }
    bool onHighRoller() const { return mapName == "highroller"; }

    MenuBarMap& map_;
    engine::Node* layoutRoot_ = nullptr;
    engine::Node* shade_ = nullptr;
    CitiesItems::CITYDATA limitedCityData;
    std::unique_ptr<Hud> hud_;
    std::unique_ptr<PlayerMenu> menu_;
    std::unique_ptr<PowerShop> shop_;
    std::unique_ptr<GuestSidePanel> invitePanel_;
    AlbumClosing albumClosing_;
    BackCascade backCascade_;
    BackCascade menuCascade_;
    std::shared_ptr<GiftCenter> giftCentre_;
};
