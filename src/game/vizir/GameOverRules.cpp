/*
 * Turns an item folder into its sheet's path without touching the disk: trailing slashes go and
 * the last folder name doubles as the file name, so "a/b//" gives "a/b/b" off the day map.
 */
#include "game/vizir/GameOverRules.h"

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
