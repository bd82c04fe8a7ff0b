/*
 * Keeps the owned counts and this round's releases apart, so a power can remain in stock yet be
 * barred from the meter until newRound.
 */
#include "game/vizir/rules/PowerStock.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace game::vizir {

void PowerStock::setOwned(PowerKind kind, int count) {
    owned_[static_cast<int>(kind)] = std::max(0, count);
}

void PowerStock::add(PowerKind kind, int count) {
    // Passes through setOwned's clamp, so spending 5 jokers out of 3 leaves 0.
    setOwned(kind, owned(kind) + count);
}

int PowerStock::total() const {
    return std::accumulate(owned_.begin(), owned_.end(), 0);
}

std::optional<PowerKind> PowerStock::drawForMeter(engine::Random& random) {
    std::vector<int> candidates;
    for (int k = 0; k < kPowerKindCount; ++k) {
        if (static_cast<PowerKind>(k) != PowerKind::JokerCard && owned_[k] >= 1 && released_[k] <= 0) {
            candidates.push_back(k);
        }
    }
    if (candidates.empty()) {
        return std::nullopt;
    }
    // Picks among kinds, not pieces: ten single daubs and one money square have an even chance.
    int k = candidates[random.uniform(0, static_cast<int>(candidates.size()) - 1)];
    if (kPowerInfo[k].oncePerRound) {
        ++released_[k];
    }
    --owned_[k];
    return static_cast<PowerKind>(k);
}

void PowerStock::useJokers(int count) {
    add(PowerKind::JokerCard, -count);
}

// A first draw of 7 is kept one time in three, 1/8 * 1/3 = 1/24; otherwise the second draw spreads
// it evenly over kinds 0 to 6.
PowerKind drawAwardedPower(engine::Random& random) {
    int k = random.uniform(0, 7);
    if (k != 7) {
        return static_cast<PowerKind>(k);
    }
    if (random.uniform(0, 2) == 0) {
        return PowerKind::InstantWin;
    }
    return static_cast<PowerKind>(random.uniform(0, 6));
}

}  // namespace game::vizir
