#include "game/slots/SlotCities.h"

#include <algorithm>

std::optional<SlotCity> slotCityNamed(std::string_view name) {
    auto it = std::find_if(kSlotCities.begin(), kSlotCities.end(),
                           [name](const SlotCity& city) { return city.name == name; });
    if (it == kSlotCities.end()) {
        return std::nullopt;
    }
    return *it;
}

bool wearsSecondLook(std::string_view name) {
    auto city = slotCityNamed(name);
    return city && city->secondLook;
}
