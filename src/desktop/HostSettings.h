#pragma once
// What the player may set in the settings file, and reading that file.
//
// The file is TOML with these keys, all optional:
//     server = "http://127.0.0.1:8084"      # the game server; empty: run one inside the game
//     probe = "http://..."                  # asked now and then whether the network is up
//     contact_url = "https://..."           # pages that the game's menus open in the browser;
//                                           # empty: the game server's own /Pages/
//     privacy_url = "https://..."
//     free_chips_link = "..."               # links that open the game with a reward
//     free_coins_link = "..."
//     store_link = "..."                    # the game's page, at the end of every share's caption
//     phone = false                         # report a phone's screen instead of a tablet's
// Defaults send nothing beyond this machine.

#include <filesystem>
#include <string>
#include <variant>

namespace desktop {

struct HostSettings {
    std::string server;
    std::string probe;
    std::string contactUrl;
    std::string privacyUrl;
    std::string freeChipsLink = "vizirtarv://free-chips";
    std::string freeCoinsLink = "vizirtarv://free-coins";
    std::string storeLink = "vizirtarv://game";
    bool phone = false;

    /// The settings file in the user's config folder.
    static std::filesystem::path defaultFile();
    /// Reads a file; a missing file gives the defaults. A problem gives one line naming the file
    /// and the key.
    static std::variant<HostSettings, std::string> load(const std::filesystem::path& file);
};

}  // namespace desktop
