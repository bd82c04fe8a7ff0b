// The changes made to the player's collections between two fetches from the server: a card won,
// a collection completed, an item gifted. Each rewrites one city of the loaded map in the data and
// then reloads the selected map's records, so that screens see the change at once.

#include "engine/base/Log.h"
#include "game/core/CityDataManager.h"

#include <algorithm>
#include <limits>
#include <optional>

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

namespace {

// Builds the entry anew, so a rewritten item holds just these three keys and anything else the old
// entry carried is dropped. The keys must stay the ones that cityRecord reads back.
ValueMap itemDictionary(int count, bool unlocked, const std::string& name) {
    return ValueMap{
        {"ItemCount", Value(count)}, {"ItemUnlocked", Value(unlocked)}, {"ItemName", Value(name)}};
}

// Answers a long long so that a rise can be added before the cap is applied, without overflowing
// an int. A missing key counts as 0.
long long counter(const ValueMap& city, const char* key) {
    auto found = city.find(key);
    if (found == city.end()) {
        return 0;
    }
    const Value& v = found->second;
    return v.type() == Value::Type::Integer || v.type() == Value::Type::String ? v.asInt() : 0;
}

/// Counts that no play reaches; a larger one from the data stays there.
constexpr long long kMostCards = std::numeric_limits<int>::max();

}  // namespace

/// What one change does to a city: its new items and how much each completion counter rises.
struct CityChange {
    // Replaces the city's whole array, so a change must hand back every item, including those it
    // leaves alone.
    ValueVector items;
    int completionRise = 0;
};

// Works on copies from the root down to the city and puts them back in reverse order. The member
// is assigned last, so a refused change leaves the data untouched. The closing refresh moves
// currentMapName_ to the selected map, so a caller that needs the name of the changed map must
// read it beforehand.
template <class Change>
bool CityDataManager::rewriteCity(int city, Change change) {
    ValueMap root = ownCollectionsData;
    ValueMap maps = root["MapName"].asMap();
    ValueVector cities = maps[currentMapName_].asVector();
    // Both the raw array and the parsed records must have the city, because the change gets one of
    // each under the same index.
    if (city < 0 || city >= static_cast<int>(cities.size()) || city >= static_cast<int>(ownCities_.size())) {
        engine::log::debug("no city {} on the map {}; the collection is left as it was", city,
                           currentMapName_);
        return false;
    }
    ValueMap cityEntry = cities[static_cast<std::size_t>(city)].asMap();
    ValueVector items = cityEntry["InventoryItems"].asVector();
    std::optional<CityChange> result = change(ownCities_[static_cast<std::size_t>(city)], std::move(items));
    if (!result) {
        return false;
    }
    cityEntry["InventoryItems"] = Value(std::move(result->items));
    // Both counters rise by the same amount: a count of 2 and a reward of 5 with a rise of 1
    // become 3 and 6. With a rise of 0 they are still written back, as plain integers.
    for (const char* key : {"CompletionCount", "CompletionReward"}) {
        cityEntry[key] =
            Value(static_cast<int>(std::min(counter(cityEntry, key) + result->completionRise, kMostCards)));
    }
    cities[static_cast<std::size_t>(city)] = Value(std::move(cityEntry));
    maps[currentMapName_] = Value(std::move(cities));
    root["MapName"] = Value(std::move(maps));
    ownCollectionsData = std::move(root);
    refreshCacheAndData();
    return true;
}

// The old count and name come from the parsed record, not from the raw entry, and the item is
// marked unlocked whatever the new count is, even 0. An index missing from either side gives
// nullopt, which makes rewriteCity stop before it writes.
bool CityDataManager::rewriteItem(int city, int item, const std::function<int(long long)>& newCount,
                                  std::string_view note) {
    return rewriteCity(
        city,
        [&](const CitiesItems::CITYINVENTORYDATA& held, ValueVector items) -> std::optional<CityChange> {
            if (item < 0 || item >= static_cast<int>(items.size()) ||
                item >= static_cast<int>(held.InventoryItems.size())) {
                return std::nullopt;
            }
            const auto& heldItem = held.InventoryItems[static_cast<std::size_t>(item)];
            items[static_cast<std::size_t>(item)] =
                Value(itemDictionary(newCount(heldItem.ItemCount), true, heldItem.ItemName));
            engine::log::debug("{}", note);
            return CityChange{std::move(items), 0};
        });
}

bool CityDataManager::saveInventoryCardCount(int city, int item) {
    return rewriteItem(
        city, item,
        [](long long count) { return static_cast<int>(std::min<long long>(count + 1, kMostCards)); },
        "write is done into file");
}

// On the Vizir and Slots maps each item gives up one card and ends up unlocked, so counts of 3, 1
// and 0 become 2, 0 and 0. On the other maps each item goes back to 0 cards and locked.
bool CityDataManager::saveDeductInventoryCardAtOnce(int city) {
    const bool keepsItems = currentMapName_ == "Vizir" || currentMapName_ == "Slots";
    return rewriteCity(
        city,
        [&](const CitiesItems::CITYINVENTORYDATA& held, ValueVector items) -> std::optional<CityChange> {
            ValueVector changed;
            for (std::size_t i = 0; i < items.size(); ++i) {
                // A raw item without a parsed record is written with no cards taken from it and an
                // empty name, so the array keeps its length and its indexes.
                const bool known = i < held.InventoryItems.size();
                const int count = known ? held.InventoryItems[i].ItemCount : 0;
                const std::string name = known ? held.InventoryItems[i].ItemName : std::string();
                changed.emplace_back(keepsItems ? itemDictionary(std::max(0, count - 1), true, name)
                                                : itemDictionary(0, false, name));
            }
            engine::log::debug("write is done into file");
            return CityChange{std::move(changed), 1};
        });
}

// Loads the given map first, because rewriteItem works on the map loaded last and on its parsed
// records. The local list is thrown away; what counts is the copy kept in ownCities_.
bool CityDataManager::saveItemsIntoCache(int map, int city, int item, int change) {
    loadMapAssetsInfoData(map, OWNER_SELF);
    std::vector<CitiesItems::CITYINVENTORYDATA> fresh;
    loadCitiesInventoryInfo(fresh, OWNER_SELF);
    // A gift moves cards; it completes nothing, so the completion counters stay.
    const bool done = rewriteItem(
        city, item,
        [change](long long count) {
            // The sum is held between 0 and the cap: 2 cards with a change of -1 leave 1, and 0
            // cards with -1 stay at 0.
            const long long sum = count + change;
            return sum < 1 ? 0 : static_cast<int>(std::min<long long>(sum, kMostCards));
        },
        "write is done into file saved");
    // A successful rewrite has already gone back to the selected map. After a refused one this
    // call does it, or the gift's map would stay the loaded one.
    if (!done) {
        refreshCacheAndData();
    }
    return done;
}

// The order matters: the first call picks the raw cities that the second one parses. The list
// starts empty because the second call appends to it and keeps the result.
void CityDataManager::refreshCacheAndData() {
    loadMapAssetsInfoData(getSelectedMapTag(), OWNER_SELF);
    std::vector<CitiesItems::CITYINVENTORYDATA> fresh;
    loadCitiesInventoryInfo(fresh, OWNER_SELF);
}
