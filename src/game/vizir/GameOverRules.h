#pragma once
// Where the results find a collection's item pictures.

#include "game/core/CityDataManager.h"

#include <string>
#include <string_view>

/// The base path (without ".plist" or ".png") of the sheet that holds a collection's item frames,
/// from its item folder ("Italy_items/" gives "Cities_Items/Italy_items/Italy_items" on the day
/// map); "" for the slots map or an empty folder.
std::string collectionSheetBase(CityDataManager::MAPNAME map, std::string_view itemFolder);
