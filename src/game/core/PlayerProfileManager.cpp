/*
 * Keeps the profile in memory and writes a few of its values through to the key-value store. The
 * user id is read back once, in the constructor, while the dauber, its colour and the unlocks have
 * no member here and go to the store on each call. The power list built here is handed to
 * PowerManager, which shares its entries.
 */
#include "game/core/PlayerProfileManager.h"

#include "engine/storage/KeyValueStore.h"
#include "game/core/PowerKind.h"

#include <algorithm>
#include <string>

namespace {

constexpr std::string_view kUserIdKey = "VIZIR_PLAYERUSERID";
constexpr std::string_view kPowerUpCountKey = "POWER_UP_COUNT";
constexpr std::string_view kDaubTagKey = "VIZIR_ACTIVE_DAUB_TAG";
constexpr std::string_view kDaubColorKey = "VIZIR_ACTIVE_DAUB_COLOR";

std::string unlockedKey(int dauber) {
    return "VIZIR_UNLOCKED_DAUB_INDEX" + std::to_string(dauber);
}

engine::KeyValueStore& store() {
    return engine::KeyValueStore::shared();
}

}  // namespace

PlayerProfileManager* PlayerProfileManager::getInstance() {
    return Singleton<PlayerProfileManager>::get();
}

void PlayerProfileManager::destroyInstance() {
    Singleton<PlayerProfileManager>::destroy();
}

PlayerProfileManager::PlayerProfileManager() {
    playerUserId_ = store().getInt(kUserIdKey, 0);
    setLevelUpCount(0);
    // Written at each construction, so dauber 0, the default of getActiveDaubTag, is owned from
    // the first start.
    setDaubIndexUnlocked(0);
    setIsSecondChanceActive(false);
    setPreviousShadowCardTag(0);
    userLevel_ = 0;
    setIsUserLevelUp(false);
}

void PlayerProfileManager::setPlayerUserID(int id) {
    store().setInt(kUserIdKey, id);
    playerUserId_ = id;
}

void PlayerProfileManager::setPowerUpCount(int n) {
    n = std::max(0, n);
    store().setInt(kPowerUpCountKey, n);
    powerUpCount_ = n;
}

void PlayerProfileManager::setActiveDaubTag(int dauber) {
    store().setInt(kDaubTagKey, dauber);
}

int PlayerProfileManager::getActiveDaubTag() const {
    return store().getInt(kDaubTagKey, 0);
}

void PlayerProfileManager::setActiveDaubColorIndex(int color) {
    store().setInt(kDaubColorKey, color);
}

int PlayerProfileManager::getActiveDaubColorIndex() const {
    return store().getInt(kDaubColorKey, 0);
}

engine::Color3 PlayerProfileManager::getDaubColor() const {
    const int index = getActiveDaubColorIndex();
    // The stored index is checked before use: 10 gives the last colour, {255, 255, 0}, while 11 or
    // -1 falls back to entry 0.
    if (index < 0 || index >= kDaubColorCount) {
        return daubColors[0];
    }
    return daubColors[static_cast<std::size_t>(index)];
}

void PlayerProfileManager::setDaubIndexUnlocked(int dauber) {
    store().setBool(unlockedKey(dauber), true);
}

bool PlayerProfileManager::isDaubIndexUnlocked(int dauber) const {
    return store().getBool(unlockedKey(dauber), false);
}

std::vector<PowerEntry> PlayerProfileManager::getPowers() {
    // Kinds are added in rising order, which leaves JOKER_CARD (8) at the back, where PowerManager
    // looks for it. The vector is returned by value but its pointers are shared, so a count
    // changed through PowerManager changes in this list too.
    for (int kind = 0; kind < kPowerKindCount; ++kind) {
        powers_.push_back(std::make_shared<InGamePowerUps>(1.0f, kind, 2));
    }
    return powers_;
}

void PlayerProfileManager::provideDailyCredits() {
    // With the starting values, 80000 coins become 80010 and 70000 credits become 70020, in memory
    // only.
    vizirCoins_ += dailyVizirCoinCount_;
    vizirCredits_ += dailyCreditCount_;
    setIsDailyCollected(true);
}

void PlayerProfileManager::resetGameInstanceData() {
    roundDaubCount = 0;
    roundMoneySquareCount = 0;
    roundVizirCount = 0;
    roundPresentBoxCount = 0;
    setLevelUpCount(0);
    setIsUserLevelUp(false);
    setTotalVizirCardsDaubbed(0);
}
