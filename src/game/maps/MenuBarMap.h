#pragma once
// A map of bingo cities whose chrome is the menu bar: the high-roller map and the VIP map. Both show
// their own illustrated scene with a city button for each collection of the map; a city tap opens
// the shared play panel, and Play there goes to the bingo room at once. What differs between the two
// maps is their `MenuBarMapStyle`.

#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "game/common/NodePath.h"
#include "game/common/PlayPanel.h"
#include "game/common/UnlockLevel.h"
#include "game/core/CitiesItems.h"
#include "game/core/CityDataManager.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class MenuUp;
class PlayerProfileManager;
class VizirClient;

struct MenuBarMapStyle {
    const char* layout;
    int layoutTag;          ///< the layout root's tag, by which Back tells the maps apart
    TagPath cityContainer;  ///< below the layout root; empty: the root holds the cities
    int cityCount;
    int dimTag;
    const char* rulesKey;  ///< the key of the map's shared city rules
    UnlockRule unlockRule;
    CityDataManager::MAPNAME map;
    const char* cityNameAtPlay;            ///< what `ScrollMap::cityName` says about a round of this map
    bool scrolls;                          ///< the cities lie in a scroll view (layout child 100)
    bool seedsAtPlay;                      ///< Play seeds the chance source first
    bool panelShowsFirstCity;              ///< the panel starts with the first collection's picture
    std::vector<std::string_view> titles;  ///< the cities' names as players read them
};

class MenuBarMap : public engine::Layer {
  public:
    static constexpr int kScrollView = 100;
    static constexpr float kPlayersInterval = 2.0f;
    static constexpr int kPanelZ = 2;

    explicit MenuBarMap(MenuBarMapStyle style);
    ~MenuBarMap() override;
    bool init() override;

    /// Puts the unlock state of the shown city on the play panel.
    void checkVisibility();
    void playClicked(int senderTag);
    void updatePlayersInRoom(float dt);
    /// A tap on city `tag` passed the tap rule.
    void cityTapped(int tag);
    /// Shows the limited city on this map's panel (the menu bar's switcher).
    void openLimitedCity(const CitiesItems::CITYDATA& limitedRules);
    /// Spins the panel shut without selecting the map again (Back does that first when needed).
    void dismissPlayPanel();

    /// The menu bar's map lock: the city taps and the list's scrolling.
    void lockScreen();
    void unlockScreen();

    const MenuBarMapStyle& style() const { return style_; }
    bool cityTapEnabled = true;
    bool playPanelDismissed = false;
    PlayPanel& playPanel() { return *playPanel_; }
    engine::Node& dimLayer() { return *playPanelShade_; }
    engine::Node& layoutRoot() { return *layoutRoot_; }
    engine::ScrollView* cityScrollView() { return cityScrollView_; }
    MenuUp& menuBar() { return *menuBar_; }
    engine::Node& cityButton(int index) { return *cityButtons[static_cast<std::size_t>(index)]; }
    int cityCount() const { return static_cast<int>(cityButtons.size()); }

  protected:
    /// Gathers the map's city buttons from its layout.
    void collectCityButtons();
    /// Marks the locked cities and puts the tap listener on every city button.
    void clickCities();

  private:
    /// Each map gathers its city buttons and wires them its own way.
    virtual void createCities() = 0;
    void createPlayPannel();
    void markLockedCities();
    void closePlayPanel(bool reselectMap);
    std::string_view titleOf(int city) const;

    MenuBarMapStyle style_;
    VizirClient* client;
    CityDataManager* cityData;
    PlayerProfileManager* profile;
    std::vector<CitiesItems::CITYINVENTORYDATA> collectionList;
    CitiesItems::CITYDATA selectedCityRules;
    CitiesItems::CITYDATA limitedRules_;
    engine::Node* layoutRoot_ = nullptr;
    engine::Node* playPanelShade_ = nullptr;
    engine::ScrollView* cityScrollView_ = nullptr;
    std::vector<engine::NodePtr> cityButtons;
    std::shared_ptr<MenuUp> menuBar_;
    std::shared_ptr<PlayPanel> playPanel_;
    bool playEnabled = true;
    bool panelClosing_ = false;
    /// The shown city has no collection in the data: its panel stays locked.
    bool cityUnlisted_ = false;
};
