// The album's rules, by tables of cases.

#include "game/maps/AlbumRules.h"

#include <gtest/gtest.h>

using enum CityDataManager::MAPNAME;

namespace {

// Builds a city of twelve items: the first `unlocked` are open with `held` cards each, the others
// locked with none. city(7) has items 0 to 6 open with one card and 7 to 11 locked. `completions`
// fills both the count and the reward number.
CitiesItems::CITYINVENTORYDATA city(int unlocked, int completions = 0, int held = 1) {
    CitiesItems::CITYINVENTORYDATA c;
    c.CompletionCount = completions;
    c.CompletionReward = completions;
    for (int i = 0; i < 12; ++i) {
        c.InventoryItems.push_back({i < unlocked, i < unlocked ? held : 0, "item"});
    }
    return c;
}

}  // namespace

TEST(AlbumRules, TheCounterReadsCompletedOnlyForTwelveUnlocked) {
    EXPECT_EQ(album::counterText(city(12)), "COMPLETED");
    EXPECT_EQ(album::counterText(city(7)), "7/12");
    EXPECT_EQ(album::counterText(city(0)), "0/12");
    // A city that is short of items counts against what it has.
    auto small = city(3);
    // The second number is the size of the city's list, not a fixed 12: three open items of five
    // read "3/5".
    small.InventoryItems.resize(5);
    EXPECT_EQ(album::counterText(small), "3/5");
}

// The day map takes the city's own level and ignores the index; the other four known maps look the
// index up in the group's list for that map.
TEST(AlbumRules, EachMapOpensItsCitiesByItsOwnLevels) {
    CitiesItems::CITYDATA own;
    own.unlockATLevel = 7;
    CitiesItems::CITYDATA group;
    group.slotsUnlockLevels = {1, 3};
    group.highrollerUnlockLevels = {15, 18};
    group.vipUnlockLevels = {25};
    group.limitedUnlockLevels = {10};
    struct Case {
        CityDataManager::MAPNAME map;
        int index;
        std::optional<int> level;
    };
    // High-roller index 1 gives 18, while index 2 lies past the two entries and -1 before the
    // first; both ends give no level instead of reading outside the list.
    const Case cases[] = {
        {MAP_VIZIR, 5, 7},
        {MAP_SLOTS, 1, 3},
        {MAP_HIGHROLLER, 0, 15},
        {MAP_HIGHROLLER, 1, 18},
        {MAP_VIP, 0, 25},
        {MAP_LIMITED, 0, 10},
        // A list without the entry keeps the city locked; a map the album does not know opens it.
        {MAP_HIGHROLLER, 2, std::nullopt},
        {MAP_VIP, -1, std::nullopt},
        {MAP_SLOTS, 2, std::nullopt},
        {static_cast<CityDataManager::MAPNAME>(9), 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(album::unlockLevel(c.map, own, group, c.index), c.level) << c.map << " city " << c.index;
    }
}

TEST(AlbumRules, PagesHoldSixCitiesAndThereIsAlwaysOne) {
    // The count is divided by six and rounded up, with a floor of one page: 28 fills four pages
    // and starts a fifth, 6 and 12 fill theirs exactly and add none, 0 still gets one.
    const std::pair<int, int> cases[] = {{28, 5}, {10, 2}, {8, 2}, {3, 1}, {1, 1}, {0, 1}, {6, 1}, {12, 2}};
    for (auto [count, pages] : cases) {
        EXPECT_EQ(album::pagesNeeded(count), pages) << count;
    }
}

TEST(AlbumRules, AKeptCollectionPaysOnceAndAnEmptiedOneEachTime) {
    struct Case {
        CityDataManager::MAPNAME map;
        CitiesItems::CITYINVENTORYDATA city;
        bool due;
    };
    // Day-map and slot cities keep their items, so a completion count of 1 stops a second payment.
    // The other three maps pay whatever the count, here even after 3, as long as twelve items are
    // unlocked.
    const Case cases[] = {
        {MAP_VIZIR, city(12), true},         {MAP_VIZIR, city(12, 1), false},
        {MAP_SLOTS, city(12, 1), false},     {MAP_VIZIR, city(11), false},
        {MAP_HIGHROLLER, city(12, 3), true}, {MAP_VIP, city(12, 1), true},
        {MAP_LIMITED, city(12, 1), true},    {MAP_HIGHROLLER, city(11), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(album::completionDue(c.map, c.city), c.due)
            << c.map << " unlocked " << album::unlockedItems(c.city) << " paid " << c.city.CompletionCount;
    }
}

TEST(AlbumRules, AnAwardNeedsEveryItemHeldOrUnlocked) {
    EXPECT_TRUE(album::collectionComplete(city(12)));
    // No item is unlocked here; the cards alone have to make the collection complete.
    auto held = city(0);
    for (auto& item : held.InventoryItems) {
        item.ItemCount = 2;  // held after a completion locked them again
    }
    EXPECT_TRUE(album::collectionComplete(held));
    EXPECT_FALSE(album::collectionComplete(city(11)));
    auto short_ = city(12);
    // Every item left is unlocked, but eleven are too few.
    short_.InventoryItems.pop_back();
    EXPECT_FALSE(album::collectionComplete(short_));
}

TEST(AlbumRules, ItemSheetsLieWhereEachMapKeepsThem) {
    // The sheet is named after the last folder of the path, without its slash, and lies in that
    // folder. Day-map and slot folders get a parent folder in front; the others stand as given. An
    // unknown map or an empty folder gives "".
    const std::tuple<CityDataManager::MAPNAME, std::string, std::string> cases[] = {
        {MAP_VIZIR, "Aspen_items/", "Cities_Items/Aspen_items/Aspen_items.png"},
        {MAP_SLOTS, "Flowers/", "night_cities_collectives/Flowers/Flowers.png"},
        {MAP_HIGHROLLER, "Highroller_bg/InventoryItems/Royal Family/",
         "Highroller_bg/InventoryItems/Royal Family/Royal Family.png"},
        {MAP_VIP, "adult_collectives/burlesque/", "adult_collectives/burlesque/burlesque.png"},
        {MAP_LIMITED, "princeResources/", "princeResources/princeResources.png"},
        {static_cast<CityDataManager::MAPNAME>(5), "Aspen_items/", ""},
        {MAP_VIZIR, "", ""},
    };
    for (const auto& [map, folder, picture] : cases) {
        EXPECT_EQ(album::itemSheetPicture(map, folder), picture) << folder;
    }
    // The extension is replaced, whether .png or .jpg, and the folder stays.
    EXPECT_EQ(album::plistOf("Cities_Items/Aspen_items/Aspen_items.png"),
              "Cities_Items/Aspen_items/Aspen_items.plist");
    EXPECT_EQ(album::plistOf("slot bg 2/slots_bg_imageThumbs.jpg"), "slot bg 2/slots_bg_imageThumbs.plist");
}

TEST(AlbumRules, GiftsFollowTheItemAndTheMap) {
    struct Case {
        CityDataManager::MAPNAME map;
        int item;
        bool unlocked;
        int count;
        int level;
        std::string refusal;  ///< "" when the gift may go
    };
    // The order of the checks shows in the rows with two reasons: item 9, locked at level 40, is
    // refused for its lock and not as unique, and item 4, locked with 3 cards, for its lock
    // despite the cards. Items 0 and 1 of the day map go through before any check of lock or
    // cards.
    const Case cases[] = {
        {MAP_VIZIR, 0, false, 0, 5, ""},
        {MAP_VIZIR, 1, true, 0, 5, ""},
        {MAP_HIGHROLLER, 0, false, 0, 5, "Unlock this item first"},
        {MAP_SLOTS, 1, true, 0, 5, "You Have 0 cards of this Type"},
        {MAP_VIZIR, 4, true, 0, 5, "You Have 0 cards of this Type"},
        {MAP_VIZIR, 4, false, 3, 5, "Unlock this item first"},
        {MAP_VIZIR, 4, true, 2, 5, ""},
        {MAP_VIZIR, 9, true, 2, 39, ""},
        {MAP_VIZIR, 9, true, 2, 40, "Item is unique and can't be gifted"},
        {MAP_VIZIR, 9, false, 0, 40, "Unlock this item first"},
    };
    for (const Case& c : cases) {
        const auto refusal = album::giftRefusal(c.map, c.item, c.unlocked, c.count, c.level);
        EXPECT_EQ(refusal ? refusal->text : "", c.refusal)
            << c.map << " item " << c.item << " level " << c.level;
    }
    // Each of the three refusals has its own title, and two of them differ in no more than their
    // capitals.
    EXPECT_EQ(album::giftRefusal(MAP_VIZIR, 4, false, 0, 1)->title, "Can't gift this item");
    EXPECT_EQ(album::giftRefusal(MAP_VIZIR, 4, true, 0, 1)->title, "Can't Gift This Card");
    EXPECT_EQ(album::giftRefusal(MAP_VIZIR, 9, true, 1, 40)->title, "Can't Gift this item");
}

TEST(AlbumRules, TheGridShowsWhatACompletionPays) {
    CitiesItems::CITYDATA rules;
    rules.cityCompletionCoinsReward = 100;
    auto shown = album::gridRewards(MAP_VIZIR, rules);
    EXPECT_EQ(shown.coins, "100");
    EXPECT_EQ(shown.chips, "");
    // A single reward is centred; two, or none at all, are not.
    EXPECT_TRUE(shown.centred);

    rules.cityCompletionVizirChipsReward = 5;
    shown = album::gridRewards(MAP_HIGHROLLER, rules);
    EXPECT_EQ(shown.chips, "5");
    EXPECT_FALSE(shown.centred);

    // Clears both rewards set above, so that the slot payout below is tested without chips left in
    // the rules.
    rules = {};
    shown = album::gridRewards(MAP_VIP, rules);
    EXPECT_TRUE(shown.coins.empty() && shown.chips.empty());
    EXPECT_FALSE(shown.centred);

    // A slot city shows what its completion pays: the slots' payout, in coins, and nothing more.
    rules.cityCompletionCoinsReward = 999;
    rules.cityPayout = 3500;
    shown = album::gridRewards(MAP_SLOTS, rules);
    EXPECT_EQ(shown.coins, "");
    // The payout travels in `chips` although it is shown as coins; slotsLook tells the grid to use
    // the coin picture. The 999 is ignored.
    EXPECT_EQ(shown.chips, "3500");
    EXPECT_TRUE(shown.slotsLook);
    EXPECT_TRUE(shown.centred);
}

TEST(AlbumRules, AwardsNameEachMapsCollectionsAndWhatTheyPay) {
    EXPECT_EQ(album::achievementName(MAP_VIZIR, 0), "Chicago Collections");
    EXPECT_EQ(album::achievementName(MAP_VIZIR, 27), "Belgium Collections");
    EXPECT_EQ(album::achievementName(MAP_SLOTS, 2), "Harbing In China Collections");
    EXPECT_EQ(album::achievementName(MAP_HIGHROLLER, 5), "tarv Amusement Park Collections");
    EXPECT_EQ(album::achievementName(MAP_VIP, 2), "Adults In Uniform Collections");
    EXPECT_EQ(album::achievementName(MAP_LIMITED, 0), "Prince Collections");
    // The day map has 28 names, 0 to 27; an index past the last gives an empty name.
    EXPECT_EQ(album::achievementName(MAP_VIZIR, 28), "");

    CitiesItems::CITYDATA own;
    own.cityCompletionCoinsReward = 120;
    CitiesItems::CITYDATA group;
    group.cityCompletionCoinsReward = 1500;
    group.cityPayout = 3500;
    // The day map pays from the city's own rules, 120. The high-roller map takes the group's
    // reward, 1500, and the slots the group's payout, 3500, which is the one marked as coins.
    EXPECT_EQ(album::achievementReward(MAP_VIZIR, own, group).amount, 120);
    EXPECT_FALSE(album::achievementReward(MAP_VIZIR, own, group).inCoins);
    EXPECT_EQ(album::achievementReward(MAP_HIGHROLLER, own, group).amount, 1500);
    EXPECT_EQ(album::achievementReward(MAP_SLOTS, own, group).amount, 3500);
    EXPECT_TRUE(album::achievementReward(MAP_SLOTS, own, group).inCoins);
}

TEST(AlbumRules, ADauberNeedsMoreChipsThanItsPrice) {
    EXPECT_FALSE(album::canBuyDauber(50, 50));
    EXPECT_TRUE(album::canBuyDauber(51, 50));
    // The comparison is strict even at zero: 0 is not more than 0.
    EXPECT_FALSE(album::canBuyDauber(0, 0));
    // The first letter of each word is raised, and a name that has its capitals already comes
    // through unchanged.
    EXPECT_EQ(album::displayName("hong kong"), "Hong Kong");
    EXPECT_EQ(album::displayName("Rio Carnival"), "Rio Carnival");
}
