/*
 * Tracks a round's card cost through buy, dealt and refund: 2 cards at 30 from 100 chips leave 40,
 * and dealing them then yields -60 once.
 */
#include "game/vizir/rules/CardCharges.h"

namespace game::vizir {

std::optional<int> CardCharges::buy(int cards, int price, int chips) {
    if (cards_ > 0 || cards < 1 || cards > kMaxCards || price < 0) {
        return std::nullopt;
    }
    // Widened so the product cannot overflow; once it is within chips it fits an int again.
    long long cost = static_cast<long long>(cards) * price;
    if (cost > chips) {
        return std::nullopt;
    }
    cards_ = cards;
    taken_ = static_cast<int>(cost);
    serverChargePosted_ = false;
    return chips - taken_;
}

std::optional<int> CardCharges::dealt() {
    if (cards_ == 0 || serverChargePosted_) {
        return std::nullopt;
    }
    serverChargePosted_ = true;
    return -taken_;
}

int CardCharges::refund() {
    // After the charge is posted nothing comes back, but the cards are still cleared so buy works
    // again.
    int back = serverChargePosted_ ? 0 : taken_;
    cards_ = 0;
    taken_ = 0;
    serverChargePosted_ = false;
    return back;
}

}  // namespace game::vizir
