/*
 * Carries the player's choice from a tap on a city to the loading of its room. A tap writes the
 * choice into the class statics, then opens the play panel over a dimmed, locked map and polls the
 * lobby count while the panel stands. Play loads the next scene; any other item spins the panel
 * shut, and only the end of that spin unlocks the map. The limited city goes through the same
 * panel, marked by slotsCity being "limited". init builds the panel, the list and the city buttons
 * before the chrome, whose hooks reach into them.
 */
#include "game/slots/Slots.h"

#include "engine/actions/Actions.h"
#include "engine/assets/Layout.h"
#include "engine/base/Log.h"
#include "engine/render/GradientLayer.h"
#include "engine/render/TextureStore.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "game/client/VizirClient.h"
#include "game/common/Tags.h"
#include "game/common/TapRule.h"
#include "game/core/CityDataManager.h"
#include "game/core/GameSceneManager.h"
#include "game/core/PlayerProfileManager.h"
#include "game/core/SchedClass.h"
#include "game/popups/TutorialLayer.h"
#include "game/slots/SlotCities.h"
#include "game/slots/SlotsGamePlay.h"

namespace {

constexpr const char* kLayout = "slots/Scene.csb";
constexpr const char* kInNow = "INNOW";
constexpr const char* kPlayersUpdate = "updatePlayersInRoom";
constexpr std::uint8_t kTappedOpacity = 45;
constexpr int kEnterSlotRoomStep = 13;

}  // namespace

std::string Slots::slotsCity;
std::string Slots::slotsImages;
int Slots::slotCityTag = 0;
float Slots::slotYScrollPos = 0.0f;
bool Slots::buttonclickAble = false;

engine::ScenePtr Slots::createScene() {
    return engine::Scene::with(engine::make<Slots>());
}

Slots::Slots()
    : client(VizirClient::getInstance()),
      profile(PlayerProfileManager::getInstance()),
      cityData(CityDataManager::getInstance()) {}

bool Slots::init() {
    setTag(Tags::TAG_MAP_LAYER);
    addChild(engine::make<SchedClass>());
    // Name and icon go back to the first city, but slotCityTag keeps its value, because the scroll
    // position below depends on it.
    slotsCity = std::string(slotCities[0].icon);
    slotsImages = std::string(slotCities[0].name);

    layoutRoot = &engine::addLayout(*this, kLayout);
    layoutRoot->setTag(kLayoutTag);
    dimLayer = &layoutRoot->child(kDimLayer);
    dimLayer->setVisible(false);

    createPlayPannel();

    cityScrollView_ = &layoutRoot->child<engine::ScrollView>(kCityList);
    cityScrollView_->setTouchEnabled(true);
    engine::Node& chromePanel = layoutRoot->child(kChromePanel);
    chromePanel.setVisible(false);
    // The flag is static and switchMap leaves it false, so without this line a map opened after a
    // switch would ignore taps.
    buttonclickAble = true;

    createButtons();
    addKeyListener(engine::KeyListener{.released = [this](engine::Key) { onKeyReleased(); }});
    cityScrollView_->setScrollBarEnabled(false);

    const bool inNow = engine::KeyValueStore::shared().getBool(kInNow, false);
    // Index 0 is both the starting value and the first city, so the index alone can't tell a first
    // visit; the flag stored at Play covers that case.
    if (slotCityTag >= 1 || inNow) {
        cityScrollView_->setInnerContainerPosition({0, slotYScrollPos});
        chromePanel.setVisible(false);
    } else {
        cityScrollView_->setInnerContainerPosition({0, kFirstVisitPosition});
    }
    // Comes last because the chrome uses layoutRoot, dimLayer and the list, all set above.
    buildChrome();
    return true;
}

void Slots::createButtons() {
    for (int i = 0; i < static_cast<int>(slotCities.size()); ++i) {
        engine::Node& button = cityScrollView_->child(i);
        // The tap handler passes the node's name on as the icon file, so this name is what ends up
        // in slotsCity.
        button.setName(std::string(slotCities[static_cast<std::size_t>(i)].icon));
        cityButtons_[static_cast<std::size_t>(i)] = &button;
        if (i == 0) {
            engine::KeyValueStore::shared().setBool("LEVELOPENEDSLOT0", true);
        }
    }
    buttonsClicked();
}

void Slots::buttonsClicked() {
    for (engine::Node* button : cityButtons_) {
        // The lock is read at the moment of the tap, so one attachment serves the map both locked
        // and unlocked.
        tap::attach(*button, {.lockOpen = [] { return buttonclickAble; },
                              .onTap = [this](engine::Node& city) { cityTapped(city.tag(), city.name()); }});
    }
}

// Sets every part of the choice before opening the panel, which reads it back from the statics.
// Tag 4 with "hearts.png" gives slotsImages "Hearts" and the picture "slot bg 2/hearts.png". A tag
// outside the table changes nothing.
void Slots::cityTapped(int tag, const std::string& iconFile) {
    if (tag < 0 || tag >= static_cast<int>(slotCities.size())) {
        return;
    }
    cityButtons_[static_cast<std::size_t>(tag)]->setOpacity(kTappedOpacity);
    slotsCity = iconFile;
    slotCityTag = tag;
    profile->setCurrentCityTag(tag);
    slotsImages = std::string(slotCities[static_cast<std::size_t>(tag)].name);
    openPanel("slot bg 2/" + slotsCity);
}

void Slots::openPanel(const std::string& picture) {
    dimLayer->setVisible(true);
    // Cuts short whatever the panel is still playing before it opens anew.
    playPanel_->stopAllActions();
    playPanel_->openFor(
        picture, slotsCity == "limited" ? "Prince" : slotsImages,
        game::slots::Stake{SlotsGamePlay::kStartLines, SlotsGamePlay::kStartBetPerLine}.total());
    panelOpen_ = true;
    closing_ = false;
    checkVisibility();
    lockMap();
    schedule(
        kPlayersUpdate, [this](float dt) { updatePlayersInRoom(dt); }, kPlayersInterval);
}

void Slots::createPlayPannel() {
    playPanel_ =
        PlayPanel::create(PlayPanelStyle{.priceCaption = "Spin Cost", .infoIcon = "scroll_scene/daller.png"});
    playPanel_->setHandler([this](int item) { playClicked(item); });
    addChild(playPanel_, 2);
}

// The selected map, not slotsCity, decides whose unlock levels count: the slots map indexes its
// list by city, the limited map takes the first entry. Level 0 stands when no entry is found.
void Slots::checkVisibility() {
    int level = 0;
    const CityDataManager::MAPNAME map = cityData->getSelectedMapTag();
    if (map == CityDataManager::MAP_SLOTS) {
        CitiesItems::CITYDATA rules;
        cityData->loadCityGamePlayData("slots", rules);
        if (slotCityTag >= 0 && slotCityTag < static_cast<int>(rules.slotsUnlockLevels.size())) {
            level = rules.slotsUnlockLevels[static_cast<std::size_t>(slotCityTag)];
        } else {
            engine::log::warn("the slot cities' unlock levels have no entry for city {}; it is shown open",
                              slotCityTag);
        }
    } else if (map == CityDataManager::MAP_LIMITED && !limitedCityData.limitedUnlockLevels.empty()) {
        level = limitedCityData.limitedUnlockLevels.front();
    }
    playPanel_->showUnlock(profile->getUserLevel(), level);
}

void Slots::playClicked(int itemTag) {
    // The panel still counts as open while it spins shut, so closing_ is needed to refuse a press
    // during that time.
    if (!panelOpen_ || closing_) {
        return;
    }
    unschedule(kPlayersUpdate);
    if (itemTag == kPlayItem) {
        // The next visit builds a new map, so the list's place has to be kept in a static for init
        // to restore.
        slotYScrollPos = cityScrollView_->innerContainerPosition().y;
        engine::KeyValueStore::shared().setBool(kInNow, true);
        if (!playPanel_->showsPlay()) {
            return;
        }
        playPanel_->showLoading(true);
        auto* switcher = SceneManager::GameSceneManager::getInstance();
        if (slotsCity == "limited") {
            switcher->loadScene(SceneManager::GameSceneManager::PLAY_VIZIR, false, 0, 0);
        } else {
            client->callUserPlayClicked();
            switcher->loadScene(SceneManager::GameSceneManager::PLAY_SLOTS, false, slotCityTag, 0);
        }
        return;
    }
    closePanel();
}

void Slots::closePanel() {
    // Set before the spin starts, so that neither a press on the panel nor Back can begin a second
    // closing.
    closing_ = true;
    unschedule(kPlayersUpdate);
    // openLimitedCity made the limited map the selected one. Left so, the next slot city tapped
    // would be judged by the limited city's level in checkVisibility.
    if (slotsCity == "limited") {
        selectMap(CityDataManager::MAP_SLOTS);
    }
    playPanel_->stopAllActions();
    playPanel_->spinShut([this] { panelClosed(); });
}

void Slots::panelClosed() {
    // Every button is restored, which needs no memory of the one tapped and also suits the limited
    // city, which fades none.
    for (engine::Node* button : cityButtons_) {
        button->setOpacity(255);
    }
    dimLayer->setVisible(false);
    unlockMap();
    panelOpen_ = false;
    closing_ = false;
}

void Slots::updatePlayersInRoom(float) {
    client->requestLobbyPlayerCount();
    playPanel_->setPlayers(client->getTotalLobbyPlayersCount());
}

Slots::~Slots() {
    // Stays null if init never ran.
    if (layoutRoot) {
        layoutRoot->removeFromParent();
    }
    engine::TextureStore::shared().removeAll();
    engine::TextureStore::shared().removeUnused();
}

// ---- The first-run tutorial ----------------------------------------------------------------------

void Slots::offerTutorial() {
    // The stored key is read when the second is over, so a step marked as seen during the wait is
    // not shown.
    runAction(engine::sequence({engine::delayTime(1), engine::callFunc([this] {
                                    if (engine::KeyValueStore::shared().getBool(tutorial::kEnterSlotRoomKey,
                                                                                false)) {
                                        return;
                                    }
                                    auto overlay = engine::make<TutorialLayer>();
                                    addChild(overlay);
                                    overlay->showTutorialPopup(kEnterSlotRoomStep);
                                })}));
}

engine::Node* Slots::tutorialControl(TutorialControl control) {
    return control == TutorialControl::FirstSlotCity ? cityButtons_[0] : nullptr;
}

bool Slots::tutorialPress(TutorialControl control, engine::Node& proxy) {
    if (control != TutorialControl::FirstSlotCity || !buttonclickAble) {
        return false;
    }
    // This path goes round the tap handler, hence the lock check above. The proxy must carry the
    // city button's own tag and name, since both are taken as the choice.
    cityTapped(proxy.tag(), proxy.name());
    return true;
}
