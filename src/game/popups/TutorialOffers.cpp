/*
 * Picks at most one tutorial step from the stored flags: the welcome first, then nothing until a
 * round has been played, then the rest. It only reads flags, so the same step comes back until
 * something marks it done.
 */
#include "game/popups/TutorialOffers.h"

#include "engine/storage/KeyValueStore.h"
#include "game/popups/TutorialKeys.h"

#include <array>

namespace tutorial {

std::optional<Offer> dayMapOffer(bool dailyCoinsShown) {
    if (!isStepDone(0)) {
        return Offer{.step = 0};
    }
    if (!engine::KeyValueStore::shared().getBool(kRoundPlayedKey, false)) {
        return std::nullopt;
    }
    // Without the button, step 17 is passed over rather than waited for, so step 12 can come
    // before it.
    if (!isStepDone(17) && dailyCoinsShown) {
        return Offer{.step = 17, .delay = 1};
    }
    // Tried in this order; the first step not done yet is the one.
    static constexpr std::array<Offer, 6> kLater{{
        {.step = 12},
        {.step = 15, .delay = 1, .tagged = false},
        {.step = 16, .delay = 1},
        {.step = 7},
        {.step = 8, .delay = 3, .madeLater = true},
        {.step = 14},
    }};
    for (const Offer& offer : kLater) {
        if (!isStepDone(offer.step)) {
            return offer;
        }
    }
    return std::nullopt;
}

}  // namespace tutorial
