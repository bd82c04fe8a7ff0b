// The end of a round: the results pay it out, the popups that follow it lead on, and what the
// screen showed is what the server keeps, also when every answer takes three seconds.

#include "Scenario.h"

#include "engine/ui/Label.h"
#include "game/client/VizirClient.h"
#include "game/core/CityDataManager.h"
#include "game/core/GameSceneManager.h"
#include "game/core/PlayerProfileManager.h"
#include "game/maps/ScrollMap.h"
#include "game/popups/LevelUp.h"
#include "game/vizir/GameOver.h"

namespace {

constexpr int kChicago = 0;

std::string text(engine::Node* node) {
    auto* label = dynamic_cast<engine::Label*>(node);
    return label ? label->string() : std::string("(no label)");
}

}  // namespace

class RoundEnd : public Scenario, public ::testing::WithParamInterface<double> {
  protected:
    /// The counters a round in Chicago leaves, as the room would, and the results it leads to.
    void endRound(int daubs, int moneySquares, int bingos, int boxes, int item, bool itemWon) {
        PlayerProfileManager* profile = PlayerProfileManager::getInstance();
        profile->roundDaubCount = daubs;
        profile->roundMoneySquareCount = moneySquares;
        profile->roundVizirCount = bingos;
        profile->roundPresentBoxCount = boxes;
        CityDataManager::getInstance()->setCurrentShadowCardIndex(item);
        CityDataManager::getInstance()->setCardCollected(itemWon);
        VizirClient::getInstance()->sceneManager->loadScene(SceneManager::GameSceneManager::GAME_OVER, false,
                                                            ScrollMap::cityTag, 0);
        wait(0.5);
    }
    GameOver* results() { return findFirst<GameOver>(); }
};

TEST_P(RoundEnd, ThePayoutIsWhatAFreshSignInShows) {
    signIn();
    latency(GetParam());
    chooseDayMapCity(kChicago);
    const AccountView before = shown(kChicago);
    ASSERT_EQ(before.itemCounts.size(), 12u);
    endRound(7, 2, 1, 0, 4, true);
    ASSERT_NE(results(), nullptr);
    shot("results-start");
    wait(4);
    shot("results-counting");
    wait(3.2);
    shot("results-box");
    wait(2.8);
    shot("results-end");
    // Chicago pays 10 experience a daub, 40 coins a money square and 2 chips a bingo.
    EXPECT_EQ(text(find({140, 49})), "70");
    EXPECT_EQ(text(find({140, 50})), "80");
    EXPECT_EQ(text(find({140, 51})), "2");
    EXPECT_EQ(text(find({140, 22, 4, 4})), std::to_string(before.itemCounts[4] + 1));
    expectNoProblems();
    const AccountView screen = shown(kChicago);
    EXPECT_EQ(screen.coins, before.coins + 80);
    EXPECT_EQ(screen.chips, before.chips + 2);
    signOut();
    signIn();
    EXPECT_EQ(shown(kChicago), screen);
}

INSTANTIATE_TEST_SUITE_P(Latency, RoundEnd, ::testing::Values(0.0, 3.0));
