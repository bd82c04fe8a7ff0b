#pragma once

#include <array>
#include <bitset>
#include <vector>

namespace server {

class RandomSource;

inline constexpr int kBallCount = 75;
inline constexpr int kTileCount = 25;

/// A card's 25 numbers, column by column (B, I, N, G, O), rows top to bottom: tile = column * 5 +
/// row. Column c holds five different numbers from 15c + 1 to 15c + 15; tile 12 is the free
/// centre, which counts as daubed whatever it was dealt.
using CardNumbers = std::array<int, kTileCount>;

/// The call order of one round: every ball from 1 to 75 once.
using BallOrder = std::array<int, kBallCount>;

CardNumbers dealCard(RandomSource& random);
BallOrder shuffleBalls(RandomSource& random);

/// True when the called numbers cover a column, a row, a diagonal or the four corners.
bool hasWinningPattern(const CardNumbers& card, const std::bitset<kBallCount + 1>& called);

/// The index in the order of the ball that first completes a pattern on the card, or -1.
int winningBallIndex(const CardNumbers& card, const BallOrder& order);

/// True when every column holds five different numbers of its own range.
bool isValidCard(const CardNumbers& card);

}  // namespace server
