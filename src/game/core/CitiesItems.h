#pragma once
// The records that the city data hands to screens: one city's rules and one city's collection.

#include <string>
#include <vector>

namespace CitiesItems {

/// One city's game-play rules (or a whole map's, for the special maps and the slots).
struct CITYDATA {
    int xpPerDaub = 0;
    int costPerCard = 0;
    int coinsPerCoinSquareDaub = 0;
    int cityCompletionCoinsReward = 0;
    int cityCompletionVizirChipsReward = 0;
    int unlockATLevel = 0;
    int cityPayout = 0;
    int maxBetAmount = 0;
    int experienceGained = 0;
    int maxWinCoins = 0;
    std::vector<int> slotsUnlockLevels;
    std::vector<int> highrollerUnlockLevels;
    std::vector<int> vipUnlockLevels;
    std::vector<int> limitedUnlockLevels;
};

/// One collection item.
struct INVENTORYITEMS {
    bool ItemUnlocked = false;  ///< counts as collected in the album
    int ItemCount = 0;          ///< cards of this item held
    std::string ItemName;
};

/// One city's collection.
struct CITYINVENTORYDATA {
    std::string CityBackGroundAssetPath;
    std::string InventoryAssetsFolderPath;
    std::string InventoryThumbnailPath;
    std::string CityName;
    int CityIndex = 0;
    int CompletionCount = 0;
    int CompletionReward = 0;
    std::vector<INVENTORYITEMS> InventoryItems;
};

}  // namespace CitiesItems
