#include "game/slots/rules/SpinFollowUps.h"

namespace game::slots {

void SpinFollowUps::add(const SpinResult& result) {
    if (result.chest) {
        queue_.push_back({FollowUp::Kind::Chest, 0, result.stake.total()});
    }
    for (auto it = result.cards.rbegin(); it != result.cards.rend(); ++it) {
        queue_.push_back({FollowUp::Kind::Card, *it, 0});
    }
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
