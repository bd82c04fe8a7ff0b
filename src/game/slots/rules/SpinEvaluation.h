#pragma once
// What a stopped spin pays: every played line's run, the scatters anywhere in view, the cards won
// by five in a row, and the total at the stake the spin was charged at.

#include "game/slots/rules/LineEvaluation.h"
#include "game/slots/rules/PayTable.h"

#include <array>
#include <vector>

namespace game::slots {

/// The bet a spin is charged at.
struct Stake {
    int linesCount = 20;
    int betPerLine = 10;

    constexpr int total() const { return linesCount * betPerLine; }
    bool operator==(const Stake&) const = default;
};

/// Scatters in view on this many places start the treasure chest.
constexpr int kChestScatters = 3;

struct LineWin {
    /// 0 for line 1.
    int line = 0;
    LineResult run;
    /// The line's row on each reel, reel 1 first; the first `run.count` reels matched.
    std::array<int, kReelCount> rows{};
    int multiplier = 0;
};

struct SpinResult {
    Stake stake;
    /// Every played line with a run of three or more, in line order. A run with no ordinary
    /// symbol (wilds before a scatter, or five wilds) is shown but pays nothing.
    std::vector<LineWin> winningLines;
    /// The scatters in view.
    int scatterHits = 0;
    /// Enough scatters for the treasure chest.
    bool bonusWon = false;
    /// The collection cards of the five-in-a-row lines, each once, in line order; card 0 is the
    /// wild's.
    std::vector<int> cards;
    /// Coins won.
    int win = 0;
};

/// The scatters in view, on played lines or not.
int countScatters(const Window& window);

SpinResult evaluateSpin(const Window& window, const Stake& stake, const CityPayTable& table);

enum class WinTier { None, Big, Mega, SuperBig };

/// A win of 10, 20 or 60 times the stake and more is shown with its own overlay.
WinTier winTier(int win, int totalBet);

}  // namespace game::slots
