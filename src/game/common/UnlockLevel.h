#pragma once
// The level at which a city on a map opens to the player, read from the city rules by the map the
// player is on. Each map reads its own list: the day map a city's own level, the high-roller and
// VIP maps an entry of their lists, and the limited city the first entry of its list.

#include "game/core/CitiesItems.h"
#include "game/core/CityDataManager.h"

#include <climits>

enum class UnlockRule { DayMap, HighRoller, Vip };

/// The level of a city that the rules do not list: no level opens it.
constexpr int kNeverUnlocks = INT_MAX;

/// `opened` are the rules loaded for the opened city (on the day map also the limited city's when
/// the limited map is selected); `limited` the limited city's rules, which the high-roller and VIP
/// maps read when they show it. A list without the entry asked for keeps the city locked.
int unlockLevel(UnlockRule rule, CityDataManager::MAPNAME selectedMap, const CitiesItems::CITYDATA& opened,
                int cityTag, const CitiesItems::CITYDATA& limited);
