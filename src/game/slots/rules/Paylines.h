#pragma once
// The twenty paylines: where each is drawn across the machine and which row it reads on each reel.
//
// A line is drawn through seven points, from the left of reel 1 to the right of reel 5; the five
// between stand on the reels, and the height of each tells the row it reads there (a point below
// 211 is the bottom row, below 422 the middle, above that the top).

#include "game/slots/rules/Symbols.h"

#include "engine/base/Geometry.h"

#include <array>

namespace game::slots {

constexpr int kPaylineCount = 20;
constexpr int kPaylinePoints = 7;
constexpr float kRowHeight = 211;

struct Payline {
    std::array<engine::Vec2, kPaylinePoints> points;
    engine::Color4 colour;

    /// The row the line reads on reel `reel` (0 to 4).
    constexpr int row(int reel) const { return static_cast<int>(points[reel + 1].y / kRowHeight); }
    constexpr std::array<int, kReelCount> rows() const { return {row(0), row(1), row(2), row(3), row(4)}; }
};

/// Lines 1 to 20 in order; the first `lines` of them are played.
extern const std::array<Payline, kPaylineCount> kPaylines;

/// The symbols line `line` (0 to 19) reads, reel 1 first.
std::array<Symbol, kReelCount> symbolsOnLine(const Window& window, int line);

}  // namespace game::slots
