// The collections album as the player meets it: its city pages on each map, the locks, the city
// taps, the tabs, the map tabs, the completion check and the ways it closes.

#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/PageView.h"
#include "game/album/AlbumFixture.h"
#include "game/album/NodeSearch.h"
#include "game/client/VizirClient.h"
#include "game/common/Tags.h"
#include "game/core/PlayerProfileManager.h"
#include "game/maps/ScrollMap.h"

using albumtest::City;
using albumtest::cityOf;
using enum CityDataManager::MAPNAME;
using nodesearch::at;

namespace {

// Tags of the city pages, in page order. Five pages of six have room for 30 cities, enough for the
// day map's 28.
constexpr std::array<int, 5> kPageTags{72, 801, 814, 827, 705};
constexpr std::array<int, 5> kMapTabs{198, 197, 196, 194, 195};

}  // namespace

// Opens albums and reads them back through node tags. slot() finds a city on any page, and the tab
// helpers tell whether the whole row of map tabs or page tabs is available.
class Album : public AlbumFixture {
  protected:
    engine::PageView& cityPages() { return static_cast<engine::PageView&>(at(book(), {211, 71})); }
    engine::Sprite& slot(int city) {
        // A city's tag is its number within the map, not within its page: city 13 is node 13 on
        // the page at index 13 / 6 = 2, tag 814. The city must be below 30, or the page index runs
        // past the array.
        return static_cast<engine::Sprite&>(
            at(cityPages(), {kPageTags[static_cast<std::size_t>(city / 6)], city}));
    }
    // True when all five tabs show, so a false result says that at least one is hidden, not that
    // all are.
    bool mapTabsShown() {
        for (int tab : kMapTabs) {
            if (!layoutRoot().child(tab).isVisible()) {
                return false;
            }
        }
        return true;
    }
    bool tabsEnabled() {
        for (int tab : {206, 207, 208, 209}) {
            if (!book().child<engine::Button>(tab).isEnabled()) {
                return false;
            }
        }
        return true;
    }
    // Does nothing when no album is up. The short run after the close lets the album leave the
    // screen before the next one opens.
    void closeAlbum() {
        if (album()) {
            album()->close();
            run(0.1f);
        }
    }
};

TEST_F(Album, EachMapFillsItsPagesSixCitiesAPage) {
    struct Case {
        CityDataManager::MAPNAME map;
        int cities;
        std::size_t pages;
        int onLastPage;
    };
    // The last page holds what the full pages leave over: 28 cities fill four pages and leave 4,
    // 10 leave 4, 8 leave 2.
    const Case cases[] = {{MAP_VIZIR, 28, 5, 4},
                          {MAP_SLOTS, 10, 2, 4},
                          {MAP_HIGHROLLER, 8, 2, 2},
                          {MAP_VIP, 3, 1, 3},
                          {MAP_LIMITED, 1, 1, 1}};
    for (const Case& c : cases) {
        setCollections(c.map, c.cities, cityOf(c.map));
        openAlbum(c.map);
        ASSERT_EQ(cityPages().pageCount(), c.pages) << c.map;
        // With five pages the last begins at city 24, and slots 24 to 29 are looked at. All six
        // exist as nodes; those without a city are hidden, so counting the visible ones gives the
        // cities.
        const int first = static_cast<int>(c.pages - 1) * 6;
        int shown = 0;
        for (int s = first; s < first + 6; ++s) {
            shown += slot(s).isVisible() ? 1 : 0;
        }
        EXPECT_EQ(shown, c.onLastPage) << c.map;
        EXPECT_EQ(at(book(), {211, 214}).isVisible(), c.pages > 1)
            << "arrows only where there is a page to turn to";
        EXPECT_FALSE(at(book(), {211, 213}).isVisible()) << "nothing lies before the first page";
        EXPECT_EQ(slot(0).describePicture(), cityOf(c.map).thumbnail) << c.map;
        closeAlbum();
    }
    EXPECT_EQ(engine::problems::take(), std::vector<std::string>{});
}

TEST_F(Album, ACountReadsCompletedForTwelveItemsAndElseHowManyOfAll) {
    // The `{}` stands for a default city, so these three differ in nothing but their unlocked
    // items.
    setCollections(MAP_VIZIR, {City::withUnlocked(12, {}), City::withUnlocked(7, {}), City{}});
    openAlbum(MAP_VIZIR);
    EXPECT_EQ(slot(0).child<engine::Button>(0).titleText(), "COMPLETED");
    EXPECT_EQ(slot(1).child<engine::Button>(0).titleText(), "7/12");
    EXPECT_EQ(slot(2).child<engine::Button>(0).titleText(), "0/12");
}

TEST_F(Album, ACityAboveThePlayersLevelIsGreyAndOpensNothing) {
    engine::ValueMap far;
    far["unlockATLevel"] = engine::Value(5);
    // "hong kong" is the second day-map city, index 1. Its level of 5 is above the player's, while
    // the first city stays open for comparison.
    setRules("hong kong", far);
    setCollections(MAP_VIZIR, {cityOf(MAP_VIZIR, 0), cityOf(MAP_VIZIR, 1)});
    openAlbum(MAP_VIZIR);
    EXPECT_EQ(slot(1).color(), (engine::Color3{110, 110, 110}));
    EXPECT_EQ(slot(0).color(), engine::Color3::white());
    tap(slot(1));
    EXPECT_EQ(grid(), nullptr);
    // The same kind of tap on the open city gives a grid, so the tap before it was stopped by the
    // lock.
    tap(slot(0));
    EXPECT_NE(grid(), nullptr);

    // On the high-roller map each city has its own entry of the map's list, and a city the list
    // leaves out stays locked.
    closeAlbum();
    engine::ValueMap highRoller;
    // At level 5 the player has reached the first entry, 1, but not the second, 9. The third city
    // has no entry.
    highRoller["unlockATLevel"] = engine::Value("1, 9");
    setRules("highroller", highRoller);
    setCollections(MAP_HIGHROLLER, 3, cityOf(MAP_HIGHROLLER));
    // The level is set before the album opens, so the pages are built with it.
    PlayerProfileManager::getInstance()->setUserLevel(5);
    openAlbum(MAP_HIGHROLLER);
    EXPECT_EQ(slot(0).color(), engine::Color3::white());
    EXPECT_EQ(slot(1).color(), (engine::Color3{110, 110, 110}));
    EXPECT_EQ(slot(2).color(), (engine::Color3{110, 110, 110}));
}

TEST_F(Album, ATapOpensTheCityWhileASwipeTurnsThePages) {
    // Ten cities make two pages, enough for both arrows to reach an end.
    setCollections(MAP_VIZIR, 10, cityOf(MAP_VIZIR));
    openAlbum(MAP_VIZIR);
    const engine::Rect box = slot(0).worldBoundingBox();
    const engine::Vec2 middle{box.midX(), box.midY()};
    // The swipe starts on a city, so the city has to tell it from a tap by its movement.
    drag(middle, {middle.x - 150, middle.y});
    run(1);
    EXPECT_EQ(grid(), nullptr) << "a swipe is no tap";
    EXPECT_EQ(cityPages().currentPageIndex(), 1u);

    // The arrows turn one page, and nothing past either end: previous 213, next 214.
    const std::pair<int, std::size_t> turns[] = {{213, 0}, {213, 0}, {214, 1}, {214, 1}, {213, 0}};
    // The swipe left the album on page 1. The second tap on each arrow is aimed at an end already
    // reached and must change nothing, and the final 213 returns to page 0, where slot(0) can be
    // tapped.
    for (auto [arrow, page] : turns) {
        tap(at(book(), {211, arrow}));
        run(0.5f);
        EXPECT_EQ(cityPages().currentPageIndex(), page) << "arrow " << arrow;
        EXPECT_EQ(at(book(), {211, 213}).isVisible(), page > 0) << "arrow " << arrow;
        EXPECT_EQ(at(book(), {211, 214}).isVisible(), page == 0) << "arrow " << arrow;
    }
    tap(slot(0));
    settleAll();
    ASSERT_NE(grid(), nullptr);
    // An open grid takes the place of the pages and holds back both rows of tabs, so the player
    // has to close it before going elsewhere.
    EXPECT_FALSE(cityPages().isVisible());
    EXPECT_FALSE(mapTabsShown());
    EXPECT_FALSE(tabsEnabled());

    // The grid's close gives the pages back at once, and the rest once the grid has gone.
    run(0.1f);
    // The pages are checked before any time has run; the grid's removal and the return of the tabs
    // are checked after it.
    tap(at(*grid(), {931, 932}));
    EXPECT_TRUE(cityPages().isVisible());
    run(0.3f);
    EXPECT_EQ(grid(), nullptr);
    EXPECT_TRUE(mapTabsShown());
    EXPECT_TRUE(tabsEnabled());
}

TEST_F(Album, EachTabShowsItsPageAndTheMapTabsWhereTheyCount) {
    setCollections(MAP_VIZIR, 3, cityOf(MAP_VIZIR));
    struct Case {
        int tab;
        int page;
        bool mapTabs;
    };
    // The album opens on the page of tab 207, so that tab comes last, when another page is showing
    // and the tap has something to change.
    const Case cases[] = {{206, 179, false}, {208, 1362, false}, {209, 385, true}, {207, 211, true}};
    openAlbum(MAP_VIZIR);
    for (const Case& c : cases) {
        tap(book().child(c.tab));
        for (int page : {211, 179, 1362, 385}) {
            EXPECT_EQ(book().child(page).isVisible(), page == c.page) << "tab " << c.tab << " page " << page;
        }
        EXPECT_EQ(mapTabsShown(), c.mapTabs) << "tab " << c.tab;
    }
    closeAlbum();

    // A profile entry opens the album on its profile page, without the map tabs.
    openAlbum(MAP_VIZIR, {.goToProfile = true});
    EXPECT_TRUE(book().child(179).isVisible());
    EXPECT_FALSE(book().child(211).isVisible());
    EXPECT_FALSE(mapTabsShown());
}

// The close button and Back must end the same way: the input given back once, the static mark
// cleared, and the collections map set back to the map being played. While a popup or a grid is
// open, Back closes one layer at a time.
TEST_F(Album, ClosingGivesTheScreenItsInputBackAndLeavesNothing) {
    // Three day-map cities against two high-roller ones, so the size of the loaded list tells
    // which map's records are in place.
    setCollections(MAP_VIZIR, 3, City::withUnlocked(1, cityOf(MAP_VIZIR)));
    setCollections(MAP_HIGHROLLER, 2, cityOf(MAP_HIGHROLLER));
    // The map being played is the day map, while the album below is opened on the high-roller map;
    // closing has to undo that difference.
    cities->setSelectedMapTag(MAP_VIZIR);
    int givenBack = 0;
    struct Way {
        const char* name;
        std::function<void()> close;
    };
    const Way ways[] = {
        {"button", [this] { tap(book().child(212)); }},
        {"back", [this] { EXPECT_TRUE(album()->backPressed()); }},
    };
    for (const Way& way : ways) {
        givenBack = 0;
        openAlbum(MAP_HIGHROLLER, {.giveInputBack = [&givenBack] { ++givenBack; }});
        EXPECT_TRUE(ScrollMap::inventoryClicked);
        // A second album is refused with nullptr while the first is up.
        EXPECT_EQ(Inventory::openOn(*screen), nullptr) << "one album on a screen";
        way.close();
        run(0.1f);
        EXPECT_EQ(album(), nullptr) << way.name;
        EXPECT_EQ(givenBack, 1) << way.name;
        EXPECT_FALSE(ScrollMap::inventoryClicked) << way.name;
        EXPECT_EQ(cities->getSelectedInvontoryMapTag(), MAP_VIZIR) << way.name;
        EXPECT_EQ(cities->currentMapName(), "Vizir") << way.name;
        EXPECT_EQ(cities->ownCityList().size(), 3u) << "the played map's records are the loaded ones again";
    }

    // With an item open, the button waits and Back takes the item away first, then the city.
    givenBack = 0;
    openAlbum(MAP_VIZIR, {.giveInputBack = [&givenBack] { ++givenBack; }});
    tap(slot(0));
    settleAll();
    run(0.1f);
    tap(at(*grid(), {931, 934, 974, 0}));
    ASSERT_NE(itemPopup(), nullptr);
    // With an item popup open, close() returns false and leaves the album where it is.
    EXPECT_FALSE(album()->close());
    EXPECT_TRUE(album()->backPressed());
    EXPECT_EQ(itemPopup(), nullptr);
    ASSERT_NE(album(), nullptr);
    EXPECT_TRUE(album()->backPressed());
    // The grid takes a moment to go. The album is still there afterwards, and the input has not
    // been given back yet.
    run(0.5f);
    EXPECT_EQ(grid(), nullptr);
    EXPECT_TRUE(cityPages().isVisible());
    ASSERT_NE(album(), nullptr);
    EXPECT_EQ(givenBack, 0);
    // The third Back finds neither popup nor grid and closes the album itself, which is when the
    // callback runs.
    EXPECT_TRUE(album()->backPressed());
    run(0.1f);
    EXPECT_EQ(album(), nullptr);
    EXPECT_EQ(givenBack, 1);
}

TEST_F(Album, BackLeavesAFriendsAlbumAfterAMapChangeOrWhenTheFriendMarkWentBehindIt) {
    // Another map's collections come in a new album; and the leaderboard that asked for the
    // album may go in the very frame the album arrives, taking the friend mark with it.
    setCollections(MAP_VIZIR, {City::withUnlocked(5, cityOf(MAP_VIZIR))}, CityDataManager::OWNER_FRIEND);
    setCollections(MAP_HIGHROLLER, {City::withUnlocked(2, cityOf(MAP_HIGHROLLER))},
                   CityDataManager::OWNER_FRIEND);
    // The first round clears the friend mark while the album is open, the second changes the map
    // and leaves the mark set.
    for (bool otherMap : {false, true}) {
        cities->setSelectedInvontoryMapTag(MAP_VIZIR);
        Inventory::openFriendInventory = true;
        stage.pushScene(Inventory::createScene());
        settleAll();
        run(0.1f);
        // The album is looked up anew at each use, because the map tab replaces it and a kept
        // pointer would point at the one that has gone.
        auto friends = [this] { return stage.runningScene()->findChild<Inventory>(Inventory::kTag); };
        ASSERT_NE(friends(), nullptr);
        if (otherMap) {
            // Tab 196 is the high-roller map, for which the friend's collections were set above.
            tap(friends()->child(Inventory::kLayoutRootTag).child(196));
            settleAll();
            run(0.1f);
            ASSERT_NE(friends(), nullptr);
        } else {
            // The mark goes while the album stays, so Back cannot depend on it to know that it
            // must pop a scene.
            Inventory::openFriendInventory = false;
        }
        stage.keyReleased(engine::Key::Back);
        run(0.1f);
        EXPECT_EQ(stage.runningScene(), screen->scene())
            << (otherMap ? "after a map change" : "without the mark");
    }
}

TEST_F(Album, AFriendsAlbumIsAScenePoppedByItsCloseOrByBack) {
    // Two cities for the player and one for the friend, so the number of records tells whose album
    // it is, and whether the player's list survived.
    setCollections(MAP_VIZIR, 2, cityOf(MAP_VIZIR));
    setCollections(MAP_VIZIR, {City::withUnlocked(5, cityOf(MAP_VIZIR))}, CityDataManager::OWNER_FRIEND);
    cities->setSelectedInvontoryMapTag(MAP_VIZIR);
    for (bool byBack : {false, true}) {
        Inventory::openFriendInventory = true;
        // The state the client is in once a friend's collections have been fetched. Closing must
        // clear both of these and the album's own flag.
        client().friendInventoryMode = true;
        client().setFriendInventoryFetchedSucess(true);
        stage.pushScene(Inventory::createScene());
        settleAll();
        run(0.1f);
        auto* friends = stage.runningScene()->findChild<Inventory>(Inventory::kTag);
        ASSERT_NE(friends, nullptr);
        ASSERT_EQ(friends->cityRecords().size(), 1u) << "the friend's cities";
        // The path starts at the album, because a friend's album is in a scene of its own and not
        // over the screen that book() searches.
        EXPECT_EQ(at(*friends, {174, 211, 71, 72, 0, 0}).describeText(), "5/12");
        if (byBack) {
            stage.keyReleased(engine::Key::Back);
        } else {
            tap(at(*friends, {174, 212}));
        }
        run(0.1f);
        EXPECT_EQ(stage.runningScene(), screen->scene()) << (byBack ? "back" : "button");
        EXPECT_FALSE(Inventory::openFriendInventory);
        EXPECT_FALSE(client().friendInventoryMode);
        EXPECT_FALSE(client().getFriendInventoryFetchedSucess());
        EXPECT_EQ(cities->ownCityList().size(), 2u) << "the player's own records are untouched";
    }
}

TEST_F(Album, AMapTabShowsThatMapsCollectionsOrItsAwards) {
    setCollections(MAP_VIZIR, 4, cityOf(MAP_VIZIR));
    setCollections(MAP_HIGHROLLER, 8, cityOf(MAP_HIGHROLLER));
    setCollections(MAP_VIP, 3, cityOf(MAP_VIP));
    int givenBack = 0;
    Inventory* first = &openAlbum(MAP_VIZIR, {.giveInputBack = [&givenBack] { ++givenBack; }});
    tap(layoutRoot().child(196));
    settleAll();
    run(0.1f);
    ASSERT_NE(album(), nullptr);
    // `first` is compared as an address and must not be used otherwise, since that album has been
    // replaced.
    EXPECT_NE(album(), first) << "another map's collections come in a new album";
    EXPECT_EQ(album()->cityRecords().size(), 8u);
    EXPECT_EQ(cityPages().pageCount(), 2u);
    // The change of map closes the first album without running its callback; the callback passes
    // on to the new one, and the screen stays blocked.
    EXPECT_EQ(givenBack, 0);

    tap(book().child(209));
    Inventory* awards = album();
    // The same kind of tab as above, but from the awards page: here the album stays and only its
    // rows become the three VIP collections.
    tap(layoutRoot().child(194));
    run(0.1f);
    EXPECT_EQ(album(), awards) << "on the awards page the rows change in place";
    EXPECT_TRUE(book().child(385).isVisible());
    EXPECT_EQ(at(book(), {385, 472}).lookupChildren().size(), 3u);

    // The album that took over still gives the input back, once.
    album()->close();
    EXPECT_EQ(givenBack, 1);
    EXPECT_EQ(engine::problems::take(), std::vector<std::string>{});
}

class AlbumCompletion : public Album {
  protected:
    int popups() {
        int n = 0;
        // Several popups can be up together under the same tag, so they are counted rather than
        // looked up.
        for (const engine::NodePtr& child : album()->children()) {
            n += child->tag() == Tags::TAG_COLLECTION_COMPLETE ? 1 : 0;
        }
        return n;
    }
};

// Opening the album settles a complete collection: it pays, takes one card of each item, raises
// the completion count and sends the change. On the day map the items stay unlocked, and it is the
// count that stops a second payment.
TEST_F(AlbumCompletion, ADayMapCollectionPaysOnceAndKeepsItsItems) {
    City full = City::withUnlocked(12, cityOf(MAP_VIZIR));
    full.counts[0] = 3;
    // The full city comes second, so that the 1 in cityTag and in the request can be told from a
    // default 0.
    setCollections(MAP_VIZIR, {cityOf(MAP_VIZIR), full});
    engine::ValueMap rules;
    rules["cityCompletionCoinsReward"] = engine::Value(100);
    setRules("chicago", rules);
    PlayerProfileManager& player = *PlayerProfileManager::getInstance();
    player.setVizirCredits(10);
    player.setIsUserLevelUp(true);
    openAlbum(MAP_VIZIR);
    EXPECT_EQ(popups(), 1);
    // 10 chips held and 100 paid make 110.
    EXPECT_EQ(player.getVizirCredits(), 110) << "the popup pays the collection in chips";
    EXPECT_EQ(ScrollMap::cityTag, 1);
    EXPECT_FALSE(player.getIsUserLevelUp());
    const auto settled = cities->ownCityList().at(1);
    EXPECT_EQ(settled.CompletionCount, 1);
    // One card of each item is used up: item 0 goes from 3 to 2, item 5 from 1 to 0, and item 5
    // stays unlocked without cards.
    EXPECT_EQ(settled.InventoryItems[0].ItemCount, 2);
    EXPECT_EQ(settled.InventoryItems[5].ItemCount, 0);
    EXPECT_TRUE(settled.InventoryItems[5].ItemUnlocked);
    const auto& sync = last("SYNC_INVENTORY_DATA_CHANGES").request.body;
    EXPECT_EQ(albumtest::formField(sync, "cityid"), "1");
    EXPECT_EQ(albumtest::formField(sync, "allcount"), "true");
    // The page shows the records as they were loaded.
    EXPECT_EQ(slot(1).child<engine::Button>(0).titleText(), "COMPLETED");

    // While the popup is up, the album stays.
    tap(book().child(212));
    tap(book().child(206));
    EXPECT_NE(album(), nullptr);
    EXPECT_TRUE(book().child(211).isVisible());
    // The popup has to go first; while it is up, the album can be neither closed nor turned to
    // another page.
    album()->findChild(Tags::TAG_COLLECTION_COMPLETE)->removeFromParent();
    album()->close();
    run(0.1f);

    openAlbum(MAP_VIZIR);
    // The items are all still unlocked, so the completion count of 1 is what holds the payment
    // back, and no second request goes out.
    EXPECT_EQ(popups(), 0) << "a kept collection pays once";
    EXPECT_EQ(sent("SYNC_INVENTORY_DATA_CHANGES"), 1);
}

// The completions belong to the map the album shows, not to the one being played. Records written
// under the played map would change the day map's cities, which are deliberately incomplete here.
TEST_F(AlbumCompletion, CollectionsOfAnotherMapAreSettledOnThatMap) {
    setCollections(MAP_VIZIR, 3, City::withUnlocked(3, cityOf(MAP_VIZIR)));
    setCollections(MAP_HIGHROLLER, 3, City::withUnlocked(12, cityOf(MAP_HIGHROLLER)));
    cities->setSelectedMapTag(MAP_VIZIR);
    openAlbum(MAP_HIGHROLLER);
    EXPECT_EQ(popups(), 3) << "each completed collection has its popup";
    // This call selects the map and the next one fills the vector from it, so the two go together,
    // in this order, for each map.
    cities->loadMapAssetsInfoData(MAP_HIGHROLLER, CityDataManager::OWNER_SELF);
    std::vector<CitiesItems::CITYINVENTORYDATA> highRoller;
    cities->loadCitiesInventoryInfo(highRoller, CityDataManager::OWNER_SELF);
    for (const auto& city : highRoller) {
        EXPECT_EQ(city.CompletionCount, 1);
        EXPECT_FALSE(city.InventoryItems[0].ItemUnlocked) << "an emptied collection starts again";
    }
    cities->loadMapAssetsInfoData(MAP_VIZIR, CityDataManager::OWNER_SELF);
    std::vector<CitiesItems::CITYINVENTORYDATA> dayMap;
    cities->loadCitiesInventoryInfo(dayMap, CityDataManager::OWNER_SELF);
    for (const auto& city : dayMap) {
        EXPECT_EQ(city.CompletionCount, 0) << "the day map is left alone";
        // One card, as set at the start: nothing was used up here.
        EXPECT_EQ(city.InventoryItems[0].ItemCount, 1);
    }
}

TEST_F(AlbumCompletion, AFriendsCompletedCollectionPaysNothing) {
    // The player's own collection is complete and unpaid too, so a payment made to either side by
    // mistake would show.
    setCollections(MAP_VIZIR, 1, City::withUnlocked(12, cityOf(MAP_VIZIR)));
    setCollections(MAP_VIZIR, {City::withUnlocked(12, cityOf(MAP_VIZIR))}, CityDataManager::OWNER_FRIEND);
    Inventory::openFriendInventory = true;
    openAlbum(MAP_VIZIR);
    EXPECT_EQ(popups(), 0);
    EXPECT_EQ(sent("SYNC_INVENTORY_DATA_CHANGES"), 0);
    // Read straight from the stored data of the player, past the records loaded for the friend's
    // album.
    EXPECT_EQ(cities->ownCollectionsData["MapName"]["Vizir"].asVector().at(0)["CompletionCount"].asInt(), 0);
}
