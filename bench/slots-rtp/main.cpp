// Plays every city of a slot pay table for many spins and prints what each gives back of the
// stakes, with how often lines of three, four and five and the treasure chest come up.
//
//   slots-rtp [--table assets/layouts/data2.plist] [--spins 1000000] [--seed 1]
//             [--low 0.93] [--high 0.97] [--stop-early]
//
// Exits with 1 when a city's return falls outside [low, high] or the table lacks entries.

#include "game/slots/rules/ReturnSimulation.h"

#include "engine/assets/PropertyList.h"
#include "engine/base/Log.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <exception>
#include <fstream>
#include <sstream>

namespace {

int run(int argc, char** argv) {
    CLI::App app{"What each slot city's pay table gives back of the stakes."};
    std::string tablePath = "assets/layouts/data2.plist";
    long long spins = 1'000'000;
    std::uint64_t seed = 1;
    double low = 0.93;
    double high = 0.97;
    bool stopEarly = false;
    app.add_option("--table", tablePath, "the pay table");
    app.add_option("--spins", spins, "spins played in each city")->check(CLI::PositiveNumber);
    app.add_option("--seed", seed, "seed of the draws");
    app.add_option("--low", low, "lowest fair return");
    app.add_option("--high", high, "highest fair return");
    app.add_flag("--stop-early", stopEarly, "the player stops every spin early");
    CLI11_PARSE(app, argc, argv);

    std::ifstream file(tablePath);
    std::stringstream text;
    text << file.rdbuf();
    auto root = engine::PropertyList::parseDictionary(text.str());
    if (!file || !root) {
        fmt::print(stderr, "{} is not a readable pay table\n", tablePath);
        return 1;
    }
    auto table = game::slots::PayTable::fromDictionary(*root);

    bool fair = true;
    fmt::print("{:<24} {:>8} {:>8} {:>8} {:>7} {:>7} {:>7} {:>7}\n", "city", "return", "lines", "chests",
               "3/spin", "4/spin", "5/spin", "chest");
    for (const auto& city : table.cities()) {
        engine::Random random;
        random.seed(seed);
        auto report = game::slots::simulateReturn(
            table.city(city), spins, random,
            stopEarly ? game::slots::Stopping::Early : game::slots::Stopping::ByThemselves);
        double staked = static_cast<double>(report.staked);
        fmt::print("{:<24} {:>7.2f}% {:>7.2f}% {:>7.2f}% {:>7.4f} {:>7.4f} {:>7.4f} {:>6.2f}%\n", city,
                   100 * report.returned(), 100 * report.lineCoins / staked, 100 * report.chestCoins / staked,
                   report.perSpin(report.runs[0]), report.perSpin(report.runs[1]),
                   report.perSpin(report.runs[2]), 100 * report.perSpin(report.chests));
        fair = fair && report.returned() >= low && report.returned() <= high;
    }
    for (const auto& gap : engine::problems::take()) {
        fmt::print(stderr, "missing: {}\n", gap);
        fair = false;
    }
    return fair ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& e) {
        fmt::print(stderr, "slots-rtp: {}\n", e.what());
        return 1;
    }
}
