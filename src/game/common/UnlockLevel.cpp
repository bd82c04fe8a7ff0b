/*
 * Chooses which list of the city rules gives the unlock level, by the asking screen's rule and the
 * selected map. List reads go through entryOf, so a short or empty list yields kNeverUnlocks
 * rather than a read out of bounds.
 */
#include "game/common/UnlockLevel.h"

#include <vector>

namespace {

// With levels {5, 12}, index 1 gives 12, while 2 and -1 give kNeverUnlocks.
int entryOf(const std::vector<int>& levels, int index) {
    return index >= 0 && index < static_cast<int>(levels.size()) ? levels[static_cast<std::size_t>(index)]
                                                                 : kNeverUnlocks;
}

}  // namespace

int unlockLevel(UnlockRule rule, CityDataManager::MAPNAME selectedMap, const CitiesItems::CITYDATA& opened,
                int cityTag, const CitiesItems::CITYDATA& limited) {
    switch (rule) {
        case UnlockRule::DayMap:
            if (selectedMap == CityDataManager::MAP_VIZIR) {
                return opened.unlockATLevel;
            }
            if (selectedMap == CityDataManager::MAP_LIMITED) {
                return entryOf(opened.limitedUnlockLevels, 0);
            }
            // Any other map gives 0 here, the opposite of a missing list entry.
            return 0;
        case UnlockRule::HighRoller:
            return selectedMap == CityDataManager::MAP_HIGHROLLER
                       ? entryOf(opened.highrollerUnlockLevels, cityTag)
                       : entryOf(limited.limitedUnlockLevels, 0);
        case UnlockRule::Vip:
            return selectedMap == CityDataManager::MAP_VIP ? entryOf(opened.vipUnlockLevels, cityTag)
                                                           : entryOf(limited.limitedUnlockLevels, 0);
    }
    return 0;
}
