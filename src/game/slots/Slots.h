#pragma once
// The slots map: the ten slot cities in a list that scrolls up and down. A tap on a city opens its
// play panel with the city's picture, the players in its lobby and Play, or a padlock with the
// level the city opens at. Play remembers where the list stood and goes to the city's slot room.
//
// The choice of city outlives the map in the class statics, which the slot room and its machine
// read.

#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/common/AlbumClosing.h"
#include "game/common/BackCascade.h"
#include "game/common/GuestSidePanel.h"
#include "game/common/Hud.h"
#include "game/common/PlayPanel.h"
#include "game/common/PlayerMenu.h"
#include "game/common/PowerShop.h"
#include "game/core/CitiesItems.h"
#include "game/core/CityDataManager.h"
#include "game/popups/TutorialScreen.h"

#include <array>
#include <memory>
#include <string>

class CityDataManager;
class GiftCenter;
class PlayerProfileManager;
class VizirClient;

class Slots : public engine::Layer, public TutorialScreen {
  public:
    static constexpr int kLayoutTag = 112;
    static constexpr int kCityList = 115;
    static constexpr int kDimLayer = 202;
    static constexpr int kChromePanel = 307;
    static constexpr int kChromePanelButton = 309;
    static constexpr int kCloseItem = PlayPanel::kCloseItem;
    static constexpr int kPlayItem = PlayPanel::kPlayItem;
    /// Where the list opens on a first visit: the first city at the top.
    static constexpr float kFirstVisitPosition = -2860;
    static constexpr float kPlayersInterval = 2.0f;
    static constexpr float kStatusInterval = 0.5f;
    // The chrome's buttons in the layout.
    static constexpr int kMenuButton = 201;
    static constexpr int kGiftButton = 463;
    static constexpr int kFriendsButton = 462;
    static constexpr int kSidePanel = 198;
    static constexpr int kSidePanelClose = 199;
    static constexpr int kFacebookBlock = 1445;
    static constexpr int kFacebookText = 1457;
    static constexpr int kFacebookConnect = 1449;
    // The map switcher.
    static constexpr int kToVipMap = 117;
    static constexpr int kToLimitedCity = 118;
    static constexpr int kToHighRollerMap = 119;
    static constexpr int kToSlotsMap = 120;
    static constexpr int kToDayMap = 121;

    static engine::ScenePtr createScene();

    Slots();
    ~Slots() override;
    bool init() override;

    /// The chosen city's icon file ("hearts.png"), or "limited" from the map tabs.
    static std::string slotsCity;
    /// The chosen city's name, which is also the folder of its symbols ("Hearts").
    static std::string slotsImages;
    /// The chosen city's index, 0 to 9.
    static int slotCityTag;
    /// The list's inner position, saved at Play.
    static float slotYScrollPos;
    /// The city buttons take taps: no panel or popup of the map is open.
    static bool buttonclickAble;

    void createButtons();
    void buttonsClicked();
    /// Opens city `tag`'s play panel: what a tap on the city does.
    void cityTapped(int tag, const std::string& iconFile);
    void createPlayPannel();
    /// Spins the play panel open with a picture, filled for the chosen city.
    void openPanel(const std::string& picture);
    /// Fills the open panel: Play or the padlock, with the level the city opens at.
    void checkVisibility();
    void playClicked(int itemTag);
    void updatePlayersInRoom(float dt);
    void onKeyReleased();
    void backButtonHard();

    // ---- The chrome ----
    /// Every half second: the shop's counts and the status strip.
    void updateHudData(float dt);
    void onButtonClick(engine::Node& sender);
    /// The map switcher; acts as the touch begins.
    void otherButtonsClick(int tag);
    /// Closes the album the chrome opened, or the popup on top of it.
    void inventoryBackClicked();
    /// What Back would close now, or "" when it would leave the map.
    std::string_view backWouldClose() const { return backCascade_.topmost(); }
    /// A social panel over the map has closed: the map takes taps again, unless its player menu
    /// is still out.
    void socialPanelClosed();
    GiftCenter& giftCentre() const { return *giftCentre_; }
    PlayerMenu& playerMenu() { return *menu_; }
    PowerShop& powerShop() { return *shop_; }
    Hud& hud() { return *hud_; }

    engine::ScrollView& cityScrollView() const { return *cityScrollView_; }
    engine::Node& layoutRootChild(int tag) const { return layoutRoot->child(tag); }
    PlayPanel& playPanel() const { return *playPanel_; }
    engine::Label* unlockLabel() const { return playPanel_->unlockLabel(); }
    engine::Node& cityButton(int tag) const { return *cityButtons_[static_cast<std::size_t>(tag)]; }
    bool panelOpen() const { return panelOpen_; }

    // ---- The first-run tutorial's step into the first slot city ----
    engine::Node* tutorialControl(TutorialControl control) override;
    bool tutorialPress(TutorialControl control, engine::Node& proxy) override;

  private:
    void closePanel();
    void panelClosed();
    ScreenLock mapLock();
    void lockMap();
    void unlockMap();
    void buildChrome();
    void buildBackCascade();
    void openLimitedCity();
    /// Makes a map the selected one, for play and for the collections shown.
    void selectMap(CityDataManager::MAPNAME map);
    void switchMap(int tag);
    void openAlbum(bool onProfile);
    // ---- The social buttons ----
    void buildSocial();
    /// The gift centre, friends, connect, Facebook and mail-box buttons; false for any other.
    bool socialButtonClicked(engine::Node& sender);
    void openGiftCentre();
    void closeGiftCentre();
    bool hasOnMap(int tag) const { return findChild(tag) != nullptr; }
    /// A second after the map's shop is first wired, the step into the first slot city.
    void offerTutorial();

    VizirClient* client;
    PlayerProfileManager* profile;
    CityDataManager* cityData;

    engine::Node* layoutRoot = nullptr;
    engine::ScrollView* cityScrollView_ = nullptr;
    engine::Node* dimLayer = nullptr;
    std::array<engine::Node*, 10> cityButtons_{};
    std::shared_ptr<PlayPanel> playPanel_;
    bool panelOpen_ = false;
    bool closing_ = false;

    /// The limited city's rules, once the switcher has opened it here.
    CitiesItems::CITYDATA limitedCityData;
    std::unique_ptr<Hud> hud_;
    std::unique_ptr<PlayerMenu> menu_;
    std::unique_ptr<PowerShop> shop_;
    std::unique_ptr<GuestSidePanel> sidePanel_;
    std::shared_ptr<GiftCenter> giftCentre_;
    AlbumClosing albumClosing_;
    BackCascade backCascade_;
    BackCascade menuCascade_;
};
