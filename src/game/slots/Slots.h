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

#include <array>
#include <string>

class CityDataManager;
class PlayerProfileManager;
class VizirClient;

class Slots : public engine::Layer {
  public:
    static constexpr int kLayoutTag = 112;
    static constexpr int kCityList = 115;
    static constexpr int kDimLayer = 202;
    static constexpr int kChromePanel = 307;
    static constexpr int kChromePanelButton = 309;
    static constexpr int kCloseItem = 0;
    static constexpr int kPlayItem = 1;
    static constexpr int kUnlockLine = 13;
    static constexpr int kLoadingLabel = 10201;
    /// Where the list opens on a first visit: the first city at the top.
    static constexpr float kFirstVisitPosition = -2860;
    static constexpr float kPlayersInterval = 2.0f;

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
    /// Fills the open panel: Play or the padlock, with the level the city opens at.
    void checkVisibility();
    void playClicked(int itemTag);
    void updatePlayersInRoom(float dt);
    void onKeyReleased();

    engine::ScrollView& cityScrollView() const { return *cityScrollView_; }
    engine::Sprite& playPanel() const { return *playPanel_; }
    engine::Label& playersLabel() const { return *playersLabel_; }
    engine::Label* unlockLabel() const { return unlockLabel_; }
    engine::Node& cityButton(int tag) const { return *cityButtons_[static_cast<std::size_t>(tag)]; }
    bool panelOpen() const { return panelOpen_; }

  private:
    void closePanel();
    void panelClosed();

    VizirClient* client;
    PlayerProfileManager* profile;
    CityDataManager* cityData;

    engine::Node* layoutRoot = nullptr;
    engine::ScrollView* cityScrollView_ = nullptr;
    engine::Node* dimLayer = nullptr;
    std::array<engine::Node*, 10> cityButtons_{};
    engine::Sprite* playPanel_ = nullptr;
    engine::Sprite* playButtonImage = nullptr;
    engine::Label* playersLabel_ = nullptr;
    engine::Label* loadingLabel = nullptr;
    engine::Label* unlockLabel_ = nullptr;
    engine::Sprite* unlockLine = nullptr;
    bool panelOpen_ = false;
    bool closing_ = false;
};
