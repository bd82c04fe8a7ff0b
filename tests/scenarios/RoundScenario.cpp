/*
 * Ends a whole game and starts it again within one test while its data folder stays, so that
 * account state can be compared across the restart. signIn() builds a driver on that folder;
 * signOut() and TearDown() drop the driver first and then clear the game's singletons. The flag
 * enteredBefore_ decides whether a sign-in goes through the title or only waits for data. The node
 * lookups and shown() read the live scene and managers, so they belong between a signIn() and the
 * next signOut().
 */
#include "scenarios/RoundScenario.h"

#include "engine/base/Engine.h"
#include "engine/scene/Stage.h"
#include "game/client/VizirClient.h"
#include "game/core/CityDataManager.h"
#include "game/core/GameSceneManager.h"
#include "game/core/PlayerProfileManager.h"
#include "game/core/PowerManager.h"
#include "game/maps/ScrollMap.h"
#include "game/social/FacebookManager.h"

namespace {

// Bounds the polling in signIn(): steps of 0.5 s give at most 40 looks.
constexpr double kSignInSeconds = 20;
/// What a request needs at most to be answered, latency included, before the game shuts down.
constexpr double kSettleSeconds = 8;

/// Forgets every manager, as a new start of the program would.
void forgetTheGame() {
    // The empty scene goes in, and the stage ticks once with no time passing, while the managers
    // still exist, so whatever the swap triggers can still reach them.
    engine::Stage& stage = engine::Engine::stage();
    stage.replaceScene(engine::Scene::create());
    stage.tick(0);
    VizirClient::destroyInstance();
    FacebookManager::destroyInstance();
    SceneManager::GameSceneManager::destroyInstance();
    PowerManager::destroyInstance();
    CityDataManager::destroyInstance();
    PlayerProfileManager::destroyInstance();
}

// Searches depth first, a parent before its children. If A and B are siblings and both A's child C
// and B match, C is returned. The pointer owns nothing and is good only while the node lives.
engine::Node* firstMatching(engine::Node& node, const std::function<bool(engine::Node&)>& match) {
    if (match(node)) {
        return &node;
    }
    for (const auto& child : node.children()) {
        if (engine::Node* found = firstMatching(*child, match)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const AccountView& view) {
    out << "{coins " << view.coins << ", chips " << view.chips << ", level " << view.level << ", powers";
    for (int p : view.powers) {
        out << ' ' << p;
    }
    out << ", items";
    for (std::size_t i = 0; i < view.itemCounts.size(); ++i) {
        // A locked item gets an L: counts 2 and 0 with the second locked print as "2 0L". The
        // index serves both vectors, so they must be equally long; shown() fills them in pairs.
        out << ' ' << view.itemCounts[i] << (view.itemsUnlocked[i] ? "" : "L");
    }
    return out << '}';
}

void RoundScenario::TearDown() {
    // After a signOut() the driver is already null and this does nothing, so a test may end signed
    // in or signed out.
    driver.reset();
    forgetTheGame();
}

void RoundScenario::signIn() {
    ASSERT_EQ(driver, nullptr) << "signed in already";
    driver = std::make_unique<drive::Driver>(drive::DriverOptions{
        .dataDir = folder_.path(), .seed = seed_, .phone = phone, .freshPlayer = freshPlayer});
    if (!enteredBefore_) {
        // Set before the map is entered, so even a failed first entry makes the next sign-in take
        // the waiting path below.
        enteredBefore_ = true;
        enterDayMap();
        problems();  // the way in is the title's and the map's to look at
        return;
    }
    for (double t = 0; t < kSignInSeconds; t += 0.5) {
        wait(0.5);
        // The server's answer alone does not end the wait: the city data must verify too, because
        // shown() reads it.
        if (VizirClient::getInstance()->getGotUpdateFromServer() &&
            CityDataManager::getInstance()->verifyDataAvailablity()) {
            return;
        }
    }
    FAIL() << "no sign-in within " << kSignInSeconds << " s";
}

void RoundScenario::signOut() {
    // Must come before the reset, since waiting goes through the driver.
    wait(kSettleSeconds);
    driver.reset();
    forgetTheGame();
}

void RoundScenario::latency(double seconds) {
    EXPECT_EQ(run("latency " + std::to_string(seconds)), "{}");
}

engine::Node* RoundScenario::findFirstMatching(const std::function<bool(engine::Node&)>& match) {
    engine::Node* root = engine::Engine::stage().runningScene();
    return root ? firstMatching(*root, match) : nullptr;
}

engine::Node* RoundScenario::find(std::initializer_list<int> path) {
    return findIn(engine::Engine::stage().runningScene(), path);
}

engine::Node* RoundScenario::findIn(engine::Node* root, std::initializer_list<int> path) {
    if (!root || path.size() == 0) {
        return nullptr;
    }
    // The first tag is looked for anywhere below the root, the rest among each one's children.
    const int first = *path.begin();
    // The root itself is tested too. There is no going back: for {5, 7}, if the first node tagged
    // 5 has no child 7, the result is nullptr even when another 5 has one.
    engine::Node* node = firstMatching(*root, [first](engine::Node& n) { return n.tag() == first; });
    for (auto tag = path.begin() + 1; node && tag != path.end(); ++tag) {
        node = node->findChild(*tag);
    }
    return node;
}

void RoundScenario::press(engine::Node* node) {
    ASSERT_NE(node, nullptr) << "nothing to tap";
    ASSERT_TRUE(node->isVisibleOnScreen()) << "tapping a hidden node";
    tap(*node);
}

void RoundScenario::chooseDayMapCity(int city) {
    ScrollMap::cityTag = city;
    PlayerProfileManager::getInstance()->setCurrentCityTag(city);
}

AccountView RoundScenario::shown(int city) {
    AccountView view;
    PlayerProfileManager* profile = PlayerProfileManager::getInstance();
    view.coins = profile->getVizirCoins();
    view.chips = profile->getVizirCredits();
    view.level = profile->getUserLevel();
    for (const PowerEntry& entry : PowerManager::getInstance()->getAvailablePowerUps()) {
        view.powers.push_back(entry->getTotalAvailableCount());
    }
    CityDataManager* cityData = CityDataManager::getInstance();
    cityData->loadMapAssetsInfoData(CityDataManager::MAP_VIZIR, CityDataManager::OWNER_SELF);
    std::vector<CitiesItems::CITYINVENTORYDATA> list;
    cityData->loadCitiesInventoryInfo(list, CityDataManager::OWNER_SELF);
    // An index outside the list, such as 3 with three cities, still returns the coins, chips,
    // level and powers, with both item vectors empty.
    if (city < 0 || city >= static_cast<int>(list.size())) {
        return view;
    }
    for (const auto& item : list[static_cast<std::size_t>(city)].InventoryItems) {
        view.itemCounts.push_back(item.ItemCount);
        view.itemsUnlocked.push_back(item.ItemUnlocked);
    }
    return view;
}
