// What follows a paid spin besides its coins: the reports to the game server, the treasure chest
// and the collection cards shown one at a time, a pending level-up, the next auto spin, a city
// collection completed, and the picture of a big win to share.

#include "game/slots/SlotsGamePlay.h"

#include "engine/base/Engine.h"
#include "engine/base/Log.h"
#include "engine/render/FrameStore.h"
#include "engine/scene/Stage.h"
#include "game/client/VizirClient.h"
#include "game/common/Tags.h"
#include "game/core/CityDataManager.h"
#include "game/core/PlayerProfileManager.h"
#include "game/maps/CollectionComplete.h"
#include "game/maps/ItemEarnedPop.h"
#include "game/maps/ScrollMap.h"
#include "game/popups/LevelUp.h"
#include "game/popups/TreasureChest.h"
#include "game/slots/Slots.h"
#include "game/social/FacebookManager.h"

#include <fmt/format.h>

namespace {

// The key under which the poll is scheduled and unscheduled; both calls must use the same one.
constexpr const char* kPoll = "checkPopus";

engine::Scene* runningScene() {
    return engine::Engine::stage().runningScene();
}

bool runningSceneTagged(int tag) {
    engine::Scene* scene = runningScene();
    return scene && scene->tag() == tag;
}

bool levelUpShowing() {
    engine::Scene* scene = runningScene();
    return scene && scene->findChild(Tags::TAG_LEVEL_UP_POPUP);
}

}  // namespace

// The coins are a signed change, not a balance. A spin costing 50 that wins 200 is reported as -50
// when it starts and 200 when it is paid; a losing spin reports 0 at the end.
void SlotsGamePlay::postUpdateOnServer(int level, int percentage, int coins) {
    engine::log::debug("slot profile change: level {} percentage {} coins {}", level, percentage, coins);
    VizirClient::PLAYER_SERVER_PROFILE_DATA change;
    change.coins = coins;
    change.experienceLevel = level;
    change.levelPoints = percentage;
    change.slotslevel = 0;
    change.slotslevelpercent = 1;
    client->updatePlayerProfileDataToServer(change, change.statusTypes.slotsGamePlay);
}

// The delay applies before the first check. After that the poll repeats until checkPopus finds
// nothing left to show and unschedules it.
void SlotsGamePlay::scheduleFollowUps(float delay) {
    schedule(
        kPoll, [this](float dt) { checkPopus(dt); }, kPollSeconds, engine::kRepeatForever, delay);
}

// Each tick does at most one thing, in a fixed order: wait for whatever is on show, show one
// reward, show a level-up, and at last end the poll and let auto-spin go on.
void SlotsGamePlay::checkPopus(float) {
    // The poll may tick while a chest or card is on show; leaving here keeps a second scene from
    // being pushed on top of it.
    if (runningSceneTagged(Tags::TAG_TREASURE_CHEST_SCENE) ||
        runningSceneTagged(Tags::TAG_ITEM_EARNED_SCENE)) {
        return;
    }
    if (winOverlayUp() || payTableOpen_) {
        return;  // shown once the overlay or the pay table is out of the way
    }
    // One reward a tick: a chest and two cards need at least three ticks, each waiting for the
    // scene before it to go. Only an empty queue lets the level-up have its turn.
    if (showNextFollowUp()) {
        return;
    }
    engine::Scene* scene = runningScene();
    if (profile->getIsUserLevelUp() && scene && !levelUpShowing()) {
        // Lowered before the popup is made, so one level-up is announced once. If the popup cannot
        // be made, the poll goes on without it.
        profile->setIsUserLevelUp(false);
        if (auto popup = LevelUp::create()) {
            scene->addChild(popup, 1, Tags::TAG_LEVEL_UP_POPUP);
        }
    }
    // The poll stays alive while the popup is up, so the next spin waits until it is closed.
    if (levelUpShowing()) {
        return;
    }
    // Ended before the next spin starts; that spin schedules a poll of its own once it is paid.
    unschedule(kPoll);
    if (autoSpinOn_) {
        initScroll();
    }
}

bool SlotsGamePlay::showNextFollowUp() {
    std::optional<game::slots::FollowUp> next = followUps_.next();
    if (!next) {
        return false;
    }
    if (next->kind == game::slots::FollowUp::Kind::Chest) {
        // The stake comes from the reward itself, not from stake_, which the player may have
        // changed since the spin that won it.
        openChest(next->stake);
    } else {
        showCard(next->card);
    }
    return true;
}

void SlotsGamePlay::openChest(int stake) {
    engine::log::debug("message box is after {}", lastResult_.scatterHits);
    if (runningSceneTagged(Tags::TAG_TREASURE_CHEST_SCENE)) {
        return;
    }
    ScrollMap::cityTag = Slots::slotCityTag;
    engine::Engine::stage().pushScene(TreasureChest::createScene(Slots::slotsImages, stake));
}

void SlotsGamePlay::showCard(int card) {
    ScrollMap::cityTag = Slots::slotCityTag;
    ScrollMap::cityName = Slots::slotsCity;
    std::vector<CitiesItems::CITYINVENTORYDATA> fresh;
    cityData->loadCitiesInventoryInfo(fresh, CityDataManager::OWNER_SELF);
    cityData->setCurrentShadowCardIndex(card);
    // The name fills both places: a city called abc gives night_cities_collectives/abc/abc.plist.
    // The sheet is added before the scene that follows is created.
    const std::string sheet = fmt::format("night_cities_collectives/{0}/{0}.plist", Slots::slotsImages);
    engine::FrameStore::shared().addSheet(sheet);
    engine::log::debug("Slot Plist Loaded :: {}", sheet);
    ItemEarnedPop::fromSlots = true;
    engine::Engine::stage().pushScene(ItemEarnedPop::createScene());
}

// Counts items that are unlocked, not how many copies the player owns.
int SlotsGamePlay::totalUnlockedItemsInCity(const CitiesItems::CITYINVENTORYDATA& city) {
    return static_cast<int>(
        std::count_if(city.InventoryItems.begin(), city.InventoryItems.end(),
                      [](const CitiesItems::INVENTORYITEMS& i) { return i.ItemUnlocked; }));
}

// Celebrates at most one collection a call, the first complete one in the list. While a collection
// popup hangs on this node, nothing more is done.
void SlotsGamePlay::checkIfRoomCompleted(float) {
    // A card still to be announced is announced before its collection is celebrated.
    if (!followUps_.empty() || cityData->currentMapName().empty() ||
        findChild(Tags::TAG_COLLECTION_COMPLETE)) {
        return;
    }
    const std::vector<CitiesItems::CITYINVENTORYDATA>& cities = cityData->ownCityList();
    const CityDataManager::MAPNAME map = cityData->getSelectedInvontoryMapTag();
    const bool ownMap = map == CityDataManager::MAP_VIZIR || map == CityDataManager::MAP_SLOTS;
    for (std::size_t i = 0; i < cities.size(); ++i) {
        const CitiesItems::CITYINVENTORYDATA& city = cities[i];
        // Twelve unlocked items make a set. On the player's own two maps the city must also have
        // no completion or reward recorded: twelve items with a CompletionCount of 1 are passed
        // over there, but count on another map.
        const bool complete = totalUnlockedItemsInCity(city) == 12 &&
                              (!ownMap || (city.CompletionCount == 0 && city.CompletionReward == 0));
        if (!complete) {
            continue;
        }
        engine::log::debug("COMPLETION COUNT IS {} ", city.CompletionCount);
        engine::log::debug("COMPLETION REWARD  COUNT IS {} ", city.CompletionReward);
        const int city_ = static_cast<int>(i);
        // The server hears of the completion only if it was saved here first. The popup below
        // comes up in either case.
        if (cityData->saveDeductInventoryCardAtOnce(city_)) {
            client->syncCitiesInventoryPlayDataToServer(0, 0, map, city_, true);
        }
        profile->setIsUserLevelUp(false);
        // The position in the list serves as the city's tag, so the order of ownCityList matters.
        ScrollMap::cityTag = city_;
        setTag(Tags::TAG_INVENTORY);
        if (auto popup = CollectionComplete::create()) {
            addChild(popup, 1, Tags::TAG_COLLECTION_COMPLETE);
        }
        return;
    }
}

// Brings back the buttons that share hid. After a success the share button returns still disabled,
// so one win is shared once. Both pointers are null if the overlay has gone by the time the
// picture is ready, hence the checks.
void SlotsGamePlay::afterCaptureScreenShot(bool succeeded, const std::string& path) {
    engine::log::debug("After Capture Screen Slots Play");
    if (succeeded) {
        engine::log::info("big win picture saved at {}", path);
        FacebookManager::getInstance()->onSharePhoto(path, FacebookManager::storeLink());
    } else if (shareItem_) {
        // Nothing was shared: the player may try again, or go on.
        shareItem_->setEnabled(true);
    }
    if (continueItem_) {
        continueItem_->setVisible(true);
    }
    if (shareItem_) {
        shareItem_->setVisible(true);
    }
}
