/*
 * Looks a slot city up by its exact name, scanning the header's tables from the front, so "hearts"
 * finds nothing where "Hearts" does.
 */
#include "game/slots/SlotCities.h"

#include <algorithm>

std::optional<SlotCity> slotCityNamed(std::string_view name) {
    auto it = std::find_if(slotCities.begin(), slotCities.end(),
                           [name](const SlotCity& city) { return city.name == name; });
    if (it == slotCities.end()) {
        return std::nullopt;
    }
    return *it;
}

bool wearsSecondLook(std::string_view name) {
    return std::find(skinnedSlotCities.begin(), skinnedSlotCities.end(), name) != skinnedSlotCities.end();
}
