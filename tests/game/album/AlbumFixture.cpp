/*
 * Sets up the album tests: it builds made-up collections, puts them into the game's city data,
 * opens the album on a bare layer and finds or touches its parts. The helpers in albumtest
 * describe cities, and setCollections turns them into the nested values that the city data holds.
 * A test fills in the collections first, then calls openAlbum, and only then asks for the layout,
 * the book or the grid. The city data and the album's flags are shared by the whole program, so
 * SetUp puts the flags back before each test.
 */
#include "game/album/AlbumFixture.h"
#include "game/popups/TutorialKeys.h"

#include "engine/render/TextureStore.h"
#include "game/client/VizirClient.h"
#include "game/core/PlayerProfileManager.h"
#include "game/maps/ScrollMap.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace albumtest {

// Works on its own copy and returns it, so one city can serve as the base for several. Only the
// first n counts become 1 and the others keep their values. An n larger than the list stops at its
// end.
City City::withUnlocked(int n, City city) {
    for (int i = 0; i < n && i < static_cast<int>(city.counts.size()); ++i) {
        city.counts[static_cast<std::size_t>(i)] = 1;
    }
    return city;
}

City cityOf(CityDataManager::MAPNAME map, int index) {
    struct Look {
        const char* name;
        const char* folder;
        const char* thumbnail;
    };
    // The outer order has to follow the values of MAPNAME, because the map is used directly as the
    // index below.
    static const std::vector<std::vector<Look>> kLooks = {
        {{"chicago", "Chicago_items/", "Chicago-thumb.png"},
         {"hong kong", "HongKong_items/", "HongKong-thumb.png"},
         {"italy", "Italy_items/", "Italy-thumb.png"}},
        {{"Chinese New Years", "Chinese New Years/", "chinesenewyears-thumb.png"},
         {"Flowers", "Flowers/", "flowers-thumb.png"}},
        {{"Royal Family", "Highroller_bg/InventoryItems/Royal Family/", "RoyalFamily-thumb.png"},
         {"Cleopatra", "Highroller_bg/InventoryItems/Cleopatra/", "Cleopatra-thumb.png"}},
        {{"Burlesque", "adult_collectives/burlesque/", "Burlesque-thumb.png"},
         {"Honeymoon", "adult_collectives/honeymoon/", "Honeymoon-thumb.png"},
         {"Adults In Uniform", "adult_collectives/adultsinuniform/", "AdultsInUniform-thumb.png"}},
        {{"Prince", "princeResources/", "Prince-thumb.png"}},
    };
    const auto& looks = kLooks[static_cast<std::size_t>(map)];
    // The index wraps around, so a test may ask for more cities than are listed. On the first map
    // index 4 gives 4 % 3 = 1, "hong kong".
    const Look& look = looks[static_cast<std::size_t>(index) % looks.size()];
    City city;
    city.name = look.name;
    city.folder = look.folder;
    city.thumbnail = look.thumbnail;
    return city;
}

// Returns the value of the first pair with this key, just as it stands in the body, without
// decoding. Only the first equals sign splits a pair: in "a=1&b=x=y" the key b gives "x=y". A
// missing key and an empty value both give empty text.
std::string formField(const std::string& body, const std::string& key) {
    std::size_t start = 0;
    while (start <= body.size()) {
        std::size_t end = body.find('&', start);
        if (end == std::string::npos) {
            end = body.size();
        }
        const std::string pair = body.substr(start, end - start);
        const std::size_t equals = pair.find('=');
        if (equals != std::string::npos && pair.substr(0, equals) == key) {
            return pair.substr(equals + 1);
        }
        // Past the last pair, end is the body's size, so start becomes size + 1 and the loop ends.
        // A body that ends in "&" leaves start at the size itself, which gives one empty pair that
        // is skipped.
        start = end + 1;
    }
    return {};
}

}  // namespace albumtest

namespace {

engine::Value cityEntry(const albumtest::City& city, int index) {
    engine::ValueVector items;
    for (std::size_t i = 0; i < city.counts.size(); ++i) {
        // An item with a count is always unlocked. unlockedEmpty lists those that are unlocked
        // although the player has none, a state the count alone cannot express.
        const bool unlocked =
            city.counts[i] > 0 || std::find(city.unlockedEmpty.begin(), city.unlockedEmpty.end(),
                                            static_cast<int>(i)) != city.unlockedEmpty.end();
        engine::ValueMap item;
        item["ItemCount"] = engine::Value(city.counts[i]);
        item["ItemUnlocked"] = engine::Value(unlocked);
        item["ItemName"] = engine::Value("Item " + std::to_string(i));
        items.emplace_back(std::move(item));
    }
    engine::ValueMap entry;
    entry["CityName"] = engine::Value(city.name);
    entry["CityIndex"] = engine::Value(index);
    entry["CityBackGroundAssetPath"] = engine::Value("Chicago-bg.png");
    entry["InventoryAssetsFolderPath"] = engine::Value(city.folder);
    entry["InventoryThumbnailPath"] = engine::Value(city.thumbnail);
    entry["CompletionCount"] = engine::Value(city.completionCount);
    entry["CompletionReward"] = engine::Value(city.completionReward);
    entry["InventoryItems"] = engine::Value(std::move(items));
    return engine::Value(std::move(entry));
}

}  // namespace

void AlbumFixture::SetUp() {
    DrawingFixture::SetUp();
    // The album's own layouts and pictures, as the game bakes them.
    const char* baked = std::getenv("VIZIR_ASSETS");
    // Replaces the asset root that the base fixture chose. Without the variable the path is
    // relative, so the tests then have to be started from the folder that holds build.
    engine::Engine::setAssetRoot(baked ? baked : "build/assets");
    client();
    cities = CityDataManager::getInstance();
    // Level 1 is enough for the rule that setCollections adds by default.
    PlayerProfileManager::getInstance()->setUserLevel(1);
    screen = engine::Layer::create();
    stage.replaceScene(engine::Scene::with(screen));
    stage.tick(0);
    // These two are static and keep what the last test left in them, so they are put back here.
    ScrollMap::inventoryClicked = false;
    Inventory::openFriendInventory = false;
    // A player who has seen the tutorial's step on the city grids: its overlay would take the touches.
    tutorial::markDone(tutorial::TUTORIAL_KEYS[2]);
}

void AlbumFixture::TearDown() {
    // Lets go of the layer before the base takes the stage down.
    screen.reset();
    DrawingFixture::TearDown();
}

void AlbumFixture::setCollections(CityDataManager::MAPNAME map, const std::vector<albumtest::City>& list,
                                  CityDataManager::INVENTORY_OWNER owner) {
    engine::ValueVector entries;
    for (std::size_t i = 0; i < list.size(); ++i) {
        entries.push_back(cityEntry(list[i], static_cast<int>(i)));
    }
    engine::ValueMap root =
        owner == CityDataManager::OWNER_SELF ? cities->ownCollectionsData : cities->friendCollectionsData();
    // Starts from the maps already there and replaces one key, so calls for different maps add up
    // while a second call for the same map replaces the first.
    engine::ValueMap maps = root["MapName"].asMap();
    maps[CityDataManager::mapKey(map)] = engine::Value(std::move(entries));
    root["MapName"] = engine::Value(std::move(maps));
    if (owner == CityDataManager::OWNER_SELF) {
        cities->ownCollectionsData = std::move(root);
    } else {
        // A friend's data goes through the game's own parser, while the player's own is put in
        // place directly.
        cities->parseFriendInventoryData(std::move(root));
    }
    // Applies only while there are no rules at all. A test that calls setRules first keeps exactly
    // its own and gets no rule for chicago.
    if (cities->cityGamePlayData.empty()) {
        engine::ValueMap rules;
        rules["unlockATLevel"] = engine::Value(1);
        setRules("chicago", std::move(rules));
    }
    // The maps that share their rules list a level for each city; unless a test says otherwise,
    // every city is open from the start.
    static const char* kGroupKeys[] = {"", "slots", "highroller", "vip", "limited"};
    // The first map has an empty key because its rules are kept by city, so it gets no level list
    // here.
    const std::string key = kGroupKeys[static_cast<std::size_t>(map)];
    if (!key.empty() && !cities->cityGamePlayData.contains(key)) {
        std::string levels;
        for (std::size_t i = 0; i < list.size(); ++i) {
            // Builds one level for each city: three cities give "0, 0, 0".
            levels += i == 0 ? "0" : ", 0";
        }
        engine::ValueMap rules;
        rules["unlockATLevel"] = engine::Value(levels);
        setRules(key, std::move(rules));
    }
}

void AlbumFixture::setCollections(CityDataManager::MAPNAME map, int count, const albumtest::City& city) {
    setCollections(map, std::vector<albumtest::City>(static_cast<std::size_t>(count), city));
}

void AlbumFixture::setRules(const std::string& key, engine::ValueMap rules) {
    cities->cityGamePlayData[key] = engine::Value(std::move(rules));
}

// The map is chosen before the album opens, since the album shows the selected one. Call this only
// where the album is expected to open: the result is dereferenced unchecked.
Inventory& AlbumFixture::openAlbum(CityDataManager::MAPNAME map, Inventory::Opening opening) {
    cities->setSelectedInvontoryMapTag(map);
    Inventory::openOn(*screen, std::move(opening));
    settleAll();
    run(0.1f);
    return *album();
}

Inventory* AlbumFixture::album() const {
    return Inventory::openOnLayer(*screen);
}

engine::Node& AlbumFixture::layoutRoot() {
    return album()->child(Inventory::kLayoutRootTag);
}

// Reaches the book through the open album, so it can be called only while one is open. grid() is
// the one to use when the album may be closed.
engine::Node& AlbumFixture::book() {
    return layoutRoot().child(174);
}

// Gives null when no album is open or when the album shows no city grid, so a test can also check
// for its absence.
engine::Node* AlbumFixture::grid() {
    return album() ? layoutRoot().findChild(Inventory::kCityGridTag) : nullptr;
}

// Searched for in the running scene and not in the album. Null means that no popup is open.
engine::Node* AlbumFixture::itemPopup() const {
    engine::Scene* scene = engine::Engine::stage().runningScene();
    return scene ? scene->findChild(123) : nullptr;
}

void AlbumFixture::tap(const engine::Node& node) {
    const engine::Rect box = node.worldBoundingBox();
    tap({box.midX(), box.midY()});
}

// Moves in ten equal steps with a frame after each, so code that follows the finger sees a path
// and not a jump. From x 100 to 300 the first step is at 120 and the last at 300, where the touch
// then ends.
void AlbumFixture::drag(engine::Vec2 from, engine::Vec2 to) {
    stage.touchBegan(1, from);
    stage.tick(1.0f / 60);
    for (int i = 1; i <= 10; ++i) {
        const float t = static_cast<float>(i) / 10;
        stage.touchMoved(1, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        stage.tick(1.0f / 60);
    }
    stage.touchEnded(1, to);
    stage.tick(1.0f / 60);
}

void AlbumFixture::settleAll() {
    for (int i = 0; i < 3; ++i) {
        settle();
    }
}

void AlbumFixture::shot(const std::string& name) {
    // Without VIZIR_SHOTS this does nothing, so calls can stay in the tests. With it, the name
    // "open" is saved as album-test-open.png.
    if (const char* folder = std::getenv("VIZIR_SHOTS")) {
        std::filesystem::create_directories(folder);
        headless->renderStage();
        headless->savePng(std::filesystem::path(folder) / ("album-test-" + name + ".png"));
    }
}
