/*
 * Picks the amount, currency and status word together, so a reward in coins never carries the
 * chips status.
 */
#include "game/vizir/rules/CollectionReward.h"

namespace game::vizir {

CollectionReward collectionReward(bool slotCity, int slotsPayout, int completionReward) {
    if (slotCity) {
        return {slotsPayout, Currency::Coins, "SLOTS_GAMEPLAY"};
    }
    return {completionReward, Currency::Chips, "GAMEPLAY"};
}

}  // namespace game::vizir
