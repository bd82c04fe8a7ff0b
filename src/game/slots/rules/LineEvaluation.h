#pragma once
// How a payline is read: the run of matching symbols from the leftmost reel.
//
// The line's symbol is the first symbol from the left that is neither wild nor scatter; a wild
// stands in for it, a scatter ends the run. Five wilds are a run of wilds.

#include "game/slots/rules/Symbols.h"

#include <span>

namespace game::slots {

/// No ordinary symbol on the line.
constexpr Symbol kNoSymbol = -1;

struct LineResult {
    Symbol symbol = kNoSymbol;
    /// Reels matched from reel 1 on; a run of three or more is a winning line.
    int count = 0;

    bool operator==(const LineResult&) const = default;
};

constexpr int kShortestRun = 3;

/// What one payline shows, read from the leftmost reel.
LineResult evaluateLine(std::span<const Symbol, kReelCount> shown);

}  // namespace game::slots
