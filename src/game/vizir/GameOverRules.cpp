#include "game/vizir/GameOverRules.h"

#include <algorithm>

std::string collectionSheetBase(CityDataManager::MAPNAME map, std::string_view itemFolder) {
    std::string_view folder = itemFolder;
    while (!folder.empty() && folder.back() == '/') {
        folder.remove_suffix(1);
    }
    if (map == CityDataManager::MAP_SLOTS || folder.empty()) {
        return {};
    }
    const std::size_t slash = folder.rfind('/');
    const std::string_view last = slash == std::string_view::npos ? folder : folder.substr(slash + 1);
    const std::string prefix = map == CityDataManager::MAP_VIZIR ? "Cities_Items/" : "";
    return prefix + std::string(folder) + "/" + std::string(last);
}

int unlockedItemCount(const CitiesItems::CITYINVENTORYDATA& collection) {
    return static_cast<int>(
        std::count_if(collection.InventoryItems.begin(), collection.InventoryItems.end(),
                      [](const CitiesItems::INVENTORYITEMS& i) { return i.ItemUnlocked; }));
}
