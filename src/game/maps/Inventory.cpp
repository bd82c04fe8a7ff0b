#include "game/maps/Inventory.h"

bool Inventory::goToProfile = false;
bool Inventory::openFriendInventory = false;
bool Inventory::refreshInternalCityItemView = false;
