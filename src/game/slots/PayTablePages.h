#pragma once
// What the two pay-table pages show besides their pictures: on the first, what three, four and
// five of each symbol pay in the city's table; on the second, the twenty lines as they read the
// reels.

#include "engine/scene/Node.h"
#include "game/slots/rules/PayTable.h"

namespace PayTablePages {

/// The first page's holder of pictures and buttons.
constexpr int kHolder = 119;
/// Under the holder, the label of symbol s (1 to 9) is tagged kFirstValue + s.
constexpr int kFirstValue = 200;
/// On the second page, the box the lines are drawn in.
constexpr int kLinesBox = 300;

/// Writes each symbol's multiples of the bet per line.
void showValues(engine::Node& pageOne, const game::slots::CityPayTable& table);
/// Draws each line as a small grid of the five reels, its squares lit where it reads them.
void drawLines(engine::Node& pageTwo);

}  // namespace PayTablePages
