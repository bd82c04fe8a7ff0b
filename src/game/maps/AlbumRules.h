#pragma once
// The rules of the collections album, apart from the nodes that show them: when a city is open to
// the player, what its counter reads, when a completed collection is paid, when an item may be
// gifted, where a city's item pictures lie and what its completion pays. Each map of the album
// differs only in the data these functions read.

#include "game/core/CitiesItems.h"
#include "game/core/CityDataManager.h"

#include <optional>
#include <string>
#include <string_view>

namespace album {

constexpr int kItemsPerCity = 12;
constexpr int kCitiesPerPage = 6;
constexpr int kMapCount = 5;

/// The number of the city's items that are unlocked.
int unlockedItems(const CitiesItems::CITYINVENTORYDATA& city);

/// "COMPLETED" for a city with all twelve unlocked, else "unlocked/items".
std::string counterText(const CitiesItems::CITYINVENTORYDATA& city);

/// The level at which city `index` of the map opens: a day-map city's own level, else the entry of
/// its map's list in the group rules. A list without the entry keeps the city locked (nothing);
/// a map the album does not know opens its cities at once.
std::optional<int> unlockLevel(CityDataManager::MAPNAME map, const CitiesItems::CITYDATA& cityRules,
                               const CitiesItems::CITYDATA& groupRules, int index);

/// The key the rules of a map's cities are kept under, for the maps that share one set ("slots",
/// "highroller", "vip", "limited"); empty for the day map, whose cities each have their own.
std::string groupRulesKey(CityDataManager::MAPNAME map);

/// Pages the album needs for so many cities: six a page, at least one.
int pagesNeeded(int cityCount);

/// Whether the album pays a completion of the city now: all twelve unlocked and, on the day and
/// slots maps, which keep the items after a completion, never paid before.
bool completionDue(CityDataManager::MAPNAME map, const CitiesItems::CITYINVENTORYDATA& city);

/// Whether the achievements page shows the collection as complete: each of its twelve items held or
/// unlocked. A record with fewer than twelve items is not complete.
bool collectionComplete(const CitiesItems::CITYINVENTORYDATA& city);

/// The picture of the sheet that holds a city's item frames, from its item folder ("Aspen_items/"),
/// or empty for a map that has none.
std::string itemSheetPicture(CityDataManager::MAPNAME map, std::string_view folder);

/// The property list that describes a sheet picture ("a/b.png" gives "a/b.plist").
std::string plistOf(std::string_view picture);

/// A collection's name as a person writes it: each word capitalised ("hong kong" gives "Hong Kong").
std::string displayName(std::string_view cityName);

/// The name the achievements page gives city `index` of the map, " Collections" included.
std::string achievementName(CityDataManager::MAPNAME map, int index);

/// What a city's completion shows on the achievements page: the amount and whether it is paid in
/// coins (the slot cities) or in chips (every other collection).
struct CompletionPay {
    int amount = 0;
    bool inCoins = false;
};
CompletionPay achievementReward(CityDataManager::MAPNAME map, const CitiesItems::CITYDATA& cityRules,
                                const CitiesItems::CITYDATA& groupRules);

/// The two rewards of a city's item grid. The first is what a completion pays; the second is only
/// shown. A slot city shows the one thing its completion pays, the slots' payout in coins, in the
/// second place. A reward not shown has an empty text; when just one is shown it moves to the
/// middle of the panel.
struct GridRewards {
    std::string coins;
    std::string chips;
    bool centred = false;
    /// The slots map's look: the chip reward wears the slots coin, a size smaller.
    bool slotsLook = false;
};
GridRewards gridRewards(CityDataManager::MAPNAME map, const CitiesItems::CITYDATA& rules);

/// A refusal to gift an item: the message box's text and title.
struct Refusal {
    std::string text;
    std::string title;
};
/// Why an item may not be gifted, or nothing when it may.
std::optional<Refusal> giftRefusal(CityDataManager::MAPNAME map, int item, bool unlocked, int count,
                                   int playerLevel);

/// Item 9 is unique from level 40 on: it can be neither gifted nor asked for.
constexpr int kUniqueItem = 9;
constexpr int kUniqueFromLevel = 40;
bool itemIsUnique(int item, int playerLevel);

/// A dauber is bought only with more chips than its price.
constexpr bool canBuyDauber(int chips, int price) {
    return chips > price;
}

}  // namespace album
