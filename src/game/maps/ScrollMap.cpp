/*
 * Builds the day map and runs its city list: where it opens, which cities wear a padlock and when
 * taps count. init() loads the collections and the layout first, because the buttons, panels and
 * Back steps made after them look things up there. The chosen city and the scroll position sit in
 * class statics, so a newly built map can return to the place the last one saved. lockMap() and
 * unlockMap() switch the tap flag and the list's scrolling together, and mapLock() packs the pair
 * for code that must lock the map without knowing it.
 */
#include "game/maps/ScrollMap.h"

#include "engine/actions/Actions.h"
#include "engine/assets/Layout.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureStore.h"
#include "engine/storage/KeyValueStore.h"
#include "game/client/VizirClient.h"
#include "game/common/Tags.h"
#include "game/common/TapRule.h"
#include "game/core/CityDataManager.h"
#include "game/core/PlayerProfileManager.h"
#include "game/core/SchedClass.h"
#include "game/maps/ScrollMapCities.h"
#include "game/slots/Slots.h"

namespace {

constexpr const char* kLayout = "scroll_scene/Scene.csb";
constexpr int kScrollView = 100;
constexpr int kCityContainer = 101;
constexpr int kDimLayer = 95;
constexpr int kArrowDown = 105;
constexpr int kArrowUp = 106;
constexpr int kCityPadlock = 4;
constexpr int kCityMarker = 1;
constexpr float kBlinkSeconds = 0.3f;
constexpr int kBlinkTag = 77;

// Can be called again and again: the tag shows that a cycle is already running, so fades do not
// pile up. One cycle takes 0.6 s, 0.3 s in and 0.3 s out.
void blink(engine::Node& node) {
    if (!node.findActionByTag(kBlinkTag)) {
        node.runAction(engine::repeatForever(
                           engine::sequence({engine::fadeIn(kBlinkSeconds), engine::fadeOut(kBlinkSeconds)})))
            .setTag(kBlinkTag);
    }
    node.setVisible(true);
}

// Removes the tagged action as well as hiding the node, so that the next blink() finds none and
// starts a new cycle.
void stopBlinking(engine::Node& node) {
    node.stopActionByTag(kBlinkTag);
    node.setVisible(false);
}

}  // namespace

int ScrollMap::cityTag = 0;
std::string ScrollMap::cityName;
float ScrollMap::yScrollPos = 0;
bool ScrollMap::buttonclickAble = true;
bool ScrollMap::inventoryClicked = false;
bool ScrollMap::listPositionSaved_ = false;

engine::ScenePtr ScrollMap::createScene() {
    auto scene = engine::Scene::create();
    if (auto map = engine::make<ScrollMap>()) {
        scene->addChild(map);
    }
    return scene;
}

ScrollMap::ScrollMap()
    : profile(PlayerProfileManager::getInstance()),
      cityData(CityDataManager::getInstance()),
      client(VizirClient::getInstance()) {}

ScrollMap::~ScrollMap() {
    engine::log::debug("SCROLL MAP destructor called");
    engine::TextureStore::shared().removeUnused();
}

bool ScrollMap::init() {
    client->chatMessages.clear();
    engine::log::debug("Scroll map open--11");
    setTag(Tags::TAG_MAP_LAYER);
    client->setChatHistoryInstances("-1");
    if (auto watchdog = engine::make<SchedClass>()) {
        addChild(watchdog);
    }

    // Must precede createButtons(), since markLockedCities() indexes this list and would padlock
    // every city if it were empty.
    cityData->loadCitiesInventoryInfo(collectionList, CityDataManager::OWNER_SELF);

    // The flags are static and outlive the map. Without this reset, a map left with a panel open
    // would hand its closed lock to the next one, whose cities would then ignore taps.
    buttonclickAble = true;
    inventoryClicked = false;
    cityName = "hongKong.png";

    layoutRoot = &engine::addLayout(*this, kLayout);
    cityScrollView_ = layoutRoot->findChild<engine::ScrollView>(kScrollView);
    if (!cityScrollView_) {
        // Reported as missing, and replaced by an empty list so that the rest of the map builds.
        layoutRoot->child(kScrollView);
        auto empty = engine::ScrollView::create({1136, 640});
        layoutRoot->addChild(empty);
        cityScrollView_ = empty.get();
    }
    cityScrollView_->setScrollBarEnabled(false);
    dimLayer = &layoutRoot->child(kDimLayer);

    createButtons();
    createPlayPannel();
    buildChrome();
    buildSocial();
    wireDailyOffer();
    // Comes after the chrome and the social buttons are built, because the steps dereference hud_
    // and giftCentre_.
    buildBackCascade();

    arrowDown = &layoutRoot->child(kArrowDown);
    arrowUp = &layoutRoot->child(kArrowUp);
    arrowUp->setPositionY(106);
    blink(*arrowDown);

    schedule(
        "status", [this](float dt) { checkScrollStatus(dt); }, kStatusInterval);
    startOffers();
    placeList();
    // The slots map keeps its list where the player left it only on the way back from a slot
    // room; reached from here it opens at its first city again.
    Slots::slotYScrollPos = Slots::kFirstVisitPosition;
    offerTutorial();
    return true;
}

// The saved position counts only for a city other than the first, and only once Play has saved
// one. With cityTag 5 and a saved -2000 the list opens at -2000; with cityTag 0, or nothing saved,
// it opens at -4910.
void ScrollMap::placeList() {
    if (cityTag < 1 || !listPositionSaved_) {
        engine::log::debug("in here now");
        cityScrollView_->setInnerContainerPosition({0, kTopPosition});
    } else {
        engine::log::debug("in here");
        cityScrollView_->setInnerContainerPosition({0, yScrollPos});
    }
    engine::log::debug("inner container pos is {}", cityScrollView_->innerContainerPosition().y);
}

void ScrollMap::createButtons() {
    engine::Node& container = cityScrollView_->child(kCityContainer);
    for (int i = 0; i < kDayMapCityCount; ++i) {
        engine::Node& button = container.child(i);
        cityButtons.push_back(button.self());
        if (i == 0) {
            engine::KeyValueStore::shared().setBool("LEVELOPENED0", true);
        }
    }
    markLockedCities();
    buttonsTouched();
}

// A button's tag doubles as its index into collectionList. The level needed is itself enough: with
// unlockATLevel 5, a player at level 4 sees the padlock and one at level 5 does not.
void ScrollMap::markLockedCities() {
    // A city the player cannot enter yet wears a padlock; one the data does not list stays locked.
    const int level = profile->getUserLevel();
    for (const engine::NodePtr& button : cityButtons) {
        const int index = button->tag();
        bool locked = true;
        if (index >= 0 && index < static_cast<int>(collectionList.size())) {
            CitiesItems::CITYDATA rules;
            cityData->loadCityGamePlayData(collectionList[static_cast<std::size_t>(index)].CityName, rules);
            locked = level < rules.unlockATLevel;
        }
        button->child(kCityPadlock).setVisible(locked);
        button->child(kCityMarker)
            .setColor(locked ? engine::Color3{170, 160, 190} : engine::Color3{255, 255, 255});
    }
}

// The lock is passed as a function that reads the static flag when asked, so locking the map needs
// no change to the buttons.
void ScrollMap::buttonsTouched() {
    for (const engine::NodePtr& button : cityButtons) {
        tap::attach(*button, {.lockOpen = [] { return buttonclickAble; },
                              .onTap = [this](engine::Node& city) { cityTapped(city.tag()); }});
    }
}

void ScrollMap::lockMap() {
    buttonclickAble = false;
    cityScrollView_->setTouchEnabled(false);
}

void ScrollMap::unlockMap() {
    cityScrollView_->setTouchEnabled(true);
    buttonclickAble = true;
}

// The close and open functions capture this map, so the lock must not be used after the map is
// gone.
ScreenLock ScrollMap::mapLock() {
    return {.isOpen = [] { return buttonclickAble; },
            .close = [this] { lockMap(); },
            .open = [this] { unlockMap(); }};
}

// The inner position runs from -4910 at the top to 0 at the bottom, and an arrow blinks where
// there is more to see: at -4910 only the down arrow, at -2000 both, at 0 only the up arrow. The
// comparisons include values beyond either end.
void ScrollMap::updateArrows() {
    const float y = cityScrollView_->innerContainerPosition().y;
    if (y <= kTopPosition) {
        stopBlinking(*arrowUp);
        blink(*arrowDown);
    } else if (y >= 0) {
        blink(*arrowUp);
        stopBlinking(*arrowDown);
    } else {
        blink(*arrowUp);
        blink(*arrowDown);
    }
}
