#pragma once
// Which first-run tutorial step the day map offers as it is built. A new player meets the welcome
// on the first visit, plays a round, and then one further step on each visit to the map.

#include <optional>
#include <string_view>

namespace tutorial {

/// The bingo room's mark that the player has started a round with cards of their own.
constexpr std::string_view kRoundPlayedKey = "key_slot_show";

struct Offer {
    int step = 0;
    /// Seconds between adding the overlay and building the step on it.
    float delay = 0;
    /// The overlay carries the tutorial's tag, by which the map holds back its daily spin.
    bool tagged = true;
    /// The map waits the delay itself and only then makes the overlay.
    bool madeLater = false;
};

/// The day map's offer, or none; `dailyCoinsShown` says that the daily coins button is up and the
/// server has daily coins for the player.
std::optional<Offer> dayMapOffer(bool dailyCoinsShown);

}  // namespace tutorial
