// The plain rules of a round's end: the level-up reward, the podium's words and where a
// collection's item pictures lie.

#include "game/popups/CongratsScreen.h"
#include "game/popups/LevelUp.h"
#include "game/vizir/GameOverRules.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

// A level passed pays 20 coins and 2 power-ups times its own number. Reaching 5 after a gain of 2
// pays for levels 5 and 4, so 9 × 20 = 180 coins and 9 × 2 = 18 power-ups. In the last row just
// levels 3, 2 and 1 count, which sum to 6: 120 and 12.
TEST(LevelUpReward, CountsEveryLevelPassedAtThatLevel) {
    struct Case {
        int level;
        int gained;
        int coins;
        int powerUps;
    };
    for (const Case& c : std::initializer_list<Case>{
             {5, 1, 100, 10},
             {5, 2, 180, 18},
             {10, 1, 200, 20},
             {7, 0, 0, 0},
             {7, -3, 0, 0},    // a level lost pays nothing
             {3, 9, 120, 12},  // no more levels than there are below the new one
         }) {
        const LevelUpReward reward = levelUpReward(c.level, c.gained);
        EXPECT_EQ(reward.coins, c.coins) << c.level << " after " << c.gained;
        EXPECT_EQ(reward.powerUps, c.powerUps) << c.level << " after " << c.gained;
    }
}

TEST(LevelUpReward, AHugeGainStopsAtTheLargestAmount) {
    // The levels from 2,000,000,000 down to 1 sum to about 2 × 10^18. Twenty times that no longer
    // fits a signed 64-bit integer, so clamping after a plain 64-bit multiplication would come too
    // late for the coins.
    const LevelUpReward reward = levelUpReward(2'000'000'000, 2'000'000'000);
    EXPECT_EQ(reward.coins, std::numeric_limits<int>::max());
    EXPECT_EQ(reward.powerUps, std::numeric_limits<int>::max());
}

TEST(PodiumText, NamesThePlaceWithItsSuffix) {
    EXPECT_EQ(podiumText(1), "You won 1st place in VIZIR Game!");
    EXPECT_EQ(podiumText(2), "You won 2nd place in VIZIR Game!");
    EXPECT_EQ(podiumText(3), "You won 3rd place in VIZIR Game!");
    EXPECT_EQ(podiumText(4), "You won 4 place in VIZIR Game!");
}

TEST(CollectionSheet, IsFoundFromTheItemFolder) {
    struct Case {
        CityDataManager::MAPNAME map;
        const char* folder;
        const char* base;
    };
    // The last component of the folder is repeated as the sheet's name, without its trailing
    // slash. The MAP_VIZIR folders also gain the prefix "Cities_Items/", while the other maps'
    // folders are already complete. MAP_SLOTS and an empty folder both give an empty base.
    for (const Case& c : std::initializer_list<Case>{
             {CityDataManager::MAP_VIZIR, "Italy_items/", "Cities_Items/Italy_items/Italy_items"},
             {CityDataManager::MAP_VIZIR, "Chicago_items/", "Cities_Items/Chicago_items/Chicago_items"},
             {CityDataManager::MAP_HIGHROLLER, "Highroller_bg/InventoryItems/Cleopatra/",
              "Highroller_bg/InventoryItems/Cleopatra/Cleopatra"},
             {CityDataManager::MAP_VIP, "adult_collectives/honeymoon/",
              "adult_collectives/honeymoon/honeymoon"},
             {CityDataManager::MAP_LIMITED, "princeResources/", "princeResources/princeResources"},
             {CityDataManager::MAP_SLOTS, "Hearts/", ""},
             {CityDataManager::MAP_VIZIR, "", ""},
         }) {
        EXPECT_EQ(collectionSheetBase(c.map, c.folder), c.base) << c.folder;
    }
}

TEST(CollectionSheet, NamesSheetsThatTheGameHas) {
    const char* assets = std::getenv("VIZIR_ASSETS");
    // A fatal assertion, because building a path from a null pointer is undefined; the variable
    // has to be set for this test to pass.
    ASSERT_NE(assets, nullptr);
    for (const char* folder : {"Chicago_items/", "Italy_items/", "Yellowstone_items/", "Belgium_items/"}) {
        const std::string base = collectionSheetBase(CityDataManager::MAP_VIZIR, folder);
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(assets) / (base + ".plist"))) << base;
    }
}
