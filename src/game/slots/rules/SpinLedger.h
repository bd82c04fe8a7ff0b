#pragma once
// Keeps every charged spin paid exactly once, at the stake it was charged at.
//
// However fast spin, stop and auto-spin are pressed, a spin is charged when it starts and settled
// when its reels stand still; no second spin is charged while one is unsettled, and a bet changed
// in between does not change what the spin pays.

#include "game/slots/rules/SpinEvaluation.h"

#include <optional>

namespace game::slots {

class SpinLedger {
  public:
    /// Charges a spin at `stake` out of `coins`: the coins left, or nothing when they do not cover
    /// it or the spin before is not settled.
    std::optional<int> charge(const Stake& stake, int coins);
    /// The reels stand still: the charged spin's result, once; nothing when no spin waits.
    std::optional<SpinResult> settle(const Window& window, const CityPayTable& table);

    bool unsettled() const { return charged_.has_value(); }
    /// The stake of the spin waiting to be settled.
    const std::optional<Stake>& charged() const { return charged_; }

  private:
    std::optional<Stake> charged_;
};

}  // namespace game::slots
