#pragma once
// The symbols of a slot machine and what its five reels show.
//
// Every reel carries each of the eleven symbols once; 0 is the wild, 10 the scatter, 1 to 9 the
// ordinary symbols. A reel shows three rows, row 0 at the bottom.

#include <array>

namespace game::slots {

using Symbol = int;

constexpr Symbol wildSymbolId = 0;
constexpr Symbol scatterSymbolId = 10;
constexpr int kSymbolCount = 11;
constexpr int kReelCount = 5;
constexpr int kRowCount = 3;

/// A reel's symbols from the bottom row up; positions 0 to 2 are in view.
using ReelStrip = std::array<Symbol, kSymbolCount>;
using Reels = std::array<ReelStrip, kReelCount>;

/// What a stopped machine shows: window[reel][row].
using Window = std::array<std::array<Symbol, kRowCount>, kReelCount>;

constexpr bool isOrdinary(Symbol s) {
    return s > wildSymbolId && s < scatterSymbolId;
}

}  // namespace game::slots
