/*
 * Draws a chest's prize and splits coins into four shares.
 */
#include "game/slots/rules/TreasureChest.h"

namespace game::slots {

ChestPrize openChest(int stake, engine::Random& random) {
    int card = random.uniform(1, 11);
    int draw = random.uniform(0, 15);
    if (draw >= 3 && draw <= 5) {
        return {0, card};
    }
    return {stake, std::nullopt};
}

std::array<int, 4> coinShares(int coins) {
    int share = coins / 4;
    // The last share takes the remainder: 10 coins give 2, 2, 2, 4.
    return {share, share, share, coins - 3 * share};
}

}  // namespace game::slots
