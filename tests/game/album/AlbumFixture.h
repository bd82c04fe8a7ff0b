#pragma once
// The collections album over a bare screen, drawn headless with the game's baked pictures, on city
// rules and collections that each test writes for itself.

#include "engine/assets/Value.h"
#include "engine/base/Engine.h"
#include "engine/scene/Stage.h"
#include "game/core/CityDataManager.h"
#include "game/maps/Inventory.h"
#include "game/support/DrawingFixture.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace albumtest {

/// One city of a map's collection, as the server sends it.
struct City {
    std::string name = "chicago";
    std::string folder = "Chicago_items/";
    std::string thumbnail = "Chicago-thumb.png";
    /// Each item's cards held; an item is unlocked when it has a count of 1 or more, or is listed in
    /// `unlockedEmpty`.
    std::vector<int> counts = std::vector<int>(12, 0);
    std::vector<int> unlockedEmpty;
    int completionCount = 0;
    int completionReward = 0;

    /// A city with its first `n` items unlocked, one card each.
    static City withUnlocked(int n, City city);
};

/// The pictures of one real collection of a map, repeated as needed.
City cityOf(CityDataManager::MAPNAME map, int index = 0);

/// The value of a form field of a request body, or "" when it has none.
std::string formField(const std::string& body, const std::string& key);

}  // namespace albumtest

class AlbumFixture : public DrawingFixture {
  protected:
    void SetUp() override;
    void TearDown() override;

    /// The map's collection for the player (or the friend).
    void setCollections(CityDataManager::MAPNAME map, const std::vector<albumtest::City>& cities,
                        CityDataManager::INVENTORY_OWNER owner = CityDataManager::OWNER_SELF);
    /// The same city `count` times.
    void setCollections(CityDataManager::MAPNAME map, int count, const albumtest::City& city);
    /// Rules under a key: a day-map city's name, or "slots", "highroller", "vip", "limited".
    void setRules(const std::string& key, engine::ValueMap rules);

    /// Opens an album of a map over the screen, and lets it build.
    Inventory& openAlbum(CityDataManager::MAPNAME map, Inventory::Opening opening);
    Inventory& openAlbum(CityDataManager::MAPNAME map) { return openAlbum(map, Inventory::Opening{}); }
    /// The album on the screen, or nullptr.
    Inventory* album() const;
    engine::Node& book();
    engine::Node& layoutRoot();
    /// The city grid that is open, or nullptr.
    engine::Node* grid();
    /// The item popup on the running scene, or nullptr.
    engine::Node* itemPopup() const;
    using DrawingFixture::tap;
    void tap(const engine::Node& node);
    void drag(engine::Vec2 from, engine::Vec2 to);
    /// Lets the background loads finish and delivers them, loads that they start included.
    void settleAll();
    /// Saves a picture of the screen when VIZIR_SHOTS names a folder for them.
    void shot(const std::string& name);

    std::shared_ptr<engine::Layer> screen;
    CityDataManager* cities = nullptr;
};
