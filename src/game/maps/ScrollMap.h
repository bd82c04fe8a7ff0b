#pragma once
// The day map: the home screen and the start of every bingo round. A long picture of a road past 28
// cities scrolls under the status strip; tapping a city opens its play panel, and Play there asks
// the server for a room and moves to the bingo room. Around the cities sit the shared chrome (the
// status strip, the player menu, the power-up shop), the map switcher and the map's own offers: the
// daily coins, the daily spin, the rewards of shared links and the server's marketing pictures.
//
// A new map is built for every visit; the choice of city and the list's position outlive it in the
// class statics.

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/common/AlbumClosing.h"
#include "game/common/BackCascade.h"
#include "game/common/GuestSidePanel.h"
#include "game/common/Hud.h"
#include "game/common/MapSwitch.h"
#include "game/common/PlayPanel.h"
#include "game/common/PlayerMenu.h"
#include "game/common/PowerShop.h"
#include "game/core/CitiesItems.h"
#include "game/popups/TutorialScreen.h"

#include <memory>
#include <string>
#include <vector>

namespace tutorial {
struct Offer;
}

class CityDataManager;
class GiftCenter;
class PlayerProfileManager;
class VizirClient;

class ScrollMap : public engine::Layer, public TutorialScreen {
  public:
    /// Where the list opens when no city was chosen yet, or the first: the top of the map.
    static constexpr float kTopPosition = -4910;
    static constexpr float kPlayersInterval = 2.0f;
    static constexpr float kStatusInterval = 0.5f;

    // Layout children that other screens and the tests reach.
    static constexpr int kDailyIcon = 65;
    static constexpr int kDailyCoinsPanel = 68;
    static constexpr int kDailyCollect = 72;
    static constexpr int kDailyClose = 74;
    static constexpr int kDailyCoinsText = 76;
    static constexpr int kDailyChipsText = 71;
    static constexpr int kFriendsButton = 61;
    static constexpr int kGiftButton = 201;
    static constexpr int kSidePanel = 62;
    static constexpr int kSidePanelClose = 63;
    static constexpr int kFacebookBlock = 1431;

    /// The map switcher's buttons.
    enum SwitchButton : int {
        kToDayMap = 701,
        kToSlotsMap = 702,
        kToHighRollerMap = 703,
        kToLimitedCity = 704,
        kToVipMap = 705,
    };
    static constexpr MapSwitchButtons kMapSwitch{kToDayMap, kToSlotsMap, kToHighRollerMap, kToLimitedCity,
                                                 kToVipMap};

    static engine::ScenePtr createScene();

    ScrollMap();
    ~ScrollMap() override;
    bool init() override;

    /// The chosen city, an index into the player's collections of the selected map.
    static int cityTag;
    /// The chosen city's name, or "vip", "highroller", "limited" on the special maps.
    static std::string cityName;
    /// The list's inner position, saved when Play is pressed on the day map.
    static float yScrollPos;
    /// The city buttons take taps; cleared while a panel or popup of the map is open.
    static bool buttonclickAble;
    /// A collections album is open over a map or the room.
    static bool inventoryClicked;

    // ---- The city list ----
    void createButtons();
    void buttonsTouched();
    /// A tap on city `tag` passed the tap rule.
    void cityTapped(int tag);

    // ---- The play panel and the room entry ----
    void createPlayPannel();
    void checkVisibility();
    void playClicked(int senderTag);
    void updatePlayersInRoom(float dt);
    void checkGameLoading(float dt);

    // ---- The chrome ----
    void onButtonClick(engine::Node& sender);
    /// The map switcher; acts as the touch begins.
    void otherButtonsClick(int tag);
    void popOutMenuLayer();
    void onKeyReleased();
    void backButtonHard();
    /// Closes the album the chrome opened, or the popup on top of it.
    void inventoryBackClicked();

    // ---- Timers and offers ----
    void checkScrollStatus(float dt);
    /// Wires the power-up shop's buttons; only the first call does anything.
    void createTopButtonsPannel() { shop_->createTopButtonsPannel(); }
    void createdailyCoinPannel();
    void dailyFreeSlots(float dt);
    void checkForFacebookPopups(float dt);
    void checkIfMarketingImagesFetched(float dt);
    void showMarketingPopus(float dt);
    void scheduleMarketingPopupsCleanup(float dt);
    /// The shown marketing picture (entry `index` of the list) shrinks away: its button, and Back.
    void closeMarketingPopup(engine::Node& popup, std::size_t index);
    void checkUrlOpenStatus(float dt);
    /// What closing the daily spin gives back, by its own button or by Back.
    void dailySpinClosed();

    // ---- The social buttons: the gift centre, the friends panel, connecting, the leaderboards ----
    void buildSocial();
    /// Acts on a social button or side-menu entry; answers whether the tag was one.
    bool socialButtonClicked(engine::Node& sender);
    void leaderBoardMenuClicked();
    void createLeaderBoard();
    GiftCenter& giftCenter() { return *giftCentre_; }
    engine::Node& leaderboardButton() { return *leaderboardItem_; }

    engine::ScrollView& cityScrollView() { return *cityScrollView_; }
    PlayPanel& playPanel() { return *playPanel_; }
    PowerShop& powerShop() { return *shop_; }
    PlayerMenu& playerMenu() { return *menu_; }
    Hud& hud() { return *hud_; }
    /// A child of the map's layout ("scroll_scene/Scene.csb").
    engine::Node& layoutRootChild(int tag) { return layoutRoot->child(tag); }
    /// What Back would close now, or "" when it would leave the map.
    std::string_view backWouldClose() const { return backCascade_.topmost(); }
    bool dailySpinWasDismissed() const { return dailySpinDismissed; }

    // ---- The first-run tutorial's steps on the map ----
    engine::Node* tutorialControl(TutorialControl control) override;
    bool tutorialPress(TutorialControl control, engine::Node& proxy) override;
    void tutorialScroll(float percent, float seconds) override;
    void tutorialOpenMenu() override;

  private:
    /// Whether Play has saved a position since the game started: until then the list opens at the
    /// top, also after a round on another map.
    static bool listPositionSaved_;

    void lockMap();
    void unlockMap();
    ScreenLock mapLock();
    void buildChrome();
    /// The status strip's four labels and the first fill of its level bar.
    void currencyMethod();
    void buildBackCascade();
    void wireDailyOffer();
    void startOffers();
    void placeList();
    void updateArrows();
    void closePlayPanel();
    void markLockedCities();
    void openDailyCoins();
    /// Shrinks the daily coins panel away; `collect` pays the daily coins first.
    void closeDailyCoins(bool collect);
    void openLimitedCity();
    void switchMap(int tag);
    void openAlbum(bool onProfile);
    /// Offers the tutorial step that is due on this visit, if any.
    void offerTutorial();
    /// Puts the step's overlay on the map, unless the daily spin is open: then the step waits for
    /// it to close, so that the spin never covers a step's way on.
    void showTutorialOffer(const tutorial::Offer& due);
    /// A tutorial overlay is on the map, tagged or not (the album's carries no tag); the daily spin
    /// waits while one is.
    bool tutorialUp() const;
    bool hasOnMap(int tag) const;
    static bool hasOnScene(int tag);

    PlayerProfileManager* profile;
    CityDataManager* cityData;
    VizirClient* client;
    std::vector<CitiesItems::CITYINVENTORYDATA> collectionList;
    CitiesItems::CITYINVENTORYDATA selectedCity;
    CitiesItems::CITYDATA selectedCityRules;

    engine::Node* layoutRoot = nullptr;
    engine::ScrollView* cityScrollView_ = nullptr;
    std::vector<engine::NodePtr> cityButtons;
    engine::Node* dimLayer = nullptr;
    engine::Node* arrowDown = nullptr;
    engine::Node* arrowUp = nullptr;
    std::shared_ptr<PlayPanel> playPanel_;
    bool playEnabled = true;
    bool panelClosing_ = false;

    engine::Node* dailyIcon = nullptr;
    engine::Node* dailyCoinsPanel = nullptr;
    /// The daily coins panel is shrinking away: its buttons wait until it is gone.
    bool dailyClosing_ = false;
    bool dailySpinDismissed = false;
    std::size_t marketingSkipCount = 0;
    engine::NodePtr closingMarketingPopup;
    std::size_t closingMarketingIndex = 0;
    std::size_t shownMarketingIndex = 0;

    std::unique_ptr<Hud> hud_;
    std::unique_ptr<PlayerMenu> menu_;
    std::unique_ptr<PowerShop> shop_;
    std::unique_ptr<GuestSidePanel> sidePanel_;
    AlbumClosing albumClosing_;
    BackCascade backCascade_;
    BackCascade menuCascade_;
    std::shared_ptr<GiftCenter> giftCentre_;
    engine::Node* leaderboardItem_ = nullptr;
    /// The leaderboards' pictures are loading; the boards open when they are in.
    bool leaderboardOpening_ = false;

    void openGiftCentre(bool raise);
    void closeGiftCentre();
};
