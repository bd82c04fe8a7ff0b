#pragma once
// The player's power-ups and the draws that release and award them.
//
// A full meter releases one owned power-up at random. The once-a-round kinds come out at most once
// in a round; single daub, double daub and money square can come again while owned; the joker
// never comes from the meter, it is played from its own button.

#include "game/vizir/rules/PowerKind.h"

#include "engine/base/Random.h"

#include <array>
#include <optional>

namespace game::vizir {

class PowerStock {
  public:
    PowerStock() = default;
    explicit PowerStock(const std::array<int, kPowerKindCount>& owned) : owned_(owned) {}

    int owned(PowerKind kind) const { return owned_[static_cast<int>(kind)]; }
    void setOwned(PowerKind kind, int count);
    void add(PowerKind kind, int count = 1);
    /// Every power-up owned, jokers included: the player's power-up count.
    int total() const;

    /// The meter is full: takes one owned power-up at random, or nothing when none may come out.
    std::optional<PowerKind> drawForMeter(engine::Random& random);
    /// Released by the meter this round: a double XP or double win doubles the payout.
    bool releasedThisRound(PowerKind kind) const { return released_[static_cast<int>(kind)] > 0; }
    /// A new round: every kind may be released again.
    void newRound() { released_.fill(0); }

    /// Spends up to `count` jokers; the stock never goes below 0.
    void useJokers(int count);

    const std::array<int, kPowerKindCount>& ownedCounts() const { return owned_; }

  private:
    std::array<int, kPowerKindCount> owned_{};
    std::array<int, kPowerKindCount> released_{};
};

/// A power-up given as a reward (a present box, a level-up): any kind but the joker, with the
/// instant win rarer (1 in 24) than each of the others (23 in 168).
PowerKind drawAwardedPower(engine::Random& random);

}  // namespace game::vizir
