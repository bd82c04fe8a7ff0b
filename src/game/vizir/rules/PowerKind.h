#pragma once
// The nine kinds of power-up, numbered as the game server numbers them.

#include <array>
#include <string_view>

namespace game::vizir {

enum class PowerKind {
    DoubleXp = 0,
    DoubleWin = 1,
    PresentBox = 2,
    SingleDaub = 3,
    DoubleDaub = 4,
    MoneySquare = 5,
    SuperCharger = 6,
    InstantWin = 7,
    JokerCard = 8,
};

constexpr int kPowerKindCount = 9;

struct PowerInfo {
    /// Names its picture "powerUp/<key>.png" and its animation.
    std::string_view key;
    std::string_view displayText;
    /// The meter releases it at most once a round, however many the player owns.
    bool oncePerRound;
};

constexpr std::array<PowerInfo, kPowerKindCount> kPowerInfo{{
    {"DoubleXp", "Double Xp", true},
    {"DoubleWinning", "Double Win", true},
    {"PresentBox", "Present Box", true},
    {"SingleDaub", "Single Daub", false},
    {"DoubleDaub", "Double Daub", false},
    {"MoneySquare", "Money Square", false},
    {"SuperCharger", "Super Charger", true},
    {"InstantWin", "Instant Win", true},
    {"Jokercard", "Joker Card", true},
}};

constexpr const PowerInfo& powerInfo(PowerKind kind) {
    return kPowerInfo[static_cast<int>(kind)];
}

}  // namespace game::vizir
