/*
 * Turns raw property-list values into typed records and answers questions about them by index.
 * City rules are read from the raw data on each request, while collections take two steps:
 * loadMapAssetsInfoData picks a map's raw cities, then loadCitiesInventoryInfo parses them into
 * the list kept for the player or a friend. Both owners share the one buffer between these steps,
 * so the two calls must name the same owner and follow each other directly. The index getters read
 * only the player's parsed records.
 */
#include "game/core/CityDataManager.h"

#include "engine/base/Log.h"
#include "engine/platform/MessageBox.h"
#include "game/core/Singleton.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

using CitiesItems::CITYDATA;
using CitiesItems::CITYINVENTORYDATA;
using CitiesItems::INVENTORYITEMS;
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

namespace {

// The position is the map's number, so the order must follow MAPNAME: 2 is "Highroller". The texts
// are also the keys under "MapName" in the collections data.
constexpr std::string_view kMapKeys[] = {"Vizir", "Slots", "Highroller", "Vip", "Limited"};

/// An integer of the data: an integer element, a whole real or a numeric text; 0 otherwise.
int readInt(const Value& v) {
    constexpr long long lo = std::numeric_limits<int>::min();
    constexpr long long hi = std::numeric_limits<int>::max();
    switch (v.type()) {
        case Value::Type::Bool:
            return v.asBool() ? 1 : 0;
        case Value::Type::Integer:
        case Value::Type::Real: {
            // Out of range counts as missing, as a wrong type does.
            const double d = v.asDouble();
            // The range is tested before the cast, since converting a double that does not fit an
            // int is undefined. A fraction is cut toward zero, so 3.9 gives 3.
            return std::isfinite(d) && d >= double(lo) && d <= double(hi) ? static_cast<int>(d) : 0;
        }
        case Value::Type::String: {
            const std::string s = v.asString();
            std::string_view text(s);
            // from_chars skips neither blanks nor a plus sign, so both are removed by hand and "
            // +12" gives 12. Text after the digits is ignored, so "12 xp" gives 12 too, while
            // "abc" or a number too big for an int gives 0.
            while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
                text.remove_prefix(1);
            }
            if (!text.empty() && text.front() == '+') {
                text.remove_prefix(1);
            }
            int n = 0;
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
            return ec == std::errc() ? n : 0;
        }
        default:
            return 0;
    }
}

std::string readText(const Value& v) {
    return v.type() == Value::Type::String ? v.asString() : std::string();
}

/// An item counts as collected for a non-zero number or a true flag, in whichever form it came.
bool readUnlocked(const Value& v) {
    return v.type() == Value::Type::Bool ? v.asBool() : readInt(v) != 0;
}

// A single level may come as a number instead of a list; 5 becomes "5" so that the same list
// parser can take it. Types other than integer and text give an empty text, hence no levels.
std::string levelListText(const Value& v) {
    if (v.type() == Value::Type::Integer) {
        return std::to_string(readInt(v));
    }
    return readText(v);
}

// Makes one item record for each raw entry, in the same order, even when fields are missing. The
// bookkeeping relies on an index meaning the same item in both.
CITYINVENTORYDATA cityRecord(const Value& entry) {
    CITYINVENTORYDATA city;
    city.CityName = readText(entry["CityName"]);
    city.CityIndex = readInt(entry["CityIndex"]);
    city.CityBackGroundAssetPath = readText(entry["CityBackGroundAssetPath"]);
    city.InventoryAssetsFolderPath = readText(entry["InventoryAssetsFolderPath"]);
    city.InventoryThumbnailPath = readText(entry["InventoryThumbnailPath"]);
    city.CompletionCount = readInt(entry["CompletionCount"]);
    city.CompletionReward = readInt(entry["CompletionReward"]);
    for (const Value& item : entry["InventoryItems"].asVector()) {
        city.InventoryItems.push_back({.ItemUnlocked = readUnlocked(item["ItemUnlocked"]),
                                       .ItemCount = readInt(item["ItemCount"]),
                                       .ItemName = readText(item["ItemName"])});
    }
    return city;
}

}  // namespace

std::string CityDataManager::mapKey(int map) {
    return map >= 0 && map < 5 ? std::string(kMapKeys[map]) : std::string();
}

CityDataManager* CityDataManager::getInstance() {
    return Singleton<CityDataManager>::get();
}

void CityDataManager::destroyInstance() {
    Singleton<CityDataManager>::destroy();
}

// Reads numbers until the first spot that does not start one and keeps what it has so far. One
// separator is skipped after a number, plus any blanks, so "1, 5, 10" gives three levels but
// "1,,5" only the 1. Each round uses up at least one digit or returns, so the loop ends.
void CityDataManager::parseStringIntoArray(std::string_view text, std::vector<int>& levels) {
    const char* p = text.data();
    const char* end = p + text.size();
    while (true) {
        while (p < end && std::isspace(static_cast<unsigned char>(*p))) {
            ++p;
        }
        bool negative = false;
        const char* digits = p;
        if (digits < end && (*digits == '+' || *digits == '-')) {
            negative = *digits == '-';
            ++digits;
        }
        unsigned magnitude = 0;
        // The digits are read as unsigned, for which from_chars accepts no minus, so a second sign
        // as in "--5" ends the list. The upper limit makes both the cast and the negation fit an
        // int.
        auto [after, ec] = std::from_chars(digits, end, magnitude);
        if (ec != std::errc() || magnitude > unsigned(std::numeric_limits<int>::max())) {
            return;
        }
        levels.push_back(negative ? -static_cast<int>(magnitude) : static_cast<int>(magnitude));
        p = after;
        if (p < end && (*p == ',' || *p == ' ')) {
            ++p;
        }
    }
}

void CityDataManager::loadCityGamePlayData(std::string name, CITYDATA& record) const {
    // A dot is taken to mean a three-letter extension: "Paris.png" loses four characters and
    // becomes "paris" below. The size test keeps a very short name from wrapping the unsigned
    // subtraction.
    if (name.find('.') != std::string::npos) {
        name.resize(name.size() >= 4 ? name.size() - 4 : 0);
    }
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    auto found = cityGamePlayData.find(name);
    // Used when the name is not found, so that the reads below need no branch of their own. It
    // must live as long as city, which is a reference to one of the two.
    const Value none;
    const Value& city = found == cityGamePlayData.end() ? none : found->second;

    if (name == "slots") {
        record.cityPayout = readInt(city["cityPayout"]);
        record.experienceGained = readInt(city["experienceGained"]);
        record.maxBetAmount = readInt(city["maxBetAmount"]);
        record.maxWinCoins = readInt(city["maxWinCoins"]);
        // The levels are appended, so filling the same record twice would hold them twice; pass a
        // fresh one.
        parseStringIntoArray(levelListText(city["unlockATLevel"]), record.slotsUnlockLevels);
        return;
    }
    record.xpPerDaub = readInt(city["xpPerDaub"]);
    record.costPerCard = readInt(city["costPerCard"]);
    record.coinsPerCoinSquareDaub = readInt(city["coinsPerCoinSquareDaub"]);
    record.cityCompletionCoinsReward = readInt(city["cityCompletionCoinsReward"]);
    record.cityCompletionVizirChipsReward = readInt(city["cityCompletionVizirChipsReward"]);
    // These three special maps carry a list of levels under unlockATLevel; for the other names
    // that reach this point the same key is a single number.
    std::vector<int>* levels = name == "vip"          ? &record.vipUnlockLevels
                               : name == "highroller" ? &record.highrollerUnlockLevels
                               : name == "limited"    ? &record.limitedUnlockLevels
                                                      : nullptr;
    if (levels) {
        parseStringIntoArray(levelListText(city["unlockATLevel"]), *levels);
    } else {
        record.unlockATLevel = readInt(city["unlockATLevel"]);
    }
}

// A map outside 0 to 4 keeps the name loaded before and picks that map's cities again. The name is
// shared by both owners, and the bookkeeping writes to the map it names.
void CityDataManager::loadMapAssetsInfoData(int map, INVENTORY_OWNER owner) {
    if (map >= 0 && map < 5) {
        currentMapName_ = kMapKeys[map];
    }
    const ValueMap& root = owner == OWNER_FRIEND ? friendCollectionsData_ : ownCollectionsData;
    auto mapName = root.find("MapName");
    loadedMapCities_ = mapName == root.end() ? ValueVector() : mapName->second[currentMapName_].asVector();
}

void CityDataManager::loadCitiesInventoryInfo(std::vector<CITYINVENTORYDATA>& list, INVENTORY_OWNER owner) {
    auto& held = owner == OWNER_FRIEND ? friendCities_ : ownCities_;
    held.clear();
    if (loadedMapCities_.empty()) {
        engine::MessageBox::show("Can't load Assets Data ", "Restart the Game!!!");
        return;
    }
    for (const Value& entry : loadedMapCities_) {
        list.push_back(cityRecord(entry));
    }
    // Records that the caller already had in the list are kept too, so it must come in empty for
    // index n to mean the map's city n.
    held = list;
}

// Hands out a copy, which stays valid when a later reload replaces ownCities_.
CITYINVENTORYDATA CityDataManager::getCityData(int city) const {
    if (city < 0 || city >= static_cast<int>(ownCities_.size())) {
        return {};
    }
    return ownCities_[static_cast<std::size_t>(city)];
}

int CityDataManager::getInventoryItemValueCount(int city, int item) const {
    if (city < 0 || city >= static_cast<int>(ownCities_.size())) {
        return 0;
    }
    const auto& items = ownCities_[static_cast<std::size_t>(city)].InventoryItems;
    return item >= 0 && item < static_cast<int>(items.size())
               ? items[static_cast<std::size_t>(item)].ItemCount
               : 0;
}

// Counts items, not cards: one whose last card was given away has a count of 0 but is still
// unlocked, and so still counts.
int CityDataManager::totalUnlockedItemsInCity(int city) const {
    if (city < 0 || city >= static_cast<int>(ownCities_.size())) {
        return 0;
    }
    const auto& items = ownCities_[static_cast<std::size_t>(city)].InventoryItems;
    return static_cast<int>(
        std::count_if(items.begin(), items.end(), [](const auto& i) { return i.ItemUnlocked; }));
}

// Changes no data; it only logs when both data sets are present.
void CityDataManager::refreshData() const {
    if (verifyDataAvailablity()) {
        engine::log::debug("city and collection data are both here");
    }
}
