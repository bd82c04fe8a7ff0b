/*
 * Answers the album's questions as functions that keep no state: callers pass in the map, a city's
 * record and its rules, and get back a text, a number or a decision. The map tag picks the branch
 * in nearly all of them, so a new map needs a look at each switch here, since most have a default
 * that takes it without complaint. A city's index is its position in the name tables and in the
 * unlock lists, so their order matters. The unlocked count is the base for both the counter text
 * and the completion check.
 */
#include "game/maps/AlbumRules.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <span>

namespace album {

namespace {

// The position is the city's index on the day map, so a name inserted in the middle would shift
// the achievement titles of those after it. The last valid index is 27.
constexpr std::array<std::string_view, 28> kDayMapNames{
    "Chicago",  "HongKong", "Italy",   "Switzerland", "Milan",          "Grand Canyon", "China",
    "Montreal", "Bali",     "Holland", "Wales",       "Virgin Islands", "Scotland",     "Paris",
    "Germany",  "England",  "Vegas",   "Mexico",      "Ireland",        "Aspen",        "Hawaii",
    "Monaco",   "Jamaica",  "Norway",  "Hawana",      "Madagascar",     "Miami",        "Belgium"};
constexpr std::array<std::string_view, 10> kSlotNames{
    "Chinese New Years",    "Dia De Los Muertos", "Harbing In China", "Rio Carnival", "Hearts",
    "White Night Festival", "Seventies",          "Planets",          "Route 66",     "Flowers"};
constexpr std::array<std::string_view, 8> kHighRollerNames{
    "Royal Family",   "Cleopatra",           "Bonnie & Clyde", "Wicked Garden",
    "Romeo & Juliet", "tarv Amusement Park", "Olympus",        "Zodiac"};
constexpr std::array<std::string_view, 3> kVipNames{"Burlesque", "Honeymoon", "Adults In Uniform"};

// The span points into the constant arrays, so it stays valid for the whole run. A map without a
// table gives an empty span, which makes any index out of range for achievementName.
std::span<const std::string_view> namesOf(CityDataManager::MAPNAME map) {
    switch (map) {
        case CityDataManager::MAP_VIZIR:
            return kDayMapNames;
        case CityDataManager::MAP_SLOTS:
            return kSlotNames;
        case CityDataManager::MAP_HIGHROLLER:
            return kHighRollerNames;
        case CityDataManager::MAP_VIP:
            return kVipNames;
        default:
            return {};
    }
}

// Returns a pointer into the caller's rules, not a copy, so it must not outlive them. Null means
// the map has no list at all, which unlockLevel treats differently from a list that is too short.
const std::vector<int>* groupLevels(CityDataManager::MAPNAME map, const CitiesItems::CITYDATA& rules) {
    switch (map) {
        case CityDataManager::MAP_SLOTS:
            return &rules.slotsUnlockLevels;
        case CityDataManager::MAP_HIGHROLLER:
            return &rules.highrollerUnlockLevels;
        case CityDataManager::MAP_VIP:
            return &rules.vipUnlockLevels;
        case CityDataManager::MAP_LIMITED:
            return &rules.limitedUnlockLevels;
        default:
            return nullptr;
    }
}

/// The text after the first `prefix` characters, or "" when there are no more.
std::string_view after(std::string_view text, std::size_t prefix) {
    return text.size() > prefix ? text.substr(prefix) : std::string_view();
}

}  // namespace

// Counts over the whole record, not just its first twelve items.
int unlockedItems(const CitiesItems::CITYINVENTORYDATA& city) {
    return static_cast<int>(
        std::count_if(city.InventoryItems.begin(), city.InventoryItems.end(),
                      [](const CitiesItems::INVENTORYITEMS& i) { return i.ItemUnlocked; }));
}

// The test is against the fixed twelve, while the number after the slash is the record's own size:
// 7 unlocked of 12 reads "7/12", and 12 of 12 reads "COMPLETED".
std::string counterText(const CitiesItems::CITYINVENTORYDATA& city) {
    const int unlocked = unlockedItems(city);
    if (unlocked == kItemsPerCity) {
        return "COMPLETED";
    }
    return std::to_string(unlocked) + "/" + std::to_string(city.InventoryItems.size());
}

// With slots levels {5, 10}, index 1 gives 10 and index 2 gives nothing. Callers must keep nothing
// apart from 0: the first is a city that stays shut, the second one that is open from the start.
std::optional<int> unlockLevel(CityDataManager::MAPNAME map, const CitiesItems::CITYDATA& cityRules,
                               const CitiesItems::CITYDATA& groupRules, int index) {
    if (map == CityDataManager::MAP_VIZIR) {
        return cityRules.unlockATLevel;
    }
    const std::vector<int>* levels = groupLevels(map, groupRules);
    if (!levels) {
        return 0;
    }
    // Tested while index is still signed; a negative one cast to size_t first would turn into a
    // huge number.
    if (index < 0 || index >= static_cast<int>(levels->size())) {
        return std::nullopt;
    }
    return (*levels)[static_cast<std::size_t>(index)];
}

std::string groupRulesKey(CityDataManager::MAPNAME map) {
    switch (map) {
        case CityDataManager::MAP_SLOTS:
            return "slots";
        case CityDataManager::MAP_HIGHROLLER:
            return "highroller";
        case CityDataManager::MAP_VIP:
            return "vip";
        case CityDataManager::MAP_LIMITED:
            return "limited";
        default:
            return {};
    }
}

// Adding five before the integer division rounds up: 28 cities give 33 / 6 = 5 pages, 12 give 17 /
// 6 = 2. No cities give 5 / 6 = 0, which max lifts to 1.
int pagesNeeded(int cityCount) {
    return std::max(1, (cityCount + kCitiesPerPage - 1) / kCitiesPerPage);
}

bool completionDue(CityDataManager::MAPNAME map, const CitiesItems::CITYINVENTORYDATA& city) {
    if (unlockedItems(city) != kItemsPerCity) {
        return false;
    }
    // On the other maps the two completion fields are not looked at, so there twelve unlocked
    // items are enough for a payment however often the city was completed before.
    const bool keepsItems = map == CityDataManager::MAP_VIZIR || map == CityDataManager::MAP_SLOTS;
    return !keepsItems || (city.CompletionCount == 0 && city.CompletionReward == 0);
}

bool collectionComplete(const CitiesItems::CITYINVENTORYDATA& city) {
    // Keeps begin() + kItemsPerCity inside the vector; on a shorter record the range below would
    // run past its end.
    if (city.InventoryItems.size() < static_cast<std::size_t>(kItemsPerCity)) {
        return false;
    }
    return std::all_of(
        city.InventoryItems.begin(), city.InventoryItems.begin() + kItemsPerCity,
        [](const CitiesItems::INVENTORYITEMS& i) { return i.ItemCount > 0 || i.ItemUnlocked; });
}

std::string itemSheetPicture(CityDataManager::MAPNAME map, std::string_view folder) {
    if (folder.empty()) {
        return {};
    }
    // Drops the last character, taken to be the folder's closing slash: "Aspen_items/" becomes
    // "Aspen_items", and on the day map the result is "Cities_Items/Aspen_items/Aspen_items.png".
    const std::string x(folder.substr(0, folder.size() - 1));
    switch (map) {
        case CityDataManager::MAP_VIZIR:
            return "Cities_Items/" + x + "/" + x + ".png";
        case CityDataManager::MAP_SLOTS:
            return "night_cities_collectives/" + x + "/" + x + ".png";
        case CityDataManager::MAP_HIGHROLLER:
            // "Highroller_bg/InventoryItems/Zodiac" holds "Zodiac.png".
            return x + std::string(after(x, std::string_view("Highroller_bg/InventoryItems").size())) +
                   ".png";
        case CityDataManager::MAP_VIP:
            // The prefix is measured without its slash, so the slash stays at the head of the
            // remainder and joins the folder to the file name: "adult_collectives/Burlesque" gives
            // "adult_collectives/Burlesque/Burlesque.png".
            return x + std::string(after(x, std::string_view("adult_collectives").size())) + ".png";
        case CityDataManager::MAP_LIMITED:
            return x + "/" + x + ".png";
    }
    return {};
}

// Cuts at the last dot, so earlier dots in the name survive. A path without a dot is kept whole
// and just gets ".plist" added.
std::string plistOf(std::string_view picture) {
    const std::size_t dot = picture.rfind('.');
    return std::string(picture.substr(0, dot == std::string_view::npos ? picture.size() : dot)) + ".plist";
}

std::string displayName(std::string_view cityName) {
    std::string out(cityName);
    bool wordStart = true;
    for (char& c : out) {
        if (wordStart) {
            // The cast to unsigned char is required: toupper has undefined behaviour for negative
            // values, which a plain char can hold for non-ASCII bytes.
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        wordStart = c == ' ';
    }
    return out;
}

std::string achievementName(CityDataManager::MAPNAME map, int index) {
    // This map has one title for all its cities, so the index is not checked here.
    if (map == CityDataManager::MAP_LIMITED) {
        return "Prince Collections";
    }
    const auto names = namesOf(map);
    if (index < 0 || index >= static_cast<int>(names.size())) {
        return {};
    }
    return std::string(names[static_cast<std::size_t>(index)]) + " Collections";
}

CompletionPay achievementReward(CityDataManager::MAPNAME map, const CitiesItems::CITYDATA& cityRules,
                                const CitiesItems::CITYDATA& groupRules) {
    switch (map) {
        case CityDataManager::MAP_VIZIR:
            return {cityRules.cityCompletionCoinsReward, false};
        case CityDataManager::MAP_SLOTS:
            return {groupRules.cityPayout, true};
        // Takes in the high roller, VIP and limited maps, which pay from the rules their cities
        // share.
        default:
            return {groupRules.cityCompletionCoinsReward, false};
    }
}

GridRewards gridRewards(CityDataManager::MAPNAME map, const CitiesItems::CITYDATA& rules) {
    GridRewards out;
    if (map == CityDataManager::MAP_SLOTS) {
        // A slot city's collection pays the slots' payout in coins, and nothing else.
        out.slotsLook = true;
        if (rules.cityPayout != 0) {
            out.chips = std::to_string(rules.cityPayout);
            out.centred = true;
        }
        return out;
    }
    if (rules.cityCompletionCoinsReward != 0) {
        out.coins = std::to_string(rules.cityCompletionCoinsReward);
    }
    if (rules.cityCompletionVizirChipsReward != 0) {
        out.chips = std::to_string(rules.cityCompletionVizirChipsReward);
    }
    // True when exactly one of the two texts is filled: coins 500 with chips 0 centres the coins,
    // while both or neither leave the layout's places alone.
    out.centred = out.coins.empty() != out.chips.empty();
    return out;
}

bool itemIsUnique(int item, int playerLevel) {
    return item == kUniqueItem && playerLevel >= kUniqueFromLevel;
}

// The checks run in order and the first that applies decides. Item 9, unlocked with 3 cards, may
// be gifted at level 39 but is refused as unique at level 40, before its count is looked at. Item
// 0 of a day-map city passes even when locked or at a count of 0.
std::optional<Refusal> giftRefusal(CityDataManager::MAPNAME map, int item, bool unlocked, int count,
                                   int playerLevel) {
    // The first two items of a day-map city are the ones a player can always give away.
    const bool alwaysGiftable = map == CityDataManager::MAP_VIZIR && (item == 0 || item == 1);
    if (!unlocked) {
        if (alwaysGiftable) {
            return std::nullopt;
        }
        return Refusal{"Unlock this item first", "Can't gift this item"};
    }
    if (itemIsUnique(item, playerLevel)) {
        return Refusal{"Item is unique and can't be gifted", "Can't Gift this item"};
    }
    if (count >= 1 || alwaysGiftable) {
        return std::nullopt;
    }
    return Refusal{"You Have 0 cards of this Type", "Can't Gift This Card"};
}

}  // namespace album
