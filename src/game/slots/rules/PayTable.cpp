/*
 * Turns the pay table's property list into one table per city and answers what a run pays.
 * PayTable::load reads the asset and passes its root to fromDictionary, which has readCity fill a
 * table for each matching key. An entry that cannot be read stays unset instead of becoming 0, so
 * that city can report the gap when it hands out a copy, while totalAmountCalculation still pays 0
 * for it.
 */
#include "game/slots/rules/PayTable.h"

#include "engine/assets/PropertyList.h"
#include "engine/base/Log.h"

#include <fmt/format.h>

namespace game::slots {

namespace {

constexpr int kFirstCount = 3;
constexpr std::array<std::string_view, 3> kCountKeys{"x3", "x4", "x5"};

std::optional<int> entry(const engine::Value& value) {
    auto type = value.type();
    if (type != engine::Value::Type::Integer && type != engine::Value::Type::Real &&
        type != engine::Value::Type::String) {
        return std::nullopt;
    }
    int times = value.asInt();
    // A string must be exactly the number's plain decimal form: "25" is taken, "025" and "25x" are
    // refused. Negative multiples are refused in every type.
    if (times < 0 || (type == engine::Value::Type::String && value.asString() != std::to_string(times))) {
        return std::nullopt;
    }
    return times;
}

CityPayTable readCity(const engine::Value& city) {
    CityPayTable table;
    for (Symbol s = wildSymbolId + 1; s < scatterSymbolId; ++s) {
        const auto& list = city[std::to_string(s)].asVector();
        // A symbol without a list keeps its three entries unset, and front() is never called on an
        // empty list.
        if (list.empty()) {
            continue;
        }
        for (int i = 0; i < static_cast<int>(kCountKeys.size()); ++i) {
            if (auto times = entry(list.front()[kCountKeys[i]])) {
                table.set(s, kFirstCount + i, *times);
            }
        }
    }
    return table;
}

}  // namespace

int CityPayTable::totalAmountCalculation(Symbol symbol, int count) const {
    // The check keeps the array indexes in range: counts 3, 4 and 5 become 0, 1 and 2, and
    // anything else pays nothing.
    if (!isOrdinary(symbol) || count < kFirstCount || count >= kFirstCount + kCounts) {
        return 0;
    }
    return pays_[symbol][count - kFirstCount].value_or(0);
}

void CityPayTable::set(Symbol symbol, int count, int times) {
    if (isOrdinary(symbol) && count >= kFirstCount && count < kFirstCount + kCounts) {
        pays_[symbol][count - kFirstCount] = times;
    }
}

std::vector<std::string> CityPayTable::missing() const {
    std::vector<std::string> out;
    for (Symbol s = wildSymbolId + 1; s < scatterSymbolId; ++s) {
        for (int i = 0; i < kCounts; ++i) {
            if (!pays_[s][i]) {
                out.push_back(fmt::format("symbol {} {}", s, kCountKeys[i]));
            }
        }
    }
    return out;
}

PayTable PayTable::fromDictionary(const engine::ValueMap& root) {
    PayTable table;
    for (const auto& [key, value] : root) {
        // The prefix is cut off, so "night_cities_collectives/Hearts" is stored as "Hearts", the
        // name that city looks up.
        if (key.starts_with(kCityPrefix) && value.type() == engine::Value::Type::Dictionary) {
            table.cities_.emplace(key.substr(kCityPrefix.size()), readCity(value));
        }
    }
    return table;
}

PayTable PayTable::load(std::string_view assetPath) {
    auto root = engine::PropertyList::loadDictionary(assetPath);
    if (!root) {
        // The empty table has no cities, so every later call to city reports a missing one and
        // returns a table that pays nothing.
        return {};
    }
    return fromDictionary(*root);
}

CityPayTable PayTable::city(std::string_view city) const {
    auto it = cities_.find(city);
    if (it == cities_.end()) {
        engine::problems::report(fmt::format("pay table {}{}", kCityPrefix, city));
        return {};
    }
    for (const auto& gap : it->second.missing()) {
        engine::problems::report(fmt::format("pay table {}{}: {}", kCityPrefix, city, gap));
    }
    return it->second;
}

std::vector<std::string> PayTable::cities() const {
    std::vector<std::string> out;
    for (const auto& [name, table] : cities_) {
        out.push_back(name);
    }
    return out;
}

}  // namespace game::slots
