/*
 * Runs a city map from layout to bingo room: it builds the scene, marks the locked cities and
 * drives one shared play panel. A city tap or openLimitedCity() stores the chosen city in
 * ScrollMap::cityTag and the profile, fills the panel and locks the map beneath; playClicked()
 * then either starts the round or closes the panel. The map is unlocked again only in the callback
 * that ends the closing spin. MenuUp::buttonclickAble is shared with the menu bar, so a change
 * here also opens or closes the bar's buttons. A poll on the "players" key keeps the lobby count
 * fresh while it is scheduled.
 */
#include "game/maps/MenuBarMap.h"

#include "engine/assets/Layout.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/TextureStore.h"
#include "game/client/VizirClient.h"
#include "game/common/Tags.h"
#include "game/common/TapRule.h"
#include "game/core/GameSceneManager.h"
#include "game/core/PlayerProfileManager.h"
#include "game/maps/MenuUp.h"
#include "game/maps/ScrollMap.h"

namespace {

constexpr int kCityPadlock = 4;
constexpr int kCityMarker = 1;
constexpr const char* kPlayersPoll = "players";
constexpr const char* kLimitedPicture = "princeResources/princeBg.png";
constexpr const char* kLimitedTitle = "Prince";

}  // namespace

MenuBarMap::MenuBarMap(MenuBarMapStyle style)
    : style_(std::move(style)),
      client(VizirClient::getInstance()),
      cityData(CityDataManager::getInstance()),
      profile(PlayerProfileManager::getInstance()) {}

MenuBarMap::~MenuBarMap() {
    engine::TextureStore::shared().removeUnused();
}

bool MenuBarMap::init() {
    engine::log::debug("Check");
    setTag(Tags::TAG_MAP_LAYER);
    client->setChatHistoryInstances("-1");

    layoutRoot_ = &engine::addLayout(*this, style_.layout);
    if (style_.scrolls) {
        cityScrollView_ = layoutRoot_->findChild<engine::ScrollView>(kScrollView);
        if (!cityScrollView_) {
            layoutRoot_->child(kScrollView);  // reported as missing
        } else {
            cityScrollView_->setScrollBarEnabled(false);
            // The road starts at the bottom, at the first city.
            cityScrollView_->jumpToBottom();
        }
    }
    playPanelShade_ = &layoutRoot_->child(style_.dimTag);

    // Must come before createCities(): markLockedCities() treats an index outside this list as
    // locked, so with the list still empty every city would wear a padlock.
    cityData->loadCitiesInventoryInfo(collectionList, CityDataManager::OWNER_SELF);

    menuBar_ = std::make_shared<MenuUp>(*this);
    // std::make_shared only constructs the bar, so init() is called by hand; a bar that fails it
    // is not put on the layout.
    if (menuBar_->init()) {
        layoutRoot_->addChild(menuBar_);
    }

    // A pure virtual step, which is why it runs here and not in the constructor, where the derived
    // map's version cannot be reached yet.
    createCities();
    createPlayPannel();
    return true;
}

// Children are looked up by the numbers 0 to cityCount - 1 and stored in that order. Elsewhere a
// button's tag serves as the index into collectionList and the titles, so layout tags and data
// order have to agree.
void MenuBarMap::collectCityButtons() {
    engine::Node& container = nodeAt(*layoutRoot_, style_.cityContainer);
    for (int i = 0; i < style_.cityCount; ++i) {
        cityButtons.push_back(container.child(i).self());
    }
}

void MenuBarMap::clickCities() {
    markLockedCities();
    for (const engine::NodePtr& button : cityButtons) {
        // The lock is read through the lambda at tap time, so lockScreen() and unlockScreen() take
        // effect without rewiring the listeners.
        tap::attach(*button, {.lockOpen = [this] { return cityTapEnabled; },
                              .onTap = [this](engine::Node& city) { cityTapped(city.tag()); }});
    }
}

void MenuBarMap::markLockedCities() {
    // A city the player cannot enter yet wears a padlock, and so does one the data does not list.
    CitiesItems::CITYDATA rules;
    cityData->loadCityGamePlayData(style_.rulesKey, rules);
    const int level = profile->getUserLevel();
    for (const engine::NodePtr& button : cityButtons) {
        const int index = button->tag();
        const bool listed = index >= 0 && index < static_cast<int>(collectionList.size());
        const int needed = unlockLevel(style_.unlockRule, style_.map, rules, index, rules);
        // Reaching the needed level is enough: with 10 needed, level 9 is locked and level 10 is
        // open. With five collections listed, a button tagged 5 is locked at any level.
        const bool locked = !listed || level < needed;
        button->child(kCityPadlock).setVisible(locked);
        button->child(kCityMarker)
            .setColor(locked ? engine::Color3{170, 160, 190} : engine::Color3{255, 255, 255});
    }
}

// A city without a title yields an empty view, so the panel can be opened for any tag.
std::string_view MenuBarMap::titleOf(int city) const {
    if (city >= 0 && city < static_cast<int>(style_.titles.size())) {
        return style_.titles[static_cast<std::size_t>(city)];
    }
    return {};
}

void MenuBarMap::createPlayPannel() {
    PlayPanelStyle panelStyle;
    if (style_.panelShowsFirstCity && !collectionList.empty()) {
        panelStyle.initialPicture = collectionList.front().CityBackGroundAssetPath;
    }
    playPanel_ = PlayPanel::create(panelStyle);
    playPanel_->setHandler([this](int item) { playClicked(item); });
    addChild(playPanel_, kPanelZ);
    schedule(
        kPlayersPoll, [this](float dt) { updatePlayersInRoom(dt); }, kPlayersInterval);
}

void MenuBarMap::cityTapped(int tag) {
    selectedCityRules = {};
    cityData->loadCityGamePlayData(style_.rulesKey, selectedCityRules);
    playPanelShade_->setVisible(true);
    playPanelShade_->setZOrder(1);
    // The tag and cityUnlisted_ have to be set before checkVisibility() below, which reads both to
    // find the level this city needs.
    ScrollMap::cityTag = tag;
    profile->setCurrentCityTag(tag);
    cityUnlisted_ = tag < 0 || tag >= static_cast<int>(collectionList.size());
    const std::string picture =
        cityUnlisted_ ? std::string() : collectionList[static_cast<std::size_t>(tag)].CityBackGroundAssetPath;
    playPanel_->openFor(picture, titleOf(tag), selectedCityRules.costPerCard);
    checkVisibility();
    // The lobby count follows the city now shown.
    schedule(
        kPlayersPoll, [this](float dt) { updatePlayersInRoom(dt); }, kPlayersInterval);
    // Closes the bar's buttons as well as the map; the callback in closePlayPanel() undoes both.
    MenuUp::buttonclickAble = false;
    lockScreen();
}

void MenuBarMap::checkVisibility() {
    const CityDataManager::MAPNAME selected = cityData->getSelectedMapTag();
    // The selected map differs from this one while the limited city is shown, and its rules are
    // then read afresh on each call.
    if (selected != style_.map) {
        limitedRules_ = {};
        cityData->loadCityGamePlayData("limited", limitedRules_);
    }
    int needed =
        unlockLevel(style_.unlockRule, selected, selectedCityRules, ScrollMap::cityTag, limitedRules_);
    // An unlisted city stays shut whatever the player's level. The flag counts only for this map's
    // own cities, not for the limited one.
    if (selected == style_.map && cityUnlisted_) {
        needed = kNeverUnlocks;
    }
    playPanel_->showUnlock(profile->getUserLevel(), needed);
}

void MenuBarMap::updatePlayersInRoom(float /*dt*/) {
    client->requestLobbyPlayerCount();
    playPanel_->setPlayers(client->getTotalLobbyPlayersCount());
}

void MenuBarMap::playClicked(int senderTag) {
    // The close item is handled before the Play checks, so the panel can be closed even after a
    // Play press has used up playEnabled. A second press during the spin is dropped.
    if (senderTag == PlayPanel::kCloseItem) {
        if (!panelClosing_) {
            closePlayPanel(true);
        }
        return;
    }
    if (senderTag != PlayPanel::kPlayItem) {
        return;
    }
    unschedule(kPlayersPoll);
    if (!playEnabled || panelClosing_) {
        return;
    }
    // Lowered before the lock check, so repeated presses cannot start two rounds. On a locked city
    // the first press uses it up too, and closePlayPanel() raises it again.
    playEnabled = false;
    if (!playPanel_->showsPlay()) {
        return;
    }
    if (style_.seedsAtPlay) {
        engine::Random::shared().seedWithTime();
    }
    ScrollMap::cityName =
        cityData->getSelectedMapTag() == CityDataManager::MAP_LIMITED ? "limited" : style_.cityNameAtPlay;
    playPanel_->showLoading(true);
    client->callUserPlayClicked();
    client->sceneManager->loadScene(SceneManager::GameSceneManager::PLAY_VIZIR, false, 0, 0);
}

// For callers that have already selected the right map. The dismissed flag is raised even when a
// closing spin is under way, but no second spin is started.
void MenuBarMap::dismissPlayPanel() {
    playPanelDismissed = true;
    engine::log::debug("play panel dismissed");
    if (!panelClosing_) {
        closePlayPanel(false);
    }
}

void MenuBarMap::closePlayPanel(bool reselectMap) {
    unschedule(kPlayersPoll);
    // After the limited city the selection has to return to this map, or the next city tap would
    // be judged by the limited rules and start a limited round.
    if (reselectMap && cityData->getSelectedMapTag() == CityDataManager::MAP_LIMITED) {
        cityData->setSelectedMapTag(style_.map);
        cityData->setSelectedInvontoryMapTag(style_.map);
        cityData->loadMapAssetsInfoData(style_.map, CityDataManager::OWNER_SELF);
    }
    // Play that was refused on a locked city works again once the panel has closed.
    playEnabled = true;
    // playEnabled is already true here, so this flag is what refuses Play until the panel has
    // finished spinning.
    panelClosing_ = true;
    playPanel_->spinShut([this] {
        panelClosing_ = false;
        playPanelShade_->setZOrder(0);
        playPanelShade_->setVisible(false);
        MenuUp::buttonclickAble = true;
        for (const engine::NodePtr& button : cityButtons) {
            button->setOpacity(255);
        }
        unlockScreen();
    });
}

// The limited city is shown as city 0 of its own map. The map tag is switched before
// checkVisibility(), which compares it with the style's map to choose the rules.
void MenuBarMap::openLimitedCity(const CitiesItems::CITYDATA& limitedRules) {
    cityData->loadMapAssetsInfoData(CityDataManager::MAP_LIMITED, CityDataManager::OWNER_SELF);
    cityData->setSelectedMapTag(CityDataManager::MAP_LIMITED);
    cityData->setSelectedInvontoryMapTag(CityDataManager::MAP_LIMITED);
    lockScreen();
    limitedRules_ = limitedRules;
    cityUnlisted_ = false;
    ScrollMap::cityTag = 0;
    profile->setCurrentCityTag(0);
    playPanel_->openFor(kLimitedPicture, kLimitedTitle, limitedRules.costPerCard);
    checkVisibility();
    playPanelShade_->setVisible(true);
    playPanelShade_->setZOrder(1);
    schedule(
        kPlayersPoll, [this](float dt) { updatePlayersInRoom(dt); }, kPlayersInterval);
}

void MenuBarMap::lockScreen() {
    // Maps whose style does not scroll have no scroll view; for them the city tap flag is the
    // whole lock.
    if (cityScrollView_) {
        cityScrollView_->setTouchEnabled(false);
    }
    cityTapEnabled = false;
}

void MenuBarMap::unlockScreen() {
    if (cityScrollView_) {
        cityScrollView_->setTouchEnabled(true);
    }
    cityTapEnabled = true;
}
