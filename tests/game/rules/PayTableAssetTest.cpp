/*
 * Checks how slot pay tables are read from a property list, then judges the table shipped with the
 * game. A small inline list with deliberate gaps shows that an entry which cannot be used pays 0
 * and is reported, not treated as fatal. The shipped table has to cover exactly the listed cities,
 * rank its symbols consistently and return a set share of the stakes in simulation. Reports
 * collect in a shared list that problems::take() hands over and empties, so the tests drain it
 * before the part they want to observe.
 */
#include "game/slots/rules/PayTable.h"
#include "game/slots/rules/ReturnSimulation.h"

#include "engine/assets/PropertyList.h"
#include "engine/base/Log.h"

#include "game/rules/Seeded.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

using namespace game::slots;

namespace {

const std::vector<std::string> slotCities{
    "Chinese New Years",     "Day of the dead", "Harbin in China", "Rio Carnival", "Hearts",
    "White Nights Festival", "Seventies",       "Planets",         "Route 66",     "Flowers",
};

// The check is non-fatal because GoogleTest's ASSERT macros cannot be used in a function that
// returns a value. A missing file reads as empty text; if parsing fails, the failure is recorded
// and the caller goes on with an empty table.
PayTable shippedTable() {
    std::ifstream file(std::string(VIZIR_SOURCE_ASSETS) + "/layouts/data2.plist");
    std::stringstream text;
    text << file.rdbuf();
    auto root = engine::PropertyList::parseDictionary(text.str());
    EXPECT_TRUE(root) << "the pay table reads as a property list";
    return root ? PayTable::fromDictionary(*root) : PayTable{};
}

}  // namespace

TEST(PayTable, ReadsTheEntriesItHasAndReportsTheOnesItLacks) {
    auto root = engine::PropertyList::parseDictionary(R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>night_cities_collectives/Test</key>
  <dict>
    <key>3</key><array><dict><key>x3</key><integer>4</integer><key>x4</key><integer>9</integer></dict>
                       <dict><key>x5</key><integer>500</integer></dict></array>
    <key>5</key><array><dict><key>x3</key><string>six</string><key>x4</key><integer>-2</integer>
                             <key>x5</key><real>70</real></dict></array>
    <key>0</key><array><dict><key>x5</key><integer>1000</integer></dict></array>
  </dict>
  <key>something else</key><string>ignored</string>
</dict></plist>)");
    ASSERT_TRUE(root);
    // Drops earlier reports, so that the count below covers this table alone.
    engine::problems::take();
    auto table = PayTable::fromDictionary(*root);
    EXPECT_EQ(table.cities(), std::vector<std::string>{"Test"});
    auto city = table.city("Test");
    EXPECT_EQ(city.totalAmountCalculation(3, 3), 4);
    EXPECT_EQ(city.totalAmountCalculation(3, 4), 9);
    EXPECT_EQ(city.totalAmountCalculation(3, 5), 0) << "only the first element is read";
    // Text and negative amounts count as missing and pay 0, whereas the real number 70 is
    // accepted.
    EXPECT_EQ(city.totalAmountCalculation(5, 3), 0);
    EXPECT_EQ(city.totalAmountCalculation(5, 4), 0);
    EXPECT_EQ(city.totalAmountCalculation(5, 5), 70);
    EXPECT_EQ(city.totalAmountCalculation(wildSymbolId, 5), 0) << "the wild pays nothing on a line";
    auto reported = engine::problems::take();
    // Of symbols 1 to 9, seven have no entry and are reported for x3, x4 and x5, which makes 21.
    // The other three are symbol 3's x5 and symbol 5's x3 and x4, 24 in all.
    EXPECT_EQ(reported.size(), 7u * 3 + 3);
    EXPECT_NE(
        std::find(reported.begin(), reported.end(), "pay table night_cities_collectives/Test: symbol 3 x5"),
        reported.end());

    // An unknown city gives a usable table that pays 0. It is reported once as a whole, and the
    // lookup adds no report of its own.
    auto nowhere = table.city("Atlantis");
    EXPECT_EQ(nowhere.totalAmountCalculation(3, 3), 0);
    EXPECT_EQ(engine::problems::take(),
              std::vector<std::string>{"pay table night_cities_collectives/Atlantis"});
}

TEST(PayTable, EverySlotCityHasAWholeTableRisingFromTheHumblestSymbolToTheGrandest) {
    auto table = shippedTable();
    auto cities = table.cities();
    EXPECT_EQ(std::set<std::string>(cities.begin(), cities.end()),
              std::set<std::string>(slotCities.begin(), slotCities.end()));
    engine::problems::take();
    for (const auto& name : slotCities) {
        auto city = table.city(name);
        std::vector<Symbol> symbols{1, 2, 3, 4, 5, 6, 7, 8, 9};
        // Symbols are ranked by what five of a kind pays. The same order then has to hold for
        // three and four as well, and strictly, so two symbols with equal pay fail.
        std::sort(symbols.begin(), symbols.end(), [&](Symbol a, Symbol b) {
            return city.totalAmountCalculation(a, 5) < city.totalAmountCalculation(b, 5);
        });
        for (std::size_t i = 1; i < symbols.size(); ++i) {
            for (int count = 3; count <= 5; ++count) {
                EXPECT_LT(city.totalAmountCalculation(symbols[i - 1], count),
                          city.totalAmountCalculation(symbols[i], count))
                    << name << ": symbols " << symbols[i - 1] << " and " << symbols[i] << ", " << count;
            }
        }
        // Growth with the count is checked on the lowest-paying symbol.
        EXPECT_LT(city.totalAmountCalculation(symbols.front(), 3),
                  city.totalAmountCalculation(symbols.front(), 4))
            << name;
        EXPECT_LT(city.totalAmountCalculation(symbols.front(), 4),
                  city.totalAmountCalculation(symbols.front(), 5))
            << name;
    }
    EXPECT_TRUE(engine::problems::take().empty());
}

TEST(PayTable, EverySlotCityReturnsBetween93And97PerCentOfTheStakes) {
    auto table = shippedTable();
    for (const auto& name : slotCities) {
        // A new generator with the same seed for each city makes every result repeatable and
        // independent of the cities simulated before it.
        auto random = seeded(2024);
        auto report = simulateReturn(table.city(name), 200000, random);
        EXPECT_GE(report.returned(), 0.93) << name;
        EXPECT_LE(report.returned(), 0.97) << name;
    }
}
