/*
 * Turns a request for a screen into a list of sheets, a count of arrivals and a scene replacement.
 * loadScene records the request and calls the target's create routine, which hands its list to
 * requestSheets; each picture that has to be loaded comes back through dispatchArrival to
 * sheetArrived, and completeSwitch runs when the count reaches the total. The gift centre and
 * leaderboard loaders follow the same pattern but end in a stored callback. Each of the three has
 * its own generation number, so that a late picture of an older request is registered without
 * being counted for the current one.
 */
#include "game/core/GameSceneManager.h"

#include "engine/base/Engine.h"
#include "engine/base/Log.h"
#include "engine/render/FrameStore.h"
#include "engine/render/TextureStore.h"
#include "engine/scene/Stage.h"
#include "game/common/ConnectingCircle.h"
#include "game/core/CityDataManager.h"
#include "game/core/CollectionSheets.h"
#include "game/core/Singleton.h"
#include "game/maps/AdultMap.h"
#include "game/maps/HighRoller.h"
#include "game/maps/MenuUp.h"
#include "game/maps/ScrollMap.h"
#include "game/slots/PlaySlots.h"
#include "game/slots/Slots.h"
#include "game/social/FriendTab.h"
#include "game/vizir/GameOver.h"
#include "game/vizir/PlayVizir.h"

namespace SceneManager {

namespace {

constexpr float kTransitionSeconds = 2.0f;
constexpr const char* kLeaderBoardPlist = "leaderBoard/UI/leaderBoard_ui.plist";
constexpr const char* kLeaderBoardPicture = "leaderBoard/UI/leaderBoard_ui.png";

/// "bg/bg_Items-0.jpg" gives "bg/bg_Items-0.plist".
std::string plistOf(const std::string& picture) {
    return picture.substr(0, picture.size() >= 3 ? picture.size() - 3 : 0) + "plist";
}

bool registered(const std::string& plist) {
    return engine::FrameStore::shared().hasSheet(plist);
}

// Cuts by length only and doesn't compare the prefix. A text no longer than the prefix gives an
// empty string, as substr throws when the start lies beyond the end.
std::string without(const std::string& text, std::size_t prefix) {
    return text.size() > prefix ? text.substr(prefix) : std::string();
}

}  // namespace

GameSceneManager* GameSceneManager::getInstance() {
    return Singleton<GameSceneManager>::get();
}

void GameSceneManager::destroyInstance() {
    Singleton<GameSceneManager>::destroy();
}

// The pointer is fetched once and kept, so this manager must not be used after CityDataManager has
// been destroyed.
GameSceneManager::GameSceneManager() : cityDataManager(CityDataManager::getInstance()) {}

void GameSceneManager::PendingCallback::operator()() const {
    // `owned` is needed because an empty weak pointer also counts as expired: without it, a
    // callback given with no owner would never run.
    if (run && (!owned || !owner.expired())) {
        run();
    }
}

// With no running scene the circle is still created and kept in connectingCircle, but attached to
// nothing.
void GameSceneManager::createConnectingCircle() {
    engine::Scene* scene = engine::Engine::stage().runningScene();
    connectingCircle = ConnectingCircle::create();
    connectingCircle->spin(1.0f);
    if (scene) {
        scene->addChild(connectingCircle, ConnectingCircle::kZOrder, ConnectingCircle::kTag);
    }
}

void GameSceneManager::loadScene(SCENE_STACK target, bool transition, int param, int param2) {
    // Tested before any field is written, so a dropped request can't change the target or the
    // parameters of the switch under way.
    if (isLoading) {
        return;
    }
    // An enum variable can hold a number outside its names. Rejecting it before isLoading is set
    // matters: no case below would match, and no completion would clear the flag again.
    if (target < VIZIR_MAP || target > GAME_OVER) {
        engine::log::warn("no scene {} to switch to", static_cast<int>(target));
        return;
    }
    isLoading = true;
    engine::log::debug("Check");
    withTransition = transition;
    sceneParam = param;
    sceneParam2 = param2;
    currentScene = target;
    // Reset here and not in requestSheets, which only adds to it. A leftover count would complete
    // the switch too early.
    loadedCount(target) = 0;

    // Both tables are indexed by the target itself, so their order must follow the enum from
    // VIZIR_MAP = 0 to VIP_MAP = 3.
    static constexpr const char* kMenuNames[] = {"daymap", "slots", "highroller", "adult"};
    static constexpr CityDataManager::MAPNAME kMaps[] = {
        CityDataManager::MAP_VIZIR, CityDataManager::MAP_SLOTS, CityDataManager::MAP_HIGHROLLER,
        CityDataManager::MAP_VIP};
    switch (target) {
        case VIZIR_MAP:
        case SLOTS_MAP:
        case HIGH_ROLLER_MAP:
        case VIP_MAP: {
            MenuUp::mapName = kMenuNames[target];
            if (target == VIP_MAP) {
                ScrollMap::cityName = "Burlesque-bg.png";
            }
            const CityDataManager::MAPNAME map = kMaps[target];
            // The map choice is recorded before the sheets are requested, as the request can
            // complete at once and create the new scene inside the call.
            cityDataManager->loadMapAssetsInfoData(map, CityDataManager::OWNER_SELF);
            cityDataManager->setSelectedMapTag(map);
            cityDataManager->setSelectedInvontoryMapTag(map);
            if (target == VIZIR_MAP) {
                createVizirMapScene();
            } else if (target == SLOTS_MAP) {
                createSlotsMapScene();
            } else if (target == HIGH_ROLLER_MAP) {
                createplayHighRollerScene();
            } else {
                createVipMapScene();
            }
            break;
        }
        // This target and GAME_OVER get their circle here; the create routines of the maps and of
        // PLAY_SLOTS make their own. Adding a call on both sides would put two circles on the
        // scene.
        case PLAY_VIZIR:
            createConnectingCircle();
            createplayVizirScene();
            break;
        case PLAY_SLOTS:
            createPlaySlotsScene();
            break;
        case GAME_OVER:
            createConnectingCircle();
            createGameOverScene();
            break;
    }
}

// Returns a reference, so callers reset and increment the counter in place. GAME_OVER leaves the
// switch by its break and gets the last counter, as would a value that is not in the enum.
int& GameSceneManager::loadedCount(SCENE_STACK target) {
    switch (target) {
        case VIZIR_MAP:
            return vizirMapLoadedCount;
        case SLOTS_MAP:
            return slotsMapLoadedCount;
        case HIGH_ROLLER_MAP:
            return highRollerLoadedCount;
        case VIP_MAP:
            return vipMapLoadedCount;
        case PLAY_VIZIR:
            return playVizirLoadedCount;
        case PLAY_SLOTS:
            return playSlotsLoadedCount;
        case GAME_OVER:
            break;
    }
    return gameOverLoadedCount;
}

void GameSceneManager::createVizirMapScene() {
    createConnectingCircle();
    engine::log::debug("day map sheets loaded so far: {}", vizirMapLoadedCount);
    requestSheets(VIZIR_MAP, mapSheets(VIZIR_MAP));
}

void GameSceneManager::createSlotsMapScene() {
    createConnectingCircle();
    requestSheets(SLOTS_MAP, mapSheets(SLOTS_MAP));
}

void GameSceneManager::createplayHighRollerScene() {
    createConnectingCircle();
    requestSheets(HIGH_ROLLER_MAP, mapSheets(HIGH_ROLLER_MAP));
}

void GameSceneManager::createVipMapScene() {
    createConnectingCircle();
    requestSheets(VIP_MAP, mapSheets(VIP_MAP));
}

void GameSceneManager::createplayVizirScene() {
    requestSheets(PLAY_VIZIR, roomSheets());
}

void GameSceneManager::createPlaySlotsScene() {
    createConnectingCircle();
    requestSheets(PLAY_SLOTS, slotRoomSheets());
}

void GameSceneManager::createGameOverScene() {
    requestSheets(GAME_OVER, resultsSheets());
}

// This routine and the six after it differ only in the target they pass on; dispatchArrival
// chooses among them.
void GameSceneManager::vizirMapSceneLoaded(std::string picture) {
    sheetArrived(VIZIR_MAP, picture);
}

void GameSceneManager::slotsSceneLoaded(std::string picture) {
    sheetArrived(SLOTS_MAP, picture);
}

void GameSceneManager::highRollerSceneLoaded(std::string picture) {
    sheetArrived(HIGH_ROLLER_MAP, picture);
}

void GameSceneManager::vipMapSceneLoaded(std::string picture) {
    sheetArrived(VIP_MAP, picture);
}

void GameSceneManager::playVizirSceneLoaded(std::string picture) {
    sheetArrived(PLAY_VIZIR, picture);
}

void GameSceneManager::playSlotsSceneLoaded(std::string picture) {
    sheetArrived(PLAY_SLOTS, picture);
}

void GameSceneManager::gameOverSceneLoaded(std::string picture) {
    sheetArrived(GAME_OVER, picture);
}

// The day map's artwork is split over seven sheets, "bg/bg_Items-0" to "bg/bg_Items-6"; the other
// maps have one each. A target that is not a map gives an empty list, which roomSheets relies on.
std::vector<GameSceneManager::Sheet> GameSceneManager::mapSheets(SCENE_STACK map) const {
    switch (map) {
        case VIZIR_MAP: {
            std::vector<Sheet> sheets;
            for (int i = 0; i < 7; ++i) {
                const std::string base = "bg/bg_Items-" + std::to_string(i);
                sheets.push_back({base + ".plist", base + ".jpg"});
            }
            return sheets;
        }
        case SLOTS_MAP:
            return {{"slot bg 2/slots_bg_image.plist", "slot bg 2/slots_bg_image.jpg"}};
        case HIGH_ROLLER_MAP:
            return {{"Highroller_bg/Highroller_bg.plist", "Highroller_bg/Highroller_bg.jpg"}};
        case VIP_MAP:
            return {{"adultmap_bg/adult_bg.plist", "adultmap_bg/adult_bg.jpg"}};
        default:
            return {};
    }
}

std::vector<GameSceneManager::Sheet> GameSceneManager::roomSheets() {
    // The list is a member that outlives the room, so it is emptied before it is filled again.
    collectionList.clear();
    cityDataManager->loadCitiesInventoryInfo(collectionList, CityDataManager::OWNER_SELF);
    // A tag outside the list selects an empty record instead of reading past the end: with five
    // cities, tags 0 to 4 pick one, while -1 and 5 give the default.
    const int city = ScrollMap::cityTag;
    currentCollection = city >= 0 && city < static_cast<int>(collectionList.size())
                            ? collectionList[static_cast<std::size_t>(city)]
                            : CitiesItems::CITYINVENTORYDATA{};
    engine::log::debug("city name is now {}", currentCollection.CityName);

    std::vector<Sheet> sheets{{"win_situation/win_situation/win_situations.plist",
                               "win_situation/win_situation/win_situations.png"},
                              {"VizirBall/VizirBall.plist", "VizirBall/VizirBall.png"}};
    const CityDataManager::MAPNAME map = cityDataManager->getSelectedMapTag();
    // Joining a friend's room also requests the background of the selected map. PLAY_VIZIR stands
    // for "no background", since mapSheets returns nothing for it. On the day map this makes 2 + 7
    // sheets, and a tenth if the collection is in the table.
    if (FriendTab::joiningFriendRoom) {
        const SCENE_STACK background = map == CityDataManager::MAP_VIZIR        ? VIZIR_MAP
                                       : map == CityDataManager::MAP_HIGHROLLER ? HIGH_ROLLER_MAP
                                       : map == CityDataManager::MAP_VIP        ? VIP_MAP
                                                                                : PLAY_VIZIR;
        for (Sheet& sheet : mapSheets(background)) {
            sheets.push_back(std::move(sheet));
        }
    }
    if (auto base = CollectionSheets::forMapCity(map, currentCollection.CityName)) {
        sheets.push_back({*base + ".plist", *base + ".png"});
    }
    return sheets;
}

std::vector<GameSceneManager::Sheet> GameSceneManager::slotRoomSheets() const {
    std::vector<Sheet> sheets;
    if (FriendTab::joiningFriendRoom) {
        sheets = mapSheets(SLOTS_MAP);
    }
    // Slot cities are told apart by their exact icon file name. These two go without the shared
    // sheet; any other name, even one that the table doesn't know, gets it.
    if (Slots::slotsCity != "chinesenewyears.png" && Slots::slotsCity != "diadelosmuertos.png") {
        sheets.push_back({"Seventies 70/seventies 70.plist", "Seventies 70/seventies 70.png"});
    }
    if (auto base = CollectionSheets::forSlotIcon(Slots::slotsCity)) {
        sheets.push_back({*base + ".plist", *base + ".png"});
    }
    return sheets;
}

// Besides listing the sheet, this sets ScrollMap::cityName for three of the maps; for the others
// the name stays as it was. An empty result is valid: the switch then completes without loading
// anything.
std::vector<GameSceneManager::Sheet> GameSceneManager::resultsSheets() {
    const CityDataManager::MAPNAME map = cityDataManager->getSelectedMapTag();
    if (map == CityDataManager::MAP_HIGHROLLER) {
        ScrollMap::cityName = "highroller";
    } else if (map == CityDataManager::MAP_VIP) {
        ScrollMap::cityName = "vip";
    } else if (map == CityDataManager::MAP_LIMITED) {
        ScrollMap::cityName = "limited";
    }
    std::vector<CitiesItems::CITYINVENTORYDATA> cities;
    cityDataManager->loadCitiesInventoryInfo(cities, CityDataManager::OWNER_SELF);
    if (sceneParam < 0 || sceneParam >= static_cast<int>(cities.size())) {
        return {};
    }
    std::string folder = cities[static_cast<std::size_t>(sceneParam)].InventoryAssetsFolderPath;
    // The last character is dropped whatever it is, so the path is expected to end in a separator:
    // "Abc/" becomes "Abc", and the day map then uses "Cities_Items/Abc/Abc". pop_back on an empty
    // string is undefined, hence the test.
    if (!folder.empty()) {
        folder.pop_back();
    }
    engine::log::debug("city name is tag is now end {}", folder);
    // Tested after the cut, so it catches both an empty path and one of a single character.
    if (folder.empty()) {
        return {};
    }
    std::string base;
    switch (map) {
        case CityDataManager::MAP_VIZIR:
            base = "Cities_Items/" + folder + "/" + folder;
            break;
        case CityDataManager::MAP_HIGHROLLER:
            // The prefix is measured without its closing slash, so the remainder brings its own:
            // "Highroller_bg/InventoryItems/Abc" leaves "/Abc", and the base becomes
            // "Highroller_bg/InventoryItems/Abc/Abc". The VIP case works the same way.
            base = folder + without(folder, std::string_view("Highroller_bg/InventoryItems").size());
            break;
        case CityDataManager::MAP_VIP:
            base = folder + without(folder, std::string_view("adult_collectives").size());
            break;
        case CityDataManager::MAP_LIMITED:
            base = folder + "/" + folder;
            break;
        default:
            return {};
    }
    engine::log::debug("string loaded is {}", base + ".png");
    return {{base + ".plist", base + ".png"}};
}

void GameSceneManager::requestSheets(SCENE_STACK target, const std::vector<Sheet>& sheets) {
    // Every sheet asked for is counted, so a switch always completes, also with none to load.
    const unsigned generation = ++switchGeneration_;
    // Set before the loop, because arrivals are compared with it. With three sheets of which two
    // are registered, the count stands at 2 after the loop and the one arrival brings it to 3.
    switchTotal_ = sheets.size();
    for (const Sheet& sheet : sheets) {
        if (registered(sheet.plist)) {
            ++loadedCount(target);
            continue;
        }
        // The callback captures the picture's name and the generation by value, since the list is
        // gone by the time it runs. It asks whether the manager still exists before fetching it,
        // and it counts the arrival without looking at the texture.
        engine::TextureStore::shared().loadAsync(
            sheet.picture, [target, generation, picture = sheet.picture](engine::TexturePtr) {
                if (Singleton<GameSceneManager>::exists()) {
                    getInstance()->dispatchArrival(target, generation, picture);
                }
            });
    }
    // Needed when the list is empty or every sheet was registered, as no arrival would then finish
    // the switch. If arrivals during the loop have already completed it, isLoading is false and it
    // isn't completed twice.
    if (isLoading && generation == switchGeneration_ &&
        static_cast<std::size_t>(loadedCount(target)) >= switchTotal_) {
        completeSwitch();
    }
}

void GameSceneManager::dispatchArrival(SCENE_STACK target, unsigned generation, const std::string& picture) {
    // Both tests are needed: the generation rules out an older request, and isLoading a current
    // one that is already complete. Neither kind of picture touches the count.
    if (generation != switchGeneration_ || !isLoading) {
        // A sheet of a switch that has completed already: its frames are still worth keeping.
        engine::FrameStore::shared().addSheet(plistOf(picture));
        return;
    }
    switch (target) {
        case VIZIR_MAP:
            vizirMapSceneLoaded(picture);
            break;
        case SLOTS_MAP:
            slotsSceneLoaded(picture);
            break;
        case HIGH_ROLLER_MAP:
            highRollerSceneLoaded(picture);
            break;
        case VIP_MAP:
            vipMapSceneLoaded(picture);
            break;
        case PLAY_VIZIR:
            playVizirSceneLoaded(picture);
            break;
        case PLAY_SLOTS:
            playSlotsSceneLoaded(picture);
            break;
        case GAME_OVER:
            gameOverSceneLoaded(picture);
            break;
    }
}

void GameSceneManager::sheetArrived(SCENE_STACK target, const std::string& picture) {
    engine::log::debug("name is {}", picture.substr(0, picture.size() >= 3 ? picture.size() - 3 : 0));
    ++loadedCount(target);
    // The frames are registered before the count is tested, so that the new scene is created with
    // its last sheet in the store.
    engine::FrameStore::shared().addSheet(plistOf(picture));
    if (static_cast<std::size_t>(loadedCount(target)) == switchTotal_) {
        completeSwitch();
    }
}

void GameSceneManager::completeSwitch() {
    engine::Stage& stage = engine::Engine::stage();
    // The results leave here, before withTransition is looked at. They also clear isLoading before
    // their scene is created, while the other targets clear it afterwards, so a loadScene call
    // made during the creation of one of those scenes is dropped.
    if (currentScene == GAME_OVER) {
        isLoading = false;
        stage.replaceScene(GameOver::createScene(sceneParam));
        return;
    }
    engine::ScenePtr scene;
    switch (currentScene) {
        case VIZIR_MAP:
            scene = ScrollMap::createScene();
            break;
        case SLOTS_MAP:
            scene = Slots::createScene();
            break;
        case HIGH_ROLLER_MAP:
            scene = HighRoller::createScene();
            break;
        case VIP_MAP:
            scene = AdultMap::createScene();
            break;
        case PLAY_VIZIR:
            scene = PlayVizir::createScene();
            break;
        case PLAY_SLOTS:
            scene = PlaySlots::createScene();
            break;
        // Handled above; the case only completes the switch over the enum.
        case GAME_OVER:
            break;
    }
    isLoading = false;
    if (withTransition) {
        withTransition = false;
        stage.replaceSceneWithTransition(scene, kTransitionSeconds);
    } else {
        stage.replaceScene(scene);
    }
}

// Unlike loadScene, a new request replaces one that is still loading: names, count and callback
// are overwritten, and the earlier callback never runs. The callback may run before this method
// returns if nothing has to be loaded.
void GameSceneManager::giftCenterLazyLoadTexture(std::vector<std::string> names,
                                                 std::function<void()> callback,
                                                 const engine::NodePtr& owner) {
    giftSheetNames = std::move(names);
    giftLoadedCount = 0;
    giftCallback = PendingCallback{std::move(callback), owner, owner != nullptr};
    giftPending_ = true;
    const unsigned generation = ++giftGeneration_;
    // Only names of the sheet table have a sheet to wait for, so every load completes.
    std::vector<std::string> pictures;
    giftTotal_ = 0;
    // The total is complete before the first load starts, so no arrival can meet a partial one.
    // With one unknown name, one registered and one new, the total is 2, the count 1 and one
    // picture is requested. A name given twice is counted twice and, if not registered, requested
    // twice.
    for (const std::string& name : giftSheetNames) {
        if (auto base = CollectionSheets::forAnyName(name)) {
            ++giftTotal_;
            if (registered(*base + ".plist")) {
                ++giftLoadedCount;
            } else {
                pictures.push_back(*base + ".png");
            }
        }
    }
    // Loops over the local list, because finishGiftLoad clears giftSheetNames.
    for (const std::string& picture : pictures) {
        engine::TextureStore::shared().loadAsync(picture, [generation, picture](engine::TexturePtr) {
            if (!Singleton<GameSceneManager>::exists()) {
                return;
            }
            GameSceneManager* self = getInstance();
            if (generation == self->giftGeneration_ && self->giftPending_) {
                self->giftCenterResourcesLoaded(picture);
            } else {
                engine::FrameStore::shared().addSheet(plistOf(picture));  // a load a later one replaced
            }
        });
    }
    // Covers a request with nothing left to load. giftPending_ is false if the arrivals have
    // already finished it, and the generation differs if a callback has started another request,
    // so the callback runs once.
    if (generation == giftGeneration_ && giftPending_ &&
        static_cast<std::size_t>(giftLoadedCount) == giftTotal_) {
        finishGiftLoad();
    }
}

void GameSceneManager::giftCenterResourcesLoaded(std::string picture) {
    engine::log::debug("name is {}", picture.substr(0, picture.size() >= 3 ? picture.size() - 3 : 0));
    engine::FrameStore::shared().addSheet(plistOf(picture));
    if (static_cast<std::size_t>(++giftLoadedCount) == giftTotal_) {
        finishGiftLoad();
    }
}

// The callback may itself ask for another gift load. For that reason the flag and the names are
// cleared before it runs, which leaves the new request's values alone, and a copy is called, so
// that overwriting giftCallback doesn't destroy the function being run.
void GameSceneManager::finishGiftLoad() {
    giftPending_ = false;
    giftSheetNames.clear();
    PendingCallback callback = giftCallback;
    callback();
}

void GameSceneManager::leaderBoardGlobalLazyLoadTexture(std::function<void()> callback,
                                                        const engine::NodePtr& owner) {
    leaderBoardLoadedCount = 0;
    leaderBoardCallback = PendingCallback{std::move(callback), owner, owner != nullptr};
    const unsigned generation = ++leaderBoardGeneration_;
    // With the sheet registered, the callback runs before this method returns, so the caller must
    // have its own state ready by then.
    if (registered(kLeaderBoardPlist)) {
        leaderBoardLoadedCount = 1;
        leaderBoardCallback();
        return;
    }
    engine::TextureStore::shared().loadAsync(kLeaderBoardPicture, [generation](engine::TexturePtr) {
        if (!Singleton<GameSceneManager>::exists()) {
            return;
        }
        GameSceneManager* self = getInstance();
        if (generation == self->leaderBoardGeneration_) {
            self->globalLeaderBoardSceneLoaded(kLeaderBoardPicture);
        } else {
            engine::FrameStore::shared().addSheet(kLeaderBoardPlist);  // a load a later one replaced
        }
    });
}

void GameSceneManager::globalLeaderBoardSceneLoaded(std::string picture) {
    engine::log::debug("name is {}", picture.substr(0, picture.size() >= 3 ? picture.size() - 3 : 0));
    engine::FrameStore::shared().addSheet(kLeaderBoardPlist);
    // The count was reset by the request, so only the first arrival after it runs the callback. It
    // is called through a copy, as in finishGiftLoad, since it may start another load.
    if (++leaderBoardLoadedCount == 1) {
        PendingCallback callback = leaderBoardCallback;
        callback();
    }
}

}  // namespace SceneManager
