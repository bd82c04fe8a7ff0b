#include "Scenario.h"

#include "engine/base/Engine.h"
#include "engine/base/Log.h"
#include "engine/scene/Stage.h"
#include "game/client/VizirClient.h"
#include "game/core/CityDataManager.h"
#include "game/core/GameSceneManager.h"
#include "game/core/PlayerProfileManager.h"
#include "game/core/PowerManager.h"
#include "game/maps/ScrollMap.h"
#include "game/social/FacebookManager.h"

#include <cstdlib>
#include <ostream>

namespace {

constexpr double kSignInSeconds = 20;
/// What a request needs at most to be answered, latency included, before the game shuts down.
constexpr double kSettleSeconds = 8;

/// Forgets every manager, as a new start of the program would.
void forgetTheGame() {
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

}  // namespace

std::ostream& operator<<(std::ostream& out, const AccountView& view) {
    out << "{coins " << view.coins << ", chips " << view.chips << ", level " << view.level << ", powers";
    for (int p : view.powers) {
        out << ' ' << p;
    }
    out << ", items";
    for (std::size_t i = 0; i < view.itemCounts.size(); ++i) {
        out << ' ' << view.itemCounts[i] << (view.itemsUnlocked[i] ? "" : "L");
    }
    return out << '}';
}

void Scenario::TearDown() {
    driver_.reset();
    forgetTheGame();
}

void Scenario::signIn() {
    ASSERT_EQ(driver_, nullptr) << "signed in already";
    drive::DriverOptions options;
    options.dataDir = folder_.path();
    driver_ = std::make_unique<drive::Driver>(options);
    for (double t = 0; t < kSignInSeconds; t += 0.5) {
        wait(0.5);
        VizirClient* client = VizirClient::getInstance();
        if (client->getGotUpdateFromServer() && CityDataManager::getInstance()->verifyDataAvailablity()) {
            engine::problems::take();  // the title's own pictures are not what these tests look at
            return;
        }
    }
    FAIL() << "no sign-in within " << kSignInSeconds << " s";
}

void Scenario::signOut() {
    wait(kSettleSeconds);
    driver_.reset();
    forgetTheGame();
}

void Scenario::latency(double seconds) {
    EXPECT_EQ(run("latency " + std::to_string(seconds)), "{}");
}

engine::Node* Scenario::sceneRoot() {
    return engine::Engine::stage().runningScene();
}

engine::Node* Scenario::find(std::initializer_list<int> path) {
    engine::Node* root = sceneRoot();
    if (!root || path.size() == 0) {
        return nullptr;
    }
    // The first tag is looked for anywhere on the scene, the rest among each one's children.
    const int first = *path.begin();
    engine::Node* node = findFirstMatching(*root, [first](engine::Node& n) { return n.tag() == first; });
    for (auto tag = path.begin() + 1; node && tag != path.end(); ++tag) {
        node = node->findChild(*tag);
    }
    return node;
}

engine::Node* Scenario::findFirstMatching(engine::Node& node,
                                          const std::function<bool(engine::Node&)>& match) {
    if (match(node)) {
        return &node;
    }
    for (const auto& child : node.children()) {
        if (engine::Node* found = findFirstMatching(*child, match)) {
            return found;
        }
    }
    return nullptr;
}

void Scenario::tap(engine::Node* node) {
    ASSERT_NE(node, nullptr) << "nothing to tap";
    ASSERT_TRUE(node->isVisibleOnScreen()) << "tapping a hidden node";
    const engine::Rect box = node->worldBoundingBox();
    const float x = box.origin.x + box.size.width / 2;
    const float y = box.origin.y + box.size.height / 2;
    EXPECT_EQ(run("tap " + std::to_string(x) + " " + std::to_string(y)), "{}");
}

void Scenario::shot(const std::string& name) {
    if (const char* folder = std::getenv("VIZIR_SHOTS")) {
        run("shot " + std::string(folder) + "/" + name + ".png");
    }
}

void Scenario::expectNoProblems() {
    EXPECT_EQ(run("problems"), "[]");
}

void Scenario::chooseDayMapCity(int city) {
    ScrollMap::cityTag = city;
    PlayerProfileManager::getInstance()->setCurrentCityTag(city);
    VizirClient::getInstance()->sceneManager->loadScene(SceneManager::GameSceneManager::VIZIR_MAP, false, 0,
                                                        0);
    wait(1);
}

AccountView Scenario::shown(int city) {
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
    if (city < 0 || city >= static_cast<int>(list.size())) {
        return view;
    }
    for (const auto& item : list[static_cast<std::size_t>(city)].InventoryItems) {
        view.itemCounts.push_back(item.ItemCount);
        view.itemsUnlocked.push_back(item.ItemUnlocked);
    }
    return view;
}
