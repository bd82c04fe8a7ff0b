#pragma once
// The numbers the game server deals for a round's cards.
//
// The server sends five column lists, B to O, of entries such as "B7"; every bought card takes
// five entries of each list, card 1 first. Anything short or odd in them is refused here, so
// that a card is only ever built from a whole, sound deal.

#include "game/vizir/rules/CardLayout.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace game::vizir {

/// A card's ball numbers by tile; the free centre keeps the number dealt to it.
using CardNumbers = std::array<int, kTileCount>;

/// The server's five column lists, B first.
using DealtColumns = std::array<std::vector<std::string>, kColumns>;

/// The numbers of `cards` cards (1 to 4). Nothing when a list is too short, an entry is not a
/// ball of its own column, or a card would hold a number twice.
std::optional<std::vector<CardNumbers>> dealCards(const DealtColumns& columns, int cards);

}  // namespace game::vizir
