// The collection sheet table's three look-ups.

#include "game/core/CollectionSheets.h"

#include <gtest/gtest.h>

// Checks the mapping from a collection's name to its sheet path, where the same collection can be
// known by a city name, a slot icon's file name or a gift name. A name counts only in its own
// look-up and only in its exact spelling and case; otherwise the result is empty.
TEST(SheetTable, NamesMatchExactlyWithinTheirLookUp) {
    using CollectionSheets::forAnyName;
    using CollectionSheets::forMapCity;
    using CollectionSheets::forSlotIcon;
    EXPECT_EQ(forMapCity(CityDataManager::MAP_VIZIR, "hong kong"),
              "Cities_Items/HongKong_items/HongKong_items");
    EXPECT_FALSE(forMapCity(CityDataManager::MAP_VIZIR, "Hong Kong"));
    // The path cannot be built from the name: grand canyon uses the Yellowstone sheet.
    EXPECT_EQ(forMapCity(CityDataManager::MAP_VIZIR, "grand canyon"),
              "Cities_Items/Yellowstone_items/Yellowstone_items");
    EXPECT_FALSE(forMapCity(CityDataManager::MAP_HIGHROLLER, "chicago")) << "only the map's own rows";
    EXPECT_EQ(forMapCity(CityDataManager::MAP_HIGHROLLER, "Bonnie And Clyde"),
              "Highroller_bg/InventoryItems/Bonnie and Clyde/Bonnie and Clyde");
    EXPECT_EQ(forMapCity(CityDataManager::MAP_VIP, "Adults In Uniform"),
              "adult_collectives/adultsinuniform/adultsinuniform");
    EXPECT_EQ(forMapCity(CityDataManager::MAP_LIMITED, "Prince"), "princeResources/princeResources");
    // Slot collections are not found by city name; they go through the icon look-up below.
    EXPECT_FALSE(forMapCity(CityDataManager::MAP_SLOTS, "Hearts"));
    EXPECT_EQ(forSlotIcon("diadelosmuertos.png"), "night_cities_collectives/Day of the dead/Day of the dead");
    EXPECT_FALSE(forSlotIcon("Hearts"));
    // The lower-case china is the spelling that matches, although the path itself has a capital.
    EXPECT_EQ(forAnyName("Harbin in china"), "night_cities_collectives/Harbin in China/Harbin in China");
    EXPECT_FALSE(forAnyName("Harbin in China"));
    EXPECT_EQ(forAnyName("White Night Festival"),
              "night_cities_collectives/White Nights Festival/White Nights Festival");
    EXPECT_EQ(forAnyName("Romeo and Juliet"), "Highroller_bg/InventoryItems/Romeo Juliet/Romeo Juliet");
    EXPECT_EQ(forAnyName("virgin islands"), "Cities_Items/VirginIslands_items/VirginIslands_items");
    // An icon's file name belongs to forSlotIcon alone.
    EXPECT_FALSE(forAnyName("hearts.png"));
}
