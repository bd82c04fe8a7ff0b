/*
 * Draws power-ups from a pool of entries shared with the profile. getRandomPower picks through
 * getPower, takes one from the stock and remembers the entry in lastDraw_, from where
 * returnUnplayed can put it back. An entry's occurrence count marks it as released until
 * resetOccurenceChecks clears it. The joker is found by its position, so the pool has to end with
 * it.
 */
#include "game/core/PowerManager.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "game/core/PlayerProfileManager.h"
#include "game/core/PowerKind.h"
#include "game/core/Singleton.h"

#include <algorithm>
#include <numeric>

PowerManager* PowerManager::getInstance() {
    return Singleton<PowerManager>::get();
}

void PowerManager::destroyInstance() {
    Singleton<PowerManager>::destroy();
}

// The profile is kept as a raw pointer, so it has to outlive this manager: when both are
// destroyed, this one goes first.
PowerManager::PowerManager() : profile_(PlayerProfileManager::getInstance()) {
    pool_ = profile_->getPowers();
}

int PowerManager::ownedInAll() const {
    return std::accumulate(pool_.begin(), pool_.end(), 0,
                           [](int sum, const PowerEntry& e) { return sum + e->getTotalAvailableCount(); });
}

void PowerManager::setPowerInstance(std::vector<PowerEntry> pool) {
    pool_ = std::move(pool);
    profile_->setPowerUpCount(ownedInAll());
}

PowerEntry PowerManager::getPower() {
    if (pool_.empty()) {
        pool_ = profile_->getPowers();
    }
    if (pool_.empty() || ownedInAll() < 1) {
        return nullptr;
    }
    std::vector<PowerEntry> gathered;
    for (const auto& e : pool_) {
        // getRandomPower raises the occurrence count for the once-a-round kinds alone, so the
        // other kinds stay candidates for as long as they are owned.
        if (e->getTotalAvailableCount() >= 1 && e->getOccurenceCount() <= 0) {
            gathered.push_back(e);
        }
    }
    // The joker is played from its own button, never released by the meter.
    if (!gathered.empty() && gathered.back()->getPowerName() == JOKER_CARD) {
        gathered.pop_back();
    }
    if (gathered.empty()) {
        return nullptr;
    }
    const int n = static_cast<int>(gathered.size());
    // Both bounds can be drawn, hence n - 1: with all nine kinds owned and none released, the
    // joker is dropped and the index runs from 0 to 7.
    return gathered[static_cast<std::size_t>(engine::Random::shared().uniform(0, n - 1))];
}

PowerEntry PowerManager::getRandomPower() {
    if (profile_->getPowerUpCount() < 1) {
        return nullptr;
    }
    lastDraw_ = getPower();
    if (!lastDraw_) {
        return nullptr;
    }
    const int kind = lastDraw_->getPowerName();
    // Drawing Double Xp with 2 owned leaves its occurrence count at 1 and its stock at 1, and
    // getPower then passes over it until the count is cleared.
    if (isPowerKind(kind) && powerKinds[static_cast<std::size_t>(kind)].oncePerRound) {
        lastDraw_->setOccurenceCount(lastDraw_->getOccurenceCount() + 1);
    }
    if (lastDraw_->getTotalAvailableCount() >= 1) {
        lastDraw_->setTotalAvailableCount(lastDraw_->getTotalAvailableCount() - 1);
        profile_->setPowerUpCount(ownedInAll());
    }
    return lastDraw_;
}

void PowerManager::returnUnplayed() {
    if (!lastDraw_) {
        return;
    }
    const int kind = lastDraw_->getPowerName();
    if (isPowerKind(kind) && powerKinds[static_cast<std::size_t>(kind)].oncePerRound) {
        // The floor of 0 matters when resetOccurenceChecks ran between the draw and the return and
        // has already cleared the count.
        lastDraw_->setOccurenceCount(std::max(0, lastDraw_->getOccurenceCount() - 1));
    }
    lastDraw_->setTotalAvailableCount(lastDraw_->getTotalAvailableCount() + 1);
    profile_->setPowerUpCount(ownedInAll());
    // Cleared so that a second call does not add the same power-up again.
    lastDraw_ = nullptr;
}

bool PowerManager::isActive(int kind) const {
    return std::any_of(pool_.begin(), pool_.end(), [kind](const PowerEntry& e) {
        return e->getPowerName() == kind && e->getOccurenceCount() > 0;
    });
}

bool PowerManager::isDoubleXpActive() const {
    return isActive(DOUBLE_XP);
}

bool PowerManager::isDoubleWinActive() const {
    return isActive(DOUBLE_WIN);
}

void PowerManager::resetOccurenceChecks() {
    for (auto& e : pool_) {
        e->setOccurenceCount(0);
    }
}

int PowerManager::getJokerCardCount() const {
    return pool_.empty() ? 0 : pool_.back()->getTotalAvailableCount();
}

void PowerManager::deductJokerCardCount(int n) {
    if (pool_.empty()) {
        return;
    }
    auto& joker = pool_.back();
    // Taking 3 from a stock of 2 leaves 0, not -1.
    joker->setTotalAvailableCount(std::max(0, joker->getTotalAvailableCount() - n));
    engine::log::debug("jokers left {}", joker->getTotalAvailableCount());
}

int PowerManager::getRandomAwardedPowerUpIndex() const {
    auto& random = engine::Random::shared();
    // The instant win comes up in 1 of 8 draws and is kept in 1 of 3 of those, so its odds are 1
    // in 24. The rest is drawn again among 0 to 6, giving each of these 1/8 + 1/84 = 23/168. The
    // joker, kind 8, is out of range for both draws.
    const int k = random.uniform(0, 7);
    if (k != INSTANT_WIN) {
        return k;
    }
    return random.uniform(0, 2) == 0 ? INSTANT_WIN : random.uniform(0, 6);
}
