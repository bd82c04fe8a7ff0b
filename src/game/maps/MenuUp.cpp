#include "game/maps/MenuUp.h"

std::string MenuUp::mapName;
