/*
 * Maps the names of collections to the base paths of their sheets, using fixed tables searched
 * from top to bottom. A city is looked up by its map and name, a slot collection by its icon file,
 * and forAnyName tries every table when only a name is known. Comparison is exact, including case,
 * and a name not found gives nullopt. Several paths are spelled differently from the names, so
 * they can't be derived and a new collection needs its own row.
 */
#include "game/core/CollectionSheets.h"

#include <algorithm>
#include <array>
#include <span>

namespace {

// The views point at string literals, which live as long as the program, so a row owns no text.
struct Row {
    std::string_view name;
    std::string_view base;
};

// The keys are lower case here, unlike in the tables below: "paris" is found, "Paris" is not. Key
// and folder may differ, as "grand canyon" leads to the Yellowstone sheets. The array size must
// follow the number of rows: too small does not compile, and too large leaves rows with an empty
// name that an empty lookup would match.
constexpr std::array<Row, 28> kDayMapCities{{
    {"chicago", "Cities_Items/Chicago_items/Chicago_items"},
    {"hong kong", "Cities_Items/HongKong_items/HongKong_items"},
    {"italy", "Cities_Items/Italy_items/Italy_items"},
    {"switzerland", "Cities_Items/Switzerland_items/Switzerland_items"},
    {"milan", "Cities_Items/Milan_items/Milan_items"},
    {"grand canyon", "Cities_Items/Yellowstone_items/Yellowstone_items"},
    {"china", "Cities_Items/China_items/China_items"},
    {"montreal", "Cities_Items/Montreal_items/Montreal_items"},
    {"bali", "Cities_Items/Bali_items/Bali_items"},
    {"holland", "Cities_Items/Holland_items/Holland_items"},
    {"wales", "Cities_Items/Wales_items/Wales_items"},
    {"virgin islands", "Cities_Items/VirginIslands_items/VirginIslands_items"},
    {"scotland", "Cities_Items/Scotland_items/Scotland_items"},
    {"paris", "Cities_Items/Paris_items/Paris_items"},
    {"germany", "Cities_Items/Germany_items/Germany_items"},
    {"england", "Cities_Items/England_items/England_items"},
    {"vegas", "Cities_Items/Vegas_items/Vegas_items"},
    {"mexico", "Cities_Items/Mexico_items/Mexico_items"},
    {"ireland", "Cities_Items/Ireland_items/Ireland_items"},
    {"aspen", "Cities_Items/Aspen_items/Aspen_items"},
    {"hawaii", "Cities_Items/Hawaii_items/Hawaii_items"},
    {"monaco", "Cities_Items/Monaco_items/Monaco_items"},
    {"jamaica", "Cities_Items/Jamaica_items/Jamaica_items"},
    {"norway", "Cities_Items/Norway_items/Norway_items"},
    {"havana", "Cities_Items/Havana_items/Havana_items"},
    {"madagascar", "Cities_Items/Madagascar_items/Madagascar_items"},
    {"miami", "Cities_Items/Miami_items/Miami_items"},
    {"belgium", "Cities_Items/Belgium_items/Belgium_items"},
}};

// These keys have capitals, and the path may be spelled otherwise: "Bonnie And Clyde" leads to
// "Bonnie and Clyde", and "Romeo and Juliet" to "Romeo Juliet".
constexpr std::array<Row, 8> kHighRollerCollections{{
    {"Royal Family", "Highroller_bg/InventoryItems/Royal Family/Royal Family"},
    {"Cleopatra", "Highroller_bg/InventoryItems/Cleopatra/Cleopatra"},
    {"Bonnie And Clyde", "Highroller_bg/InventoryItems/Bonnie and Clyde/Bonnie and Clyde"},
    {"Wicked Garden", "Highroller_bg/InventoryItems/Wicked Garden/Wicked Garden"},
    {"Romeo and Juliet", "Highroller_bg/InventoryItems/Romeo Juliet/Romeo Juliet"},
    {"Tarv Amusement Park", "Highroller_bg/InventoryItems/Tarv Amusement Park/Tarv Amusement Park"},
    {"Olympus", "Highroller_bg/InventoryItems/Olympus/Olympus"},
    {"Zodiac", "Highroller_bg/InventoryItems/Zodiac/Zodiac"},
}};

constexpr std::array<Row, 3> kVipCollections{{
    {"Burlesque", "adult_collectives/burlesque/burlesque"},
    {"Honeymoon", "adult_collectives/honeymoon/honeymoon"},
    {"Adults In Uniform", "adult_collectives/adultsinuniform/adultsinuniform"},
}};

// A table of a single row, so that this map goes through the same search as the others.
constexpr std::array<Row, 1> kLimitedCity{{{"Prince", "princeResources/princeResources"}}};

// A slot collection has two keys, one for each way of looking it up, and both lead to the same
// base.
struct SlotRow {
    std::string_view icon;
    std::string_view giftName;
    std::string_view base;
};

// The three texts are independent: "diadelosmuertos.png" and "Dia De Los Muertos" both lead to the
// "Day of the dead" sheets. Changing one key leaves the other lookup as it was.
constexpr std::array<SlotRow, 10> slotCities{{
    {"chinesenewyears.png", "Chinese New Years",
     "night_cities_collectives/Chinese New Years/Chinese New Years"},
    {"diadelosmuertos.png", "Dia De Los Muertos", "night_cities_collectives/Day of the dead/Day of the dead"},
    {"harbininchina.png", "Harbin in china", "night_cities_collectives/Harbin in China/Harbin in China"},
    {"riocarnival.png", "Rio Carnival", "night_cities_collectives/Rio Carnival/Rio Carnival"},
    {"hearts.png", "Hearts", "night_cities_collectives/Hearts/Hearts"},
    {"whitenightfestival.png", "White Night Festival",
     "night_cities_collectives/White Nights Festival/White Nights Festival"},
    {"seventies.png", "Seventies", "night_cities_collectives/Seventies/Seventies"},
    {"planets.png", "Planets", "night_cities_collectives/Planets/Planets"},
    {"route66.png", "Route 66", "night_cities_collectives/Route 66/Route 66"},
    {"flowers.png", "Flowers", "night_cities_collectives/Flowers/Flowers"},
}};

// Takes a span so that one search serves tables of different lengths. The base is turned into a
// string explicitly, because a string_view does not convert to one by itself.
std::optional<std::string> find(std::span<const Row> rows, std::string_view name) {
    auto it = std::find_if(rows.begin(), rows.end(), [name](const Row& r) { return r.name == name; });
    return it == rows.end() ? std::nullopt : std::optional<std::string>(it->base);
}

}  // namespace

namespace CollectionSheets {

std::optional<std::string> forMapCity(CityDataManager::MAPNAME map, std::string_view cityName) {
    switch (map) {
        case CityDataManager::MAP_VIZIR:
            return find(kDayMapCities, cityName);
        case CityDataManager::MAP_HIGHROLLER:
            return find(kHighRollerCollections, cityName);
        case CityDataManager::MAP_VIP:
            return find(kVipCollections, cityName);
        case CityDataManager::MAP_LIMITED:
            return find(kLimitedCity, cityName);
        // The slots map ends up here as well, since its collections are found by icon or gift name
        // and not by map and city.
        default:
            return std::nullopt;
    }
}

// Expects the bare file name with its extension: "hearts.png" is found, while "hearts" or a name
// with a folder in front is not.
std::optional<std::string> forSlotIcon(std::string_view iconFile) {
    auto it = std::find_if(slotCities.begin(), slotCities.end(),
                           [&](const SlotRow& r) { return r.icon == iconFile; });
    return it == slotCities.end() ? std::nullopt : std::optional<std::string>(it->base);
}

// The first match wins, so a name added to two tables would resolve to the one searched earlier.
// Slot gift names come last: "Route 66" passes all four map tables without a match and is then
// found in slotCities.
std::optional<std::string> forAnyName(std::string_view name) {
    for (auto map : {CityDataManager::MAP_VIZIR, CityDataManager::MAP_HIGHROLLER, CityDataManager::MAP_VIP,
                     CityDataManager::MAP_LIMITED}) {
        if (auto base = forMapCity(map, name)) {
            return base;
        }
    }
    auto it = std::find_if(slotCities.begin(), slotCities.end(),
                           [&](const SlotRow& r) { return r.giftName == name; });
    return it == slotCities.end() ? std::nullopt : std::optional<std::string>(it->base);
}

}  // namespace CollectionSheets
