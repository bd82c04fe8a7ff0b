#pragma once
// The two web pages that the game's menus open in the browser: how to reach whoever runs this
// server, and what the game and the server keep of a player.

#include <optional>
#include <string_view>

namespace server::pages {

/// The page at /Pages/NAME ("contact.html" or "privacy.html"); nothing for any other name.
std::optional<std::string_view> page(std::string_view name);

}  // namespace server::pages
