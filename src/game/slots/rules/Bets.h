#pragma once
// The lines played and the bet on each, as the four buttons change them.
//
// From 1 to 20 lines, 10 coins a line doubled step by step; a spin never stakes more than
// 100000 coins.

#include "game/slots/rules/SpinEvaluation.h"

namespace game::slots {

constexpr int kMaxLines = 20;
constexpr int kMinBetPerLine = 10;
constexpr int totalBetCap = 100000;

/// One line fewer, down to 1.
Stake fewerLines(Stake stake);
/// One line more, up to 20 while the total stays within the cap.
Stake moreLines(Stake stake);
/// Doubles the bet while twice it stays below the coins a line (`coins` / lines) and within the
/// cap; otherwise it wraps round to 10.
Stake higherBet(Stake stake, int coins);
/// Halves the bet, down to 10.
Stake lowerBet(Stake stake);

}  // namespace game::slots
