#pragma once
// What a spin leaves to be shown after its win: the treasure chest, then the collection cards of
// its five-in-a-row lines, the last won first.
//
// Follow-ups wait here until they are shown, whatever cuts the spin's presentation short (a win
// overlay, a stop press, auto-spin going on), so nothing won is lost; auto-spin starts its next
// spin only once none is left.

#include "game/slots/rules/SpinEvaluation.h"

#include <deque>
#include <optional>
#include <vector>

namespace game::slots {

struct FollowUp {
    enum class Kind { Chest, Card };
    Kind kind;
    /// The card, for a card.
    int card = 0;
    /// The stake the chest pays out of, for a chest.
    int stake = 0;

    bool operator==(const FollowUp&) const = default;
};

class SpinFollowUps {
  public:
    /// Queues what a settled spin won.
    void add(const SpinResult& result);
    /// The next follow-up to show, taken off the queue.
    std::optional<FollowUp> next();
    bool empty() const { return queue_.empty(); }
    /// Whether a treasure chest still waits.
    bool chestPending() const;
    /// The collection cards still waiting, in the order they will be shown.
    std::vector<int> pendingCardRewards() const;

  private:
    std::deque<FollowUp> queue_;
};

/// The pause before auto-spin starts the next spin, in seconds: time to show each winning line.
constexpr double autoSpinPause(const SpinResult& result) {
    return 0.9 + 3.0 * static_cast<double>(result.winningLines.size());
}

}  // namespace game::slots
