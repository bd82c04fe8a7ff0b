/*
 * Builds each winning pattern as a bit mask over the tile indexes and tests a card's daubed set
 * against them in table order. The index found is the pattern's identity for callers, so the order
 * of the table matters.
 */
#include "game/vizir/rules/Patterns.h"

#include <initializer_list>

namespace game::vizir {

namespace {

// Bit t stands for tile t, matching TileSet's own indexing; tiles 0 and 6 give 1 + 64 = 65.
constexpr unsigned long long mask(std::initializer_list<int> tiles) {
    unsigned long long m = 0;
    for (int t : tiles) {
        m |= 1ULL << t;
    }
    return m;
}

constexpr unsigned long long column(int c) {
    return mask({tileIndex(c, 0), tileIndex(c, 1), tileIndex(c, 2), tileIndex(c, 3), tileIndex(c, 4)});
}

constexpr unsigned long long row(int r) {
    return mask({tileIndex(0, r), tileIndex(1, r), tileIndex(2, r), tileIndex(3, r), tileIndex(4, r)});
}

}  // namespace

// Diagonal tiles lie 6 apart going down and 4 apart going up, since a column step is 5 and a row
// step is 1.
const std::array<WinningPattern, kPatternCount> kWinningPatterns{{
    {"column B", TileSet(column(0))},
    {"column I", TileSet(column(1))},
    {"column N", TileSet(column(2))},
    {"column G", TileSet(column(3))},
    {"column O", TileSet(column(4))},
    {"row 1", TileSet(row(0))},
    {"row 2", TileSet(row(1))},
    {"row 3", TileSet(row(2))},
    {"row 4", TileSet(row(3))},
    {"row 5", TileSet(row(4))},
    {"diagonal", TileSet(mask({0, 6, 12, 18, 24}))},
    {"other diagonal", TileSet(mask({20, 16, 12, 8, 4}))},
    {"four corners", TileSet(mask({0, 20, 4, 24}))},
}};

std::optional<int> winningPattern(const TileSet& daubed) {
    for (int i = 0; i < kPatternCount; ++i) {
        // What is left after masking are the pattern's tiles still missing, so extra daubs
        // elsewhere do no harm.
        if ((kWinningPatterns[i].tiles & ~daubed).none()) {
            return i;
        }
    }
    return std::nullopt;
}

bool hasWinningPattern(const TileSet& daubed) {
    return winningPattern(daubed).has_value();
}

}  // namespace game::vizir
