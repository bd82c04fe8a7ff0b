#pragma once
// What each symbol pays in each slot city, read from the pay table "data2.plist".
//
// The table holds, under "night_cities_collectives/" and the city's name, one entry per ordinary
// symbol ("1" to "9"): an array whose first element gives "x3", "x4" and "x5", the multiples of the
// bet per line that three, four and five in a row pay. The wild and the scatter pay nothing on a
// line. An entry the table lacks pays nothing and is reported when the city's table is taken.

#include "game/slots/rules/Symbols.h"

#include "engine/assets/Value.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game::slots {

class CityPayTable {
  public:
    /// The multiple of the bet per line that `count` of `symbol` in a row pay.
    int totalAmountCalculation(Symbol symbol, int count) const;
    void set(Symbol symbol, int count, int times);
    /// The entries this table lacks, as "symbol 4 x5".
    std::vector<std::string> missing() const;

  private:
    static constexpr int kCounts = 3;
    std::array<std::array<std::optional<int>, kCounts>, kSymbolCount> pays_{};
};

class PayTable {
  public:
    static constexpr std::string_view kAssetPath = "data2.plist";
    static constexpr std::string_view kCityPrefix = "night_cities_collectives/";

    /// Reads every city of a pay table's root dictionary.
    static PayTable fromDictionary(const engine::ValueMap& root);
    /// Reads the pay table asset; a missing or unreadable file is reported and pays nothing.
    static PayTable load(std::string_view assetPath = kAssetPath);

    /// The table of the city named `city` (its display name, as "Hearts"). A missing city or
    /// missing entries are reported as problems, and pay nothing.
    CityPayTable city(std::string_view city) const;
    /// The cities the table holds, by display name.
    std::vector<std::string> cities() const;

  private:
    std::map<std::string, CityPayTable, std::less<>> cities_;
};

}  // namespace game::slots
