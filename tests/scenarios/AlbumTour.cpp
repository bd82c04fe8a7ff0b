// The collections album played by touches over the day map: every page on every map, a city's
// grid and an item, the daubers and colours, and its close by button and by Back, after which the
// day map takes its taps again.

#include "engine/base/Engine.h"
#include "engine/scene/Stage.h"
#include "game/album/NodeSearch.h"
#include "game/core/PlayerProfileManager.h"
#include "game/maps/Inventory.h"
#include "game/maps/ScrollMap.h"
#include "scenarios/MapScenario.h"

#include <array>
#include <string>

using nodesearch::at;

namespace {

constexpr std::array<int, 5> kMapTabs{198, 197, 196, 194, 195};
constexpr std::array<const char*, 5> kMapNames{"day", "slots", "highroller", "vip", "limited"};
constexpr std::array<int, 4> kPageTabs{207, 206, 208, 209};
constexpr std::array<const char*, 4> kPageNames{"collections", "profile", "daubers", "awards"};

}  // namespace

class AlbumTour : public MapScenario {
  protected:
    ScrollMap& signInToDayMap() {
        signIn();
        return *dayMap();
    }
    /// Opens the album from the player menu's album entry.
    Inventory& openAlbum(ScrollMap& map) {
        tap(map.layoutRootChild(kMenuButton));
        wait(0.8);
        tap(map.playerMenu().root().child(kMenuContainer).child(kMenuAlbum));
        wait(0.5);
        Inventory* album = Inventory::openOnLayer(map);
        EXPECT_NE(album, nullptr) << "the menu's album entry opens the album";
        return *album;
    }
    void closeMenu(ScrollMap& map) {
        tap(map.playerMenu().root().child(kMenuContainer).child(kMenuClose));
        wait(0.8);
    }
    engine::Node& root(Inventory& album) { return album.child(Inventory::kLayoutRootTag); }
    engine::Node& book(Inventory& album) { return root(album).child(174); }
    engine::Node* runningScene() { return engine::Engine::stage().runningScene(); }

    static constexpr int kMenuButton = 129;
    static constexpr int kMenuContainer = 300;
    static constexpr int kMenuAlbum = 304;
    static constexpr int kMenuClose = 305;
    static constexpr std::array<int, 2> kLevelBadge{33, 249};
};

TEST_F(AlbumTour, EveryPageOfEveryMapAGridAndAnItem) {
    ScrollMap& map = signInToDayMap();
    // A player of a high level, for whom every map's first city is open.
    becomeSeasoned(50);
    Inventory* album = &openAlbum(map);
    for (std::size_t m = 0; m < kMapTabs.size(); ++m) {
        // A map tab on the collections page brings a new album of that map.
        tap(book(*album).child(207));
        wait(0.3);
        tap(root(*album).child(kMapTabs[m]));
        wait(0.5);
        album = Inventory::openOnLayer(map);
        ASSERT_NE(album, nullptr);
        ASSERT_FALSE(album->cityRecords().empty()) << kMapNames[m];
        for (std::size_t p = 0; p < kPageTabs.size(); ++p) {
            tap(book(*album).child(kPageTabs[p]));
            wait(0.5);
            EXPECT_TRUE(book(*album).child(std::array{211, 179, 1362, 385}[p]).isVisibleOnScreen());
            shot(std::string("album-") + kMapNames[m] + "-" + kPageNames[p]);
        }

        // Into the map's first city and one of its items.
        tap(book(*album).child(207));
        wait(0.3);
        tap(at(book(*album), {211, 71, 72, 0}));
        wait(1);
        engine::Node* grid = root(*album).findChild(Inventory::kCityGridTag);
        ASSERT_NE(grid, nullptr) << kMapNames[m] << ": the first city opens";
        shot(std::string("album-") + kMapNames[m] + "-grid");
        tap(at(*grid, {931, 934, 974, 2}));
        wait(1);
        ASSERT_NE(runningScene()->findChild(123), nullptr) << kMapNames[m] << ": the item opens";
        shot(std::string("album-") + kMapNames[m] + "-item");
        engine::Node& gift = at(*runningScene(), {123, 4126, 4133});
        if (gift.isVisibleOnScreen()) {
            tap(gift);
            wait(0.5);
            EXPECT_NE(run("messages").find("Unlock this item first"), std::string::npos) << kMapNames[m];
        }
        // Every other map closes the item and the city by Back instead of their buttons: each press
        // closes the top-most, and the album stays.
        const bool byBack = m % 2 == 1;
        if (byBack) {
            run("back");
        } else {
            tap(at(*runningScene(), {123, 4126, 491}));
        }
        wait(0.5);
        EXPECT_EQ(runningScene()->findChild(123), nullptr);
        ASSERT_NE(root(*album).findChild(Inventory::kCityGridTag), nullptr) << kMapNames[m];
        if (byBack) {
            run("back");
        } else {
            tap(at(*grid, {931, 932}));
        }
        wait(0.5);
        EXPECT_EQ(root(*album).findChild(Inventory::kCityGridTag), nullptr);
        ASSERT_EQ(Inventory::openOnLayer(map), album) << kMapNames[m] << ": the album stays";
        EXPECT_TRUE(at(book(*album), {211, 71}).isVisibleOnScreen()) << "its city pages are back";
    }
    EXPECT_EQ(problems(), std::vector<std::string>{});
}

TEST_F(AlbumTour, ADauberBoughtAndAColourChosenStayWithThePlayer) {
    ScrollMap& map = signInToDayMap();
    Inventory& album = openAlbum(map);
    tap(book(album).child(208));
    wait(0.3);
    PlayerProfileManager& profile = *PlayerProfileManager::getInstance();
    const int chips = profile.getVizirCredits();
    engine::Node& daubers = book(album).child(1362);
    tap(daubers.child(1).child(2));
    wait(0.3);
    tap(daubers.child(1601).child(9));
    wait(2);
    shot("album-daubers-bought");
    EXPECT_EQ(profile.getActiveDaubTag(), 1);
    EXPECT_EQ(profile.getActiveDaubColorIndex(), 9);
    EXPECT_LT(profile.getVizirCredits(), chips) << "the dauber was paid in chips";
    EXPECT_NE(run("profile").find("\"chips\": " + std::to_string(profile.getVizirCredits())),
              std::string::npos);
    EXPECT_EQ(problems(), std::vector<std::string>{});

    // A fresh sign-in brings back the chips paid, the dauber owned and in use, and the colour.
    const int paid = profile.getVizirCredits();
    signOut();
    signIn();
    const PlayerProfileManager& fresh = *PlayerProfileManager::getInstance();
    EXPECT_EQ(fresh.getVizirCredits(), paid);
    EXPECT_TRUE(fresh.isDaubIndexUnlocked(1));
    EXPECT_EQ(fresh.getActiveDaubTag(), 1);
    EXPECT_EQ(fresh.getActiveDaubColorIndex(), 9);
}

TEST_F(AlbumTour, ClosedByButtonOrByBackTheAlbumLeavesTheMapAlive) {
    ScrollMap& map = signInToDayMap();
    for (const char* way : {"button", "back"}) {
        Inventory& album = openAlbum(map);
        EXPECT_TRUE(ScrollMap::inventoryClicked);
        if (std::string(way) == "button") {
            tap(book(album).child(212));
        } else {
            run("back");
        }
        wait(0.5);
        EXPECT_EQ(Inventory::openOnLayer(map), nullptr) << way;
        EXPECT_FALSE(ScrollMap::inventoryClicked) << way;
        EXPECT_TRUE(map.playerMenu().isVisible()) << "the menu that opened it is still there";
        closeMenu(map);
        EXPECT_TRUE(ScrollMap::buttonclickAble) << way;
    }

    // The level badge opens the album on the player's profile.
    tap(map.layoutRootChild(kLevelBadge[0]).child(kLevelBadge[1]));
    wait(0.8);
    Inventory* profile = Inventory::openOnLayer(map);
    ASSERT_NE(profile, nullptr) << "the level badge opens the album";
    EXPECT_TRUE(book(*profile).child(179).isVisibleOnScreen());
    shot("album-from-badge");
    run("back");
    wait(0.5);
    EXPECT_EQ(Inventory::openOnLayer(map), nullptr);
    EXPECT_TRUE(ScrollMap::buttonclickAble);

    // The map takes a city tap again: Chicago's play panel opens.
    map.cityScrollView().jumpToPercentVertical(11);
    wait(0.2);
    tap(map.cityScrollView().child(101).child(0));
    wait(1);
    EXPECT_TRUE(map.playPanel().isVisible());
    EXPECT_EQ(problems(), std::vector<std::string>{});
}
