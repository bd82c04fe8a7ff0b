#pragma once
// The chips a round's cards cost, from the purchase to the charge the server keeps.
//
// The price leaves the player's chips when the cards are bought, so the screen shows at once what
// is left. The server is charged once, when the cards are dealt and the round starts for the
// player, be it at the start or on a late join. Chips taken for cards that are never dealt come
// back when the room is left or starts over; chips the server was charged do not.

#include "game/vizir/rules/CardLayout.h"

#include <optional>

namespace game::vizir {

/// One card's price in chips; a second-chance round costs twice as much.
constexpr int cardPrice(int costPerCard, bool secondChance) {
    return secondChance ? 2 * costPerCard : costPerCard;
}

class CardCharges {
  public:
    /// Buys `cards` (1 to 4) at `price` each out of `chips`: the chips left, or nothing when they
    /// do not cover it or cards are already bought for this round.
    std::optional<int> buy(int cards, int price, int chips);
    /// The cards are dealt: the chips delta to send to the server (minus the price), once.
    /// Nothing without cards or when it was sent already.
    std::optional<int> dealt();
    /// The room is left or starts over: the chips to give back, those the server has not been
    /// charged. Afterwards no card is held.
    int refund();

    int cards() const { return cards_; }
    /// Chips taken for the cards held.
    int taken() const { return taken_; }
    bool serverChargePosted() const { return serverChargePosted_; }

  private:
    int cards_ = 0;
    int taken_ = 0;
    bool serverChargePosted_ = false;
};

}  // namespace game::vizir
