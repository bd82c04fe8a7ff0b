// bake: turns the sources in assets/ into build/assets/. See assets/README.md for the manifest format.

#include "bake/Baker.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <iostream>

namespace {

// Picks the singular for exactly one: 1 gives "1 fault", 0 gives "0 faults".
std::string faults(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " fault" : " faults");
}

// Reads the command line into the options, bakes, and reports. Errors go to stderr and the summary
// to stdout. An exception is left for main to catch.
int run(int argc, char** argv) {
    CLI::App app("Turns the sources in assets/ into build/assets/, making only what changed.");
    std::filesystem::path root;
    bake::BakeOptions options;
    bool verbose = false;
    app.add_option("--root", root,
                   "The project folder: puts every path below not given in its usual place in it");
    // The default shown in the help text is the value the option holds at this moment, before
    // parsing and before --root moves anything.
    app.add_option("--assets", options.assets, "The sources")->capture_default_str();
    app.add_option("--out", options.out, "Where the baked assets go")->capture_default_str();
    app.add_option("--cache", options.cache, "Scratch space")->capture_default_str();
    app.add_option("--state", options.state, "What the last bake made")->capture_default_str();
    app.add_option("--icons", options.icons, "The icon set's icons.json")->capture_default_str();
    app.add_option("-j,--jobs", options.jobs, "Threads (default: one per core)")
        ->check(CLI::NonNegativeNumber);
    app.add_flag("--check", options.checkOnly, "Read and check every manifest and source; write nothing");
    app.add_flag("-v,--verbose", verbose, "Name every output as it is made");
    // A later flag wins, so that a script can add to a command it was given.
    for (auto* option : app.get_options()) {
        option->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    }
    // On a bad command line or a request for help this macro prints the message and returns from
    // run with the parser's exit code, so nothing below it happens.
    CLI11_PARSE(app, argc, argv);

    // --root puts every path in its usual place under the project, unless a flag names it.
    if (!root.empty()) {
        const auto place = [&](const char* flag, std::filesystem::path& path,
                               const std::filesystem::path& usual) {
            // Counts uses of the flag rather than comparing values, so a path given explicitly is
            // kept even if it equals the default. With "--root p --out x", the output stays x
            // while the sources become p/assets. This must come after parsing, when the counts are
            // known.
            if (app.count(flag) == 0) {
                path = root / usual;
            }
        };
        place("--assets", options.assets, "assets");
        place("--out", options.out, "build/assets");
        place("--cache", options.cache, "build/cache");
        place("--state", options.state, "build/bake-state.txt");
        place("--icons", options.icons, "build/cache/icons/icons.json");
    }
    if (verbose) {
        options.progress = &std::cout;
    }
    options.status = &std::cout;
    // A steady clock, so that a change of the system time during the bake cannot distort the
    // elapsed time.
    const auto start = std::chrono::steady_clock::now();
    const bake::BakeReport report = bake::bake(options);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    for (const auto& error : report.errors) {
        std::cerr << error << '\n';
    }
    char elapsed[32];
    std::snprintf(elapsed, sizeof elapsed, "%.1f s", seconds);
    if (options.checkOnly) {
        std::cout << "bake --check: " << report.checked << " checked, " << faults(report.errors.size())
                  << " (" << elapsed << ")\n";
    } else {
        std::cout << "bake: " << report.made << " made, " << report.upToDate << " up to date";
        if (report.removed > 0) {
            std::cout << ", " << report.removed << " removed";
        }
        if (!report.errors.empty()) {
            std::cout << ", " << faults(report.errors.size());
        }
        std::cout << " (" << elapsed << ")\n";
    }
    // The exit code tells a calling script the outcome: 0 if the report is ok, otherwise 1.
    return report.ok() ? 0 : 1;
}

}  // namespace

// Turns a standard exception that escapes run into one line on stderr and exit code 1.
int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& fault) {
        std::cerr << "bake: " << fault.what() << '\n';
        return 1;
    }
}
