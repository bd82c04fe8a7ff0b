#pragma once
// The day map: the home screen and the start of every bingo round. A long picture of a road past 28
// cities scrolls under the status strip; tapping a city opens its play panel, and Play there asks
// the server for a room and moves to the bingo room. Around the cities sit the shared chrome (the
// status strip, the player menu, the power-up shop) and the map's own buttons.
//
// A new map is built for every visit; the choice of city and the list's position outlive it in the
// class statics.

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/common/Hud.h"
#include "game/common/PlayPanel.h"
#include "game/common/PlayerMenu.h"
#include "game/common/PowerShop.h"
#include "game/core/CitiesItems.h"

#include <memory>
#include <string>
#include <vector>

class CityDataManager;
class GiftCenter;
class PlayerProfileManager;
class VizirClient;

class ScrollMap : public engine::Layer {
  public:
    /// Where the list opens when no city was chosen yet, or the first: the top of the map.
    static constexpr float kTopPosition = -4910;
    static constexpr float kPlayersInterval = 2.0f;
    static constexpr float kStatusInterval = 0.5f;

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
    void checkScrollStatus(float dt);
    void onButtonClick(engine::Node& sender);
    void popOutMenuLayer();
    void onKeyReleased();
    void backButtonHard();

    // ---- The social buttons (the gift centre, friends, connecting, the leaderboards) ----
    void buildSocial();
    /// Acts on a social button or side-menu entry; answers whether the tag was one.
    bool socialButtonClicked(engine::Node& sender);
    void leaderBoardMenuClicked();
    void createLeaderBoard();
    GiftCenter& giftCenter() { return *giftCentre_; }

    engine::ScrollView& cityScrollView() { return *cityScrollView_; }
    PlayPanel& playPanel() { return *playPanel_; }
    PowerShop& powerShop() { return *shop_; }
    PlayerMenu& playerMenu() { return *menu_; }
    Hud& hud() { return *hud_; }
    /// A child of the map's layout ("scroll_scene/Scene.csb").
    engine::Node& layoutRootChild(int tag) { return layoutRoot->child(tag); }

  private:
    /// Whether Play has saved a position since the game started: until then the list opens at the
    /// top, also after a round on another map.
    static bool listPositionSaved_;

    void lockMap();
    void unlockMap();
    ScreenLock mapLock();
    void buildChrome();
    void placeList();
    void updateArrows();
    void closePlayPanel();
    void markLockedCities();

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

    std::unique_ptr<Hud> hud_;
    std::unique_ptr<PlayerMenu> menu_;
    std::unique_ptr<PowerShop> shop_;
    std::shared_ptr<GiftCenter> giftCentre_;

    void openGiftCentre(bool raise);
    void closeGiftCentre();
    void openSidePanel();
    void closeSidePanel();
    void closeFriendsPanel();
    /// The social steps of the Back cascade, in their places among the map's own.
    bool socialBackBeforeShop();
    bool socialBackAfterShop();
    bool socialBackWithMenu();
    bool socialBackLast();
};
