// vizir-drive: plays the game from commands on standard input, one JSON answer a line.

#include "Driver.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <string>

int main(int argc, char** argv) {
    CLI::App cli{"Plays the game from commands on standard input."};
    drive::DriverOptions options;
    std::string dataDir;
    cli.add_option("--server", options.serverUrl, "game server base address (default: an in-process server)");
    cli.add_option("--data-dir", dataDir, "data folder (default: a fresh temporary one)");
    cli.add_option("--seed", options.seed, "seed of every random draw");
    cli.add_flag("--phone", options.phone, "report a 5-inch screen instead of a tablet's");
    cli.add_flag("--fresh", options.freshPlayer,
                 "start as a new player, with the first-run tutorial (default: its steps are done)");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Asking for --help also ends up here; exit() prints the text that fits and gives the
        // process its exit code.
        return cli.exit(e);
    }
    options.dataDir = dataDir;
    drive::Driver driver(std::move(options));
    std::string line;
    while (std::getline(std::cin, line)) {
        // The flush matters: a program that reads this answer before it sends the next command
        // would otherwise wait on text still in the buffer.
        std::cout << driver.run(line) << std::endl;
    }
    // Reached when the input ends, which is how a session is closed from outside.
    driver.shutDown();
    return 0;
}
