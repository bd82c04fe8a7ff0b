#pragma once
// Where things sit on a bingo card and what the balls are called.
//
// A card has 25 tiles in five columns B, I, N, G, O of five rows, numbered column by column
// (tile = column * 5 + row, row 0 at the top); tile 12 is the free centre. The 75 balls fall
// into the columns fifteen at a time and are named by letter and number, as "B7".

#include "engine/base/Geometry.h"

#include <array>
#include <bitset>
#include <optional>
#include <string>
#include <string_view>

namespace game::vizir {

constexpr int kColumns = 5;
constexpr int kRows = 5;
constexpr int kTileCount = kColumns * kRows;
constexpr int kFreeTile = 12;
constexpr int kBallCount = 75;
constexpr int kBallsPerColumn = kBallCount / kColumns;
constexpr std::string_view kColumnLetters = "BINGO";
/// A player plays one to four cards in a round.
constexpr int kMaxCards = 4;

/// A set of tiles of one card, by tile index.
using TileSet = std::bitset<kTileCount>;

constexpr int tileIndex(int column, int row) {
    return column * kRows + row;
}
constexpr int tileColumn(int tile) {
    return tile / kRows;
}
constexpr int tileRow(int tile) {
    return tile % kRows;
}

constexpr bool isBall(int ball) {
    return ball >= 1 && ball <= kBallCount;
}
/// The column (0 for B to 4 for O) a ball belongs to.
constexpr int ballColumn(int ball) {
    return (ball - 1) / kBallsPerColumn;
}

/// "B7" for 7, "O75" for 75; empty for a number that is no ball.
std::string ballName(int ball);
/// The ball a name stands for; nothing unless the letter is the number's own column.
std::optional<int> parseBall(std::string_view name);

/// The 25 tile centres of a card panel, by tile. The steps are not even: the art is drawn so.
constexpr engine::Vec2 tilePositions(int tile) {
    constexpr std::array<float, kColumns> x{50, 125, 200, 273, 349};
    constexpr std::array<float, kRows> y{425, 352, 278, 205, 130};
    return {x[tileColumn(tile)], y[tileRow(tile)]};
}

}  // namespace game::vizir
