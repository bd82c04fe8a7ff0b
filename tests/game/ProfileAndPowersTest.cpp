// The profile's start values and stored keys, and the power-up pool's draws.

#include "engine/base/Random.h"
#include "engine/storage/KeyValueStore.h"
#include "game/core/PlayerProfileManager.h"
#include "game/core/PowerKind.h"
#include "game/core/PowerManager.h"
#include "game/support/GameFixture.h"

#include <map>

namespace {

// Builds one entry for each kind in order, so an entry's index equals its kind and tests can read
// getAvailablePowerUps()[DOUBLE_WIN]. The map is taken by value because counts[kind] inserts a
// zero for a kind that is not named: owning({{DOUBLE_XP, 3}}) holds three of that kind and none of
// the others.
std::vector<PowerEntry> owning(std::map<int, int> counts) {
    std::vector<PowerEntry> pool;
    for (int kind = 0; kind < kPowerKindCount; ++kind) {
        pool.push_back(std::make_shared<InGamePowerUps>(0.f, kind, counts[kind]));
    }
    return pool;
}

}  // namespace

using Profile = GameFixture;

TEST_F(Profile, AFirstStartWithAnEmptyStore) {
    auto& store = engine::KeyValueStore::shared();
    auto* p = PlayerProfileManager::getInstance();
    EXPECT_EQ(p->getPlayerUserID(), 0);
    EXPECT_EQ(p->getVizirCoins(), 80000);
    EXPECT_EQ(p->getVizirCredits(), 70000);
    EXPECT_EQ(p->getPowerUpCount(), 10);
    EXPECT_EQ(p->getActiveDaubTag(), 0);
    EXPECT_EQ(p->getDaubColor(), (engine::Color3{0, 0, 0}));
    EXPECT_TRUE(store.getBool("VIZIR_UNLOCKED_DAUB_INDEX0"));
    EXPECT_EQ(PowerManager::getInstance()->getAvailablePowerUps().size(), 9u);
    EXPECT_EQ(PowerManager::getInstance()->getAvailablePowerUps()[8]->getTotalAvailableCount(), 2);

    // A negative count is raised to zero both in memory and in the store. The default of 99 would
    // show if nothing had been written.
    p->setPowerUpCount(-3);
    EXPECT_EQ(p->getPowerUpCount(), 0);
    EXPECT_EQ(store.getInt("POWER_UP_COUNT", 99), 0);
    p->setVizirCoins(5);
    p->setPlayerUserID(77);
    store.setInt("VIZIR_ACTIVE_DAUB_COLOR", 3);
    EXPECT_EQ(p->getDaubColor(), (engine::Color3{245, 119, 13})) << "read from the store on every call";
    store.setInt("VIZIR_ACTIVE_DAUB_COLOR", 11);
    EXPECT_EQ(p->getDaubColor(), (engine::Color3{0, 0, 0})) << "outside the table";

    // Dropping both managers while the store stays acts as a restart. The id 77 comes back from
    // the store, but the 5 coins set above are gone and the start value returns.
    PowerManager::destroyInstance();
    PlayerProfileManager::destroyInstance();
    p = PlayerProfileManager::getInstance();
    EXPECT_EQ(p->getPlayerUserID(), 77);
    EXPECT_EQ(p->getVizirCoins(), 80000) << "currencies are not stored";
}

TEST_F(Profile, PowerListGrowsByNineAndRoundDataResets) {
    auto* p = PlayerProfileManager::getInstance();
    PowerManager::getInstance();  // took the first nine
    // The call itself adds nine entries to those the power manager took, hence 18; reading the
    // list is not free of effects.
    EXPECT_EQ(p->getPowers().size(), 18u);
    p->roundDaubCount = 4;
    p->setIsUserLevelUp(true);
    p->setLevelUpCount(2);
    p->setVizirCoins(9);
    // One call adds 10 coins and 20 credits, and nothing stops a second: 9 + 2 * 10 = 29 and 70000
    // + 2 * 20 = 70040.
    p->provideDailyCredits();
    p->provideDailyCredits();
    EXPECT_EQ(p->getVizirCoins(), 29);
    EXPECT_EQ(p->getVizirCredits(), 70040);
    // Clears what belongs to the round and leaves the currencies alone.
    p->resetGameInstanceData();
    EXPECT_EQ(p->roundDaubCount, 0);
    EXPECT_FALSE(p->getIsUserLevelUp());
    EXPECT_EQ(p->getLevelUpCount(), 0);
    EXPECT_EQ(p->getVizirCoins(), 29);
}

TEST_F(Profile, TheMeterReleasesOnceARoundKindsOnceAndNeverTheJoker) {
    auto* pool = PowerManager::getInstance();
    struct Case {
        std::map<int, int> owned;
        std::vector<int> draws;  ///< the kinds released in a row, -1 for none
    };
    // DOUBLE_XP has a stock of three but comes once, as its kind is limited to one release a
    // round. SINGLE_DAUB has no such limit and comes until its stock of two is used up. Jokers are
    // not drawn even when nothing else is left.
    const Case cases[] = {
        {{{JOKER_CARD, 3}}, {-1}},
        {{{DOUBLE_XP, 3}}, {DOUBLE_XP, -1, -1}},
        {{{SINGLE_DAUB, 2}}, {SINGLE_DAUB, SINGLE_DAUB, -1}},
        {{{INSTANT_WIN, 1}, {JOKER_CARD, 5}}, {INSTANT_WIN, -1}},
    };
    for (const Case& c : cases) {
        // A new pool also starts with fresh round marks and sets the profile's count to its stock.
        // That is why DOUBLE_XP can be drawn again further down, where a stock of 3 leaves a count
        // of 2.
        pool->setPowerInstance(owning(c.owned));
        for (std::size_t i = 0; i < c.draws.size(); ++i) {
            PowerEntry drawn = pool->getRandomPower();
            EXPECT_EQ(drawn ? drawn->getPowerName() : -1, c.draws[i]) << "draw " << i;
        }
        EXPECT_EQ(pool->getJokerCardCount(), c.owned.count(JOKER_CARD) ? c.owned.at(JOKER_CARD) : 0);
    }
    pool->setPowerInstance(owning({{DOUBLE_XP, 3}}));
    pool->getRandomPower();
    EXPECT_TRUE(pool->isDoubleXpActive());
    EXPECT_EQ(PlayerProfileManager::getInstance()->getPowerUpCount(), 2);
    EXPECT_EQ(engine::KeyValueStore::shared().getInt("POWER_UP_COUNT"), 2);
    // Starts a new round for the pool: the doubling ends and DOUBLE_XP may come again from the two
    // that are left.
    pool->resetOccurenceChecks();
    EXPECT_FALSE(pool->isDoubleXpActive());
    EXPECT_TRUE(pool->getRandomPower());

    // A draw never played goes back whole: the stock, the count, and no doubling in the results.
    pool->setPowerInstance(owning({{DOUBLE_WIN, 1}}));
    ASSERT_TRUE(pool->getRandomPower());
    EXPECT_TRUE(pool->isDoubleWinActive());
    // The draw took the stock from 1 to 0 and the first return brings it back to 1. The second
    // must find nothing to return, or the player would gain a power-up.
    pool->returnUnplayed();
    pool->returnUnplayed();
    EXPECT_FALSE(pool->isDoubleWinActive());
    EXPECT_EQ(pool->getAvailablePowerUps()[DOUBLE_WIN]->getTotalAvailableCount(), 1) << "returned once";
    EXPECT_EQ(PlayerProfileManager::getInstance()->getPowerUpCount(), 1);

    PlayerProfileManager::getInstance()->setPowerUpCount(0);
    EXPECT_FALSE(pool->getRandomPower()) << "the profile's count says none, whatever the pool holds";
}

TEST_F(Profile, JokersAndRewardDraws) {
    auto* pool = PowerManager::getInstance();
    pool->setPowerInstance(owning({{JOKER_CARD, 3}}));
    pool->deductJokerCardCount(5);
    EXPECT_EQ(pool->getJokerCardCount(), 0);
    // With no entries at all there is no joker entry to look up, so both calls must cope with an
    // empty pool.
    pool->setPowerInstance({});
    pool->deductJokerCardCount(1);
    EXPECT_EQ(pool->getJokerCardCount(), 0);

    // A fixed seed makes the sample the same on each run, so the tolerances below cannot fail by
    // chance.
    engine::Random::shared().seed(7);
    std::map<int, int> seen;
    for (int i = 0; i < 24000; ++i) {
        ++seen[pool->getRandomAwardedPowerUpIndex()];
    }
    EXPECT_EQ(seen.count(JOKER_CARD), 0u);
    EXPECT_NEAR(seen[INSTANT_WIN], 1000, 150);
    // The share is 23 in 168, about 3285 of the 24000 draws; the 1000 expected for INSTANT_WIN is
    // 7 in 168.
    EXPECT_NEAR(seen[DOUBLE_XP], 24000 * 23 / 168, 300);
}
