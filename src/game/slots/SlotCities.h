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
};

inline constexpr std::array<SlotCity, 10> slotCities{{
    {"Chinese New Years", "chinesenewyears.png"},
    {"Day of the dead", "diadelosmuertos.png"},
    {"Harbin in China", "harbininchina.png"},
    {"Rio Carnival", "riocarnival.png"},
    {"Hearts", "hearts.png"},
    {"White Nights Festival", "whitenightfestival.png"},
    {"Seventies", "seventies.png"},
    {"Planets", "planets.png"},
    {"Route 66", "route66.png"},
    {"Flowers", "flowers.png"},
}};

/// The cities that dress the machine in its second look, by name (exactly as written).
inline constexpr std::array<std::string_view, 8> skinnedSlotCities{
    "Hearts",   "Flowers",   "Planets",      "Harbin in China",
    "Route 66", "Seventies", "Rio Carnival", "White Nights Festival"};

/// The city of a name (exactly as written), or nothing.
std::optional<SlotCity> slotCityNamed(std::string_view name);
/// Whether the city of this name wears the second look; an unknown name does not.
bool wearsSecondLook(std::string_view name);
