#pragma once
// The nine kinds of power-up, numbered as the server's power lists, the profile-change form and
// gifts number them, with the key that names their pictures and the text that players read.

#include <array>
#include <string_view>

enum PowerKind : int {
    DOUBLE_XP = 0,
    DOUBLE_WIN = 1,
    PRESENT_BOX = 2,
    SINGLE_DAUB = 3,
    DOUBLE_DAUB = 4,
    MONEY_SQUARE = 5,
    SUPER_CHARGER = 6,
    INSTANT_WIN = 7,
    JOKER_CARD = 8,
};

constexpr int kPowerKindCount = 9;

struct PowerKindInfo {
    std::string_view key;          ///< picture "powerUp/" + key + ".png"
    std::string_view displayText;  ///< what the shop and the meter show
    bool oncePerRound;             ///< the meter releases it at most once a round
};

inline constexpr std::array<PowerKindInfo, kPowerKindCount> powerKinds{{
    {"DoubleXp", "Double Xp", true},
    {"DoubleWinning", "Double Win", true},
    {"PresentBox", "Present Box", true},
    {"SingleDaub", "Single Daub", false},
    {"DoubleDaub", "Double Daub", false},
    {"MoneySquare", "Money Square", false},
    {"SuperCharger", "Super Charger", true},
    {"InstantWin", "Instant Win", true},
    {"Jokercard", "Joker Card", false},
}};

/// True for 0 to 8.
constexpr bool isPowerKind(int kind) {
    return kind >= 0 && kind < kPowerKindCount;
}
