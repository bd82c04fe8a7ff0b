#include "game/slots/rules/SpinFollowUps.h"

#include <algorithm>

namespace game::slots {

void SpinFollowUps::add(const SpinResult& result) {
    if (result.bonusWon) {
        queue_.push_back({FollowUp::Kind::Chest, 0, result.stake.total()});
    }
    for (auto it = result.cards.rbegin(); it != result.cards.rend(); ++it) {
        queue_.push_back({FollowUp::Kind::Card, *it, 0});
    }
}

bool SpinFollowUps::holds(FollowUp::Kind kind) const {
    return std::any_of(queue_.begin(), queue_.end(), [kind](const FollowUp& f) { return f.kind == kind; });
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
