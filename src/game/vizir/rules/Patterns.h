#pragma once
// The thirteen ways to win a bingo card: five columns, five rows, two diagonals and the corners.

#include "game/vizir/rules/CardLayout.h"

#include <array>
#include <optional>
#include <string_view>

namespace game::vizir {

struct WinningPattern {
    std::string_view name;
    TileSet tiles;
};

constexpr int kPatternCount = 13;

/// In the order a claim tests them; the room's way-to-win pictures "1.png" to "13.png" follow it.
extern const std::array<WinningPattern, kPatternCount> kWinningPatterns;

/// The first pattern (0 to 12) whose tiles are all daubed, or nothing.
std::optional<int> winningPattern(const TileSet& daubed);

/// True when the daubed tiles cover a column, a row, a diagonal or the four corners.
bool hasWinningPattern(const TileSet& daubed);

}  // namespace game::vizir
