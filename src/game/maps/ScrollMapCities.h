#pragma once
// The cities of the day map, in the order of the road: the index is the city button's tag, the
// player's current city and the city id the server hears.

#include <array>
#include <string_view>

struct DayMapCity {
    std::string_view name;        ///< as players read it
    std::string_view rulesKey;    ///< the key of its rules, in lower case
    std::string_view itemFolder;  ///< the folder of its collection's pictures
};

inline constexpr int kDayMapCityCount = 28;

inline constexpr std::array<DayMapCity, kDayMapCityCount> dayMapCities{{
    {"Chicago", "chicago", "Chicago_items"},
    {"Hong Kong", "hong kong", "HongKong_items"},
    {"Italy", "italy", "Italy_items"},
    {"Switzerland", "switzerland", "Switzerland_items"},
    {"Milan", "milan", "Milan_items"},
    {"Grand Canyon", "grand canyon", "Yellowstone_items"},
    {"China", "china", "China_items"},
    {"Montreal", "montreal", "Montreal_items"},
    {"Bali", "bali", "Bali_items"},
    {"Holland", "holland", "Holland_items"},
    {"Wales", "wales", "Wales_items"},
    {"Virgin Islands", "virgin islands", "VirginIslands_items"},
    {"Scotland", "scotland", "Scotland_items"},
    {"Paris", "paris", "Paris_items"},
    {"Germany", "germany", "Germany_items"},
    {"England", "england", "England_items"},
    {"Vegas", "vegas", "Vegas_items"},
    {"Mexico", "mexico", "Mexico_items"},
    {"Ireland", "ireland", "Ireland_items"},
    {"Aspen", "aspen", "Aspen_items"},
    {"Hawaii", "hawaii", "Hawaii_items"},
    {"Monaco", "monaco", "Monaco_items"},
    {"Jamaica", "jamaica", "Jamaica_items"},
    {"Norway", "norway", "Norway_items"},
    {"Havana", "havana", "Havana_items"},
    {"Madagascar", "madagascar", "Madagascar_items"},
    {"Miami", "miami", "Miami_items"},
    {"Belgium", "belgium", "Belgium_items"},
}};
