// The collections album played by touches over the day map: its pages, its maps, a city's grid and
// an item, the daubers and colours, and the ways it closes.

#include "drive/Driver.h"
#include "engine/base/Engine.h"
#include "engine/base/Log.h"
#include "engine/scene/Stage.h"
#include "game/album/NodeSearch.h"
#include "game/client/VizirClient.h"
#include "game/core/CityDataManager.h"
#include "game/maps/Inventory.h"
#include "game/maps/ScrollMap.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

using nodesearch::at;

namespace {

class AlbumTour : public ::testing::Test {
  protected:
    void SetUp() override { driver = std::make_unique<drive::Driver>(drive::DriverOptions{.seed = 5}); }
    void TearDown() override { driver.reset(); }

    std::string run(const std::string& command) { return driver->run(command); }
    void wait(double seconds) { driver->wait(seconds); }
    void tapAt(engine::Vec2 p) { run("tap " + std::to_string(p.x) + " " + std::to_string(p.y)); }
    void tap(const engine::Node& node) {
        const engine::Rect box = node.worldBoundingBox();
        tapAt({box.midX(), box.midY()});
    }
    /// Saves a picture of the screen when VIZIR_SHOTS names a folder for them.
    void shot(const std::string& name) {
        if (const char* folder = std::getenv("VIZIR_SHOTS")) {
            std::filesystem::create_directories(folder);
            run("shot " + (std::filesystem::path(folder) / ("album-" + name + ".png")).string());
        }
    }

    /// Signs in as a guest and waits for the day map.
    engine::Node& enterDayMap() {
        wait(6);
        run("tap 234 136");
        for (int i = 0; i < 20 && !dayMap(); ++i) {
            wait(0.5);
        }
        while (engine::Engine::stage().isInTransition()) {
            wait(0.25);
        }
        wait(0.5);
        EXPECT_NE(dayMap(), nullptr) << "the day map never came up";
        return *dayMap();
    }
    static engine::Node* dayMap() {
        engine::Scene* scene = engine::Engine::stage().runningScene();
        if (!scene) {
            return nullptr;
        }
        for (const engine::NodePtr& child : scene->children()) {
            if (dynamic_cast<ScrollMap*>(child.get())) {
                return child.get();
            }
        }
        return nullptr;
    }

    std::unique_ptr<drive::Driver> driver;
};

}  // namespace

TEST_F(AlbumTour, Look) {
    engine::Node& map = enterDayMap();
    Inventory::openOn(map);
    wait(1);
    shot("01-collections");
    Inventory* album = Inventory::openOnLayer(map);
    ASSERT_NE(album, nullptr);
    engine::Node& book = album->child(100).child(174);
    engine::Node& pages = book.child(211).child(71);
    tap(pages.child(72).child(0));
    wait(1);
    shot("02-grid");
    engine::Node& grid = album->child(100).child(12121);
    tap(at(grid, {931, 934, 974, 1}));
    wait(1);
    shot("03-item");
    tap(at(*engine::Engine::stage().runningScene(), {123, 4126, 4133}));
    wait(1);
    run("messages");
    tap(at(*engine::Engine::stage().runningScene(), {123, 4126, 491}));
    wait(0.5);
    tap(at(grid, {931, 932}));
    wait(1);
    tap(book.child(206));
    wait(1);
    shot("04-profile");
    tap(book.child(208));
    wait(1);
    shot("05-daubers");
    tap(book.child(209));
    wait(1);
    shot("06-awards");
    tap(album->child(100).child(196));
    wait(1);
    shot("07-awards-highroller");
    tap(book.child(207));
    wait(1);
    tap(album->child(100).child(197));
    wait(1);
    shot("08-slots");
    EXPECT_EQ(run("problems"), "[]");
}
