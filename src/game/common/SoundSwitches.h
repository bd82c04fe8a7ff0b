#pragma once
// The three sound switches the player menus set and the rooms read, kept in the key-value store.
// A switch that was never stored is on.

#include <array>
#include <string_view>

namespace sound {

constexpr std::string_view kSound = "SOUND";  ///< sound effects
constexpr std::string_view kMusic = "MUSIC";  ///< the slot machine's sounds
constexpr std::string_view kVoice = "VOICE";  ///< the called numbers' voices

bool isOn(std::string_view key);
/// Flips the switch and answers its new state.
bool toggle(std::string_view key);

}  // namespace sound
