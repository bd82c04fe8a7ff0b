/*
 * Queues what a spin leads to and hands it out one item at a time: next removes from the front,
 * while the two pending queries leave the queue as it is.
 */
#include "game/slots/rules/SpinFollowUps.h"

#include <algorithm>

namespace game::slots {

void SpinFollowUps::add(const SpinResult& result) {
    // The chest goes in ahead of the same spin's cards and carries the total stake.
    if (result.bonusWon) {
        queue_.push_back({FollowUp::Kind::Chest, 0, result.stake.total()});
    }
    // Cards are queued from last to first: 4 and 7 in the result come out as 7, then 4.
    for (auto it = result.cards.rbegin(); it != result.cards.rend(); ++it) {
        queue_.push_back({FollowUp::Kind::Card, *it, 0});
    }
}

bool SpinFollowUps::chestPending() const {
    return std::any_of(queue_.begin(), queue_.end(),
                       [](const FollowUp& f) { return f.kind == FollowUp::Kind::Chest; });
}

std::vector<int> SpinFollowUps::pendingCardRewards() const {
    std::vector<int> cards;
    for (const FollowUp& f : queue_) {
        if (f.kind == FollowUp::Kind::Card) {
            cards.push_back(f.card);
        }
    }
    return cards;
}

std::optional<FollowUp> SpinFollowUps::next() {
    if (queue_.empty()) {
        return std::nullopt;
    }
    FollowUp f = queue_.front();
    queue_.pop_front();
    return f;
}

}  // namespace game::slots
