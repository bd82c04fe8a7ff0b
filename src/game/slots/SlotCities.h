#pragma once
// The ten slot cities, in the order of the slots map. A city's name is also the folder of its
// symbol pictures and its key in the pay table; its icon file names its picture on the slots map
// and the background of its slot room. Eight of them dress the machine in the second look.

#include <array>
#include <optional>
#include <string_view>

struct SlotCity {
    std::string_view name;
    std::string_view icon;
    /// Wears the machine's second look rather than the layout's own.
    bool secondLook;
};

inline constexpr std::array<SlotCity, 10> kSlotCities{{
    {"Chinese New Years", "chinesenewyears.png", false},
    {"Day of the dead", "diadelosmuertos.png", false},
    {"Harbin in China", "harbininchina.png", true},
    {"Rio Carnival", "riocarnival.png", true},
    {"Hearts", "hearts.png", true},
    {"White Nights Festival", "whitenightfestival.png", true},
    {"Seventies", "seventies.png", true},
    {"Planets", "planets.png", true},
    {"Route 66", "route66.png", true},
    {"Flowers", "flowers.png", true},
}};

/// The city of a name (exactly as written), or nothing.
std::optional<SlotCity> slotCityNamed(std::string_view name);
/// Whether the city of this name wears the second look; an unknown name does not.
bool wearsSecondLook(std::string_view name);
