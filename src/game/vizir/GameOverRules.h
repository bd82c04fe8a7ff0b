#pragma once
// The rules of a round's results, apart from the screen that shows them: what the present boxes
// held, what the round pays, and where a collection's item pictures lie.

#include "game/core/CitiesItems.h"
#include "game/core/CityDataManager.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Random;
}

/// What the round's present boxes held.
struct PresentBoxContent {
    std::vector<int> powers;  ///< power kinds 0 to 7, in the order drawn
    int item = -1;            ///< a collection item 0 to 9, or -1
    bool chips = false;       ///< the two extra chips
};

/// Extra chips that a present box may hold, at most once a round.
constexpr int kPresentBoxChips = 2;

/// Opens `boxes` present boxes for a player of `level` whose round offered `roundItem`. A box holds
/// the two chips or a power-up (the first of its kind of draw the chips), a collection item other
/// than the round's own (at most one, never item 10 or 11) or a power-up, or a power-up drawn by
/// the reward odds (`weightedPower`). Draws are uniform with both bounds inclusive.
PresentBoxContent drawPresentBoxes(int boxes, int level, int roundItem, engine::Random& random,
                                   const std::function<int()>& weightedPower);

/// What the per-round counters of the profile count.
struct RoundCounters {
    int daubs = 0;
    int moneySquares = 0;
    int bingos = 0;
    int presentBoxes = 0;
};

struct RoundPayout {
    int experience = 0;
    int coins = 0;
    int chips = 0;
};

/// The round's experience, coins and chips: experience per daub (twice with double XP), coins per
/// money square plus the coins of the ranking bonus, chips per bingo (the card price) plus the
/// chips of the ranking bonus; a double win doubles coins and chips. Amounts stop at the limits of
/// an int instead of wrapping round.
RoundPayout roundPayout(const CitiesItems::CITYDATA& rules, const RoundCounters& counters, int rankingCoins,
                        int rankingChips, bool doubleXp, bool doubleWin);

/// The key of the rules that a whole map shares ("highroller", "vip", "limited"); nothing on the
/// day map and the slots map, whose cities have rules of their own.
std::optional<std::string> sharedRulesKey(CityDataManager::MAPNAME map);

/// The base path (without ".plist" or ".png") of the sheet that holds a collection's item frames,
/// from its item folder ("Italy_items/" gives "Cities_Items/Italy_items/Italy_items" on the day
/// map); "" for the slots map or an empty folder.
std::string collectionSheetBase(CityDataManager::MAPNAME map, std::string_view itemFolder);
