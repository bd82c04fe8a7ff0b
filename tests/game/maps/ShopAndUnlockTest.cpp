// What a pack grants for its price, and the level at which each map opens a city.

#include "game/common/PowerPacks.h"
#include "game/common/UnlockLevel.h"
#include "game/core/PowerKind.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Two tables are run against the shop and unlock rules. The first looks up a pack by its screen
// and button, then buys it at the exact price and at one coin less. The second asks unlockLevel
// for a city's level under each rule, with one set of city data that every case shares.
struct PackCase {
    const char* screen;
    const PowerPacks* packs;
    int button;
    int granted;
};

TEST(PowerPacks, GrantWhatTheScreenSellsForExactlyThePrice) {
    const PackCase cases[] = {
        {"day map", &kDayMapPacks, 2, 21},   {"day map", &kDayMapPacks, 3, 15},
        {"day map", &kDayMapPacks, 4, 8},    {"slots", &kSlotsMapPacks, 2, 20},
        {"slots", &kSlotsMapPacks, 3, 15},   {"slots", &kSlotsMapPacks, 4, 10},
        {"menu bar", &kMenuBarPacks, 2, 20}, {"menu bar", &kMenuBarPacks, 4, 10},
    };
    for (const PackCase& c : cases) {
        const PowerPack* pack = packForButton(*c.packs, c.button);
        ASSERT_NE(pack, nullptr) << c.screen << " " << c.button;
        int draws = 0;
        // The draw is predictable: it counts down from kLastDrawnKind to 0 and starts again, so a
        // last kind of 3 would give 3, 2, 1, 0, 3. The count carries on into the short purchase
        // below.
        auto draw = [&draws] { return kLastDrawnKind - (draws++ % (kLastDrawnKind + 1)); };
        const std::vector<int> kinds = grantedKinds(*pack, pack->price, draw);
        EXPECT_EQ(static_cast<int>(kinds.size()), c.granted) << c.screen << " " << c.button;
        // The instant win of button 2 is part of the granted total, not an extra on top of it.
        EXPECT_EQ(std::count(kinds.begin(), kinds.end(), INSTANT_WIN), c.button == 2 ? 1 : 0) << c.screen;
        EXPECT_EQ(packContents(*pack), std::to_string(c.granted) + " Power-Ups");
        EXPECT_TRUE(grantedKinds(*pack, pack->price - 1, draw).empty()) << "one coin short buys nothing";
    }
    // A button that no pack has gives null, so a caller must check before reading the price.
    EXPECT_EQ(packForButton(kDayMapPacks, 337), nullptr);
}

struct UnlockCase {
    const char* what;
    UnlockRule rule;
    CityDataManager::MAPNAME map;
    int cityTag;
    int level;
};

TEST(UnlockLevel, EachMapReadsItsOwnList) {
    // Every list holds different numbers, so a level read from the wrong one shows at once. The
    // tag is an index into the list: tag 2 gives 22 for high rollers and 32 for VIP, and tag 3 or
    // -1 falls outside. The limited city takes 40 from the opened city's data on the day map, but
    // 45 from the separate limited data on the high-roller map.
    CitiesItems::CITYDATA opened;
    opened.unlockATLevel = 10;
    opened.highrollerUnlockLevels = {20, 21, 22};
    opened.vipUnlockLevels = {30, 31, 32};
    opened.limitedUnlockLevels = {40};
    CitiesItems::CITYDATA limited;
    limited.limitedUnlockLevels = {45, 46};
    const UnlockCase cases[] = {
        {"a day-map city", UnlockRule::DayMap, CityDataManager::MAP_VIZIR, 5, 10},
        {"the limited city on the day map", UnlockRule::DayMap, CityDataManager::MAP_LIMITED, 0, 40},
        {"the day map on another map", UnlockRule::DayMap, CityDataManager::MAP_SLOTS, 0, 0},
        {"a high-roller city", UnlockRule::HighRoller, CityDataManager::MAP_HIGHROLLER, 2, 22},
        {"the limited city on the high-roller map", UnlockRule::HighRoller, CityDataManager::MAP_LIMITED, 0,
         45},
        {"the third VIP city", UnlockRule::Vip, CityDataManager::MAP_VIP, 2, 32},
        {"a VIP city past the list", UnlockRule::Vip, CityDataManager::MAP_VIP, 3, kNeverUnlocks},
        {"a high-roller city before the list", UnlockRule::HighRoller, CityDataManager::MAP_HIGHROLLER, -1,
         kNeverUnlocks},
    };
    for (const UnlockCase& c : cases) {
        EXPECT_EQ(unlockLevel(c.rule, c.map, opened, c.cityTag, limited), c.level) << c.what;
    }
}

}  // namespace
