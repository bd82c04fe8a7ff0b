/*
 * Declares the flags to CLI11, lets it read the arguments, and turns each way that can end into an
 * Outcome. Success carries options and no message; help, version and errors carry a message and no
 * options. Nothing is printed and the process is not ended here: Host::run does both from the
 * Outcome.
 */
#include "desktop/CommandLine.h"

#include "desktop/HostSettings.h"
#include "desktop/WebAddress.h"

#include <CLI/CLI.hpp>

#include <algorithm>

namespace desktop {

namespace {

constexpr const char* kVersionLine = "vizir-tarv " VIZIR_VERSION;

}  // namespace

CommandLine::Outcome CommandLine::parse(const std::vector<std::string>& args) {
    HostOptions options;
    CLI::App app{"Vizir Tarv: bingo and slots.", "vizir-tarv"};
    app.add_option("--server", options.server, "game server address (http or https)")
        ->type_name("URL")
        ->check(CLI::Validator(
            [](std::string& url) {
                // To CLI11 an empty string means the value is accepted; other text becomes the
                // error shown.
                return WebAddress::parse(url) ? std::string()
                                              : "must be an http or https address, not \"" + url + "\"";
            },
            "URL"));
    app.add_option("--data-dir", options.dataDir, "folder for saved progress (default: the XDG data folder)")
        ->type_name("DIR");
    app.add_flag("--fullscreen", options.fullscreen, "start in full screen (F11 toggles)");
    app.add_flag("--verbose", options.verbose, "log more, input and requests included");
    app.set_version_flag("--version", kVersionLine, "print the version and exit");
    app.footer("Settings are read from " + HostSettings::defaultFile().string() +
               " (keys: server, probe, contact_url, privacy_url, free_chips_link, free_coins_link, "
               "store_link, phone).");

    // CLI11 takes the arguments in reverse, without the program name.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    // CLI11 reports help and version by throwing types derived from ParseError, so their handlers
    // must stay ahead of the general one, or --help would exit with 2.
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        return {std::nullopt, app.help(), 0};
    } catch (const CLI::CallForVersion&) {
        return {std::nullopt, std::string(kVersionLine) + "\n", 0};
    } catch (const CLI::ParseError& e) {
        std::string why = e.what();
        // CLI11 messages may span lines; the caller expects one.
        std::replace(why.begin(), why.end(), '\n', ' ');
        return {std::nullopt, "vizir-tarv: " + why + " (see --help)\n", 2};
    }
    return {options, {}, 0};
}

CommandLine::Outcome CommandLine::parse(int argc, char** argv) {
    std::vector<std::string> args;
    // Starts at 1 to skip the program name.
    for (int i = 1; i < argc; ++i) {
        args.emplace_back(argv[i]);
    }
    return parse(args);
}

}  // namespace desktop
