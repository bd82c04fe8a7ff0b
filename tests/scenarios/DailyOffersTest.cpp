// The day map's daily offers played by touches: the daily coins, paid once however often Collect is
// tapped, and the daily spin, by its button and by its lever, one spin at a time.

#include "engine/base/Engine.h"
#include "engine/platform/MessageBox.h"
#include "engine/render/TextureStore.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "game/client/VizirClient.h"
#include "game/common/Tags.h"
#include "game/core/PlayerProfileManager.h"
#include "game/maps/MenuBarMap.h"
#include "game/maps/MenuUp.h"
#include "game/maps/ScrollMap.h"
#include "game/popups/DailySpin.h"
#include "game/social/FBLogin.h"
#include "scenarios/MapScenario.h"

namespace {

class DailyOffers : public MapScenario {
  protected:
    /// Waits until the reels have stopped and the result is in.
    void waitForResult(const DailySpin& spin) {
        for (int i = 0; i < 30 && spin.isSpinning(); ++i) {
            wait(0.25);
        }
        EXPECT_FALSE(spin.isSpinning()) << "the reels never stopped";
    }
    static int prizeOf(const DailySpin& spin, bool coins) {
        const std::optional<int> symbol = dailyspin::winningSymbol(spin.resultRow());
        if (!symbol) {
            return 0;
        }
        const dailyspin::Prize& prize = dailyspin::kPrizes[static_cast<std::size_t>(*symbol)];
        return coins ? prize.coins : prize.chips;
    }
};

TEST_F(DailyOffers, TheDailyCoinsArePaidOnceAndTheServerAgrees) {
    signIn();
    ScrollMap* map = dayMap();
    ASSERT_NE(map, nullptr);
    closeDailySpin();
    engine::Node& icon = map->layoutRootChild(ScrollMap::kDailyIcon);
    for (int i = 0; i < 30 && !icon.isVisible(); ++i) {
        wait(0.5);
    }
    ASSERT_TRUE(icon.isVisible()) << "a new player has the day's coins waiting";
    PlayerProfileManager* profile = PlayerProfileManager::getInstance();
    const int coins = profile->getVizirCoins();
    const int chips = profile->getVizirCredits();
    engine::Node& panel = map->layoutRootChild(ScrollMap::kDailyCoinsPanel);

    // The cross closes the offer and keeps it for later.
    tap(icon);
    wait(0.7);
    shot("daily-coins");
    ASSERT_TRUE(panel.isVisible());
    EXPECT_FALSE(ScrollMap::buttonclickAble);
    tapPath(panel, {ScrollMap::kDailyClose});
    wait(0.8);
    EXPECT_FALSE(panel.isVisible());
    EXPECT_TRUE(icon.isVisible());
    EXPECT_TRUE(ScrollMap::buttonclickAble);
    EXPECT_EQ(profile->getVizirCoins(), coins);

    // Collect, and Collect again while the panel shrinks away.
    tap(icon);
    wait(0.7);
    engine::Node& collect = panel.child(ScrollMap::kDailyCollect);
    tap(collect);
    wait(0.1);
    tap(collect);
    wait(0.15);
    tap(collect);
    wait(1);
    EXPECT_EQ(profile->getVizirCoins(), coins + profile->getDailyVizirCoinCount());
    EXPECT_EQ(profile->getVizirCredits(), chips + profile->getDailyCreditCount());
    EXPECT_GT(profile->getDailyVizirCoinCount(), 0);
    EXPECT_FALSE(icon.isVisible());
    EXPECT_FALSE(panel.isVisible());
    EXPECT_FALSE(map->layoutRootChild(95).isVisible()) << "nothing of the panel stays behind";
    EXPECT_TRUE(ScrollMap::buttonclickAble);
    EXPECT_EQ(map->hud().coinsLabel().string(), std::to_string(profile->getVizirCoins()));
    wait(12);
    EXPECT_FALSE(icon.isVisible()) << "collected coins are not offered again";

    const AccountView screen = shown(0);
    signOut();
    signIn();
    EXPECT_EQ(shown(0), screen);
    expectNoProblems();
}

TEST_F(DailyOffers, TheDailySpinTurnsOnceAtATimeByButtonAndByLever) {
    signIn();
    ScrollMap* map = dayMap();
    ASSERT_NE(map, nullptr);
    DailySpin* spin = waitForDailySpin();
    ASSERT_NE(spin, nullptr) << "the day map offers the day's spin";
    EXPECT_FALSE(ScrollMap::buttonclickAble);
    VizirClient* client = VizirClient::getInstance();
    PlayerProfileManager* profile = PlayerProfileManager::getInstance();
    // A player with spins saved up, so that a second spin could be taken.
    client->setDailySpinAvailableCount(3);
    int coins = profile->getVizirCoins();
    int chips = profile->getVizirCredits();

    tapPath(*spin, {DailySpin::kLayoutRoot, DailySpin::kPanel, DailySpin::kSpinButton});
    wait(0.4);
    shot("daily-spin-turning");
    ASSERT_TRUE(spin->isSpinning());
    EXPECT_EQ(client->getDailySpinAvailableCount(), 2);

    // Spin again and pull the lever while the reels turn: neither takes a spin.
    tapPath(*spin, {DailySpin::kLayoutRoot, DailySpin::kPanel, DailySpin::kSpinButton});
    wait(0.4);
    run("drag 740 370 740 180");
    wait(0.2);
    EXPECT_EQ(client->getDailySpinAvailableCount(), 2);
    EXPECT_TRUE(engine::MessageBox::waiting().empty()) << "no message for a spin that was not taken";
    waitForResult(*spin);
    EXPECT_EQ(profile->getVizirCoins(), coins + prizeOf(*spin, true));
    EXPECT_EQ(profile->getVizirCredits(), chips + prizeOf(*spin, false));
    wait(1);
    EXPECT_FALSE(spin->isSpinning()) << "nothing was left to turn again";

    // A short pull returns the lever; a full one spins.
    coins = profile->getVizirCoins();
    chips = profile->getVizirCredits();
    run("drag 740 370 740 240");
    wait(0.5);
    EXPECT_FALSE(spin->isSpinning());
    EXPECT_EQ(client->getDailySpinAvailableCount(), 2);
    run("drag 740 370 740 180");
    wait(0.2);
    EXPECT_TRUE(spin->isSpinning());
    EXPECT_EQ(client->getDailySpinAvailableCount(), 1);
    waitForResult(*spin);
    EXPECT_EQ(profile->getVizirCoins(), coins + prizeOf(*spin, true));
    EXPECT_EQ(profile->getVizirCredits(), chips + prizeOf(*spin, false));
    wait(1);
    EXPECT_FLOAT_EQ(spin->leverBall()->position().y, DailySpin::kLeverRest.y) << "the lever is back up";
    shot("daily-spin-stopped");

    // Closed while the reels turn, the spin taken is settled and paid first.
    client->setDailySpinAvailableCount(1);
    coins = profile->getVizirCoins();
    chips = profile->getVizirCredits();
    tapPath(*spin, {DailySpin::kLayoutRoot, DailySpin::kPanel, DailySpin::kSpinButton});
    wait(0.4);
    ASSERT_TRUE(spin->isSpinning());
    EXPECT_EQ(client->getDailySpinAvailableCount(), 0);

    // The close gives the map back, and the spin does not come again on this visit.
    tapPath(*spin, {DailySpin::kLayoutRoot, DailySpin::kCloseButton});
    EXPECT_FALSE(spin->isSpinning());
    EXPECT_EQ(profile->getVizirCoins(), coins + prizeOf(*spin, true));
    EXPECT_EQ(profile->getVizirCredits(), chips + prizeOf(*spin, false));
    wait(0.6);
    EXPECT_EQ(runningScene()->findChild(Tags::TAG_DAILY_SPIN), nullptr);
    EXPECT_TRUE(ScrollMap::buttonclickAble);
    EXPECT_TRUE(map->cityScrollView().isTouchEnabled());
    EXPECT_FALSE(map->layoutRootChild(95).isVisible());
    client->setIsDailySpinAvailable(true);
    wait(2);
    EXPECT_EQ(runningScene()->findChild(Tags::TAG_DAILY_SPIN), nullptr);
    expectNoProblems();

    // What the spins paid is the server's too.
    const AccountView screen = shown(0);
    signOut();
    signIn();
    EXPECT_EQ(shown(0), screen);
}

}  // namespace

namespace {

TEST_F(DailyOffers, AWallRewardIsCreditedOnceAndEachMarketingPictureShowsOnce) {
    signIn();
    ASSERT_NE(dayMap(), nullptr);
    closeDailySpin();
    VizirClient* client = VizirClient::getInstance();
    PlayerProfileManager* profile = PlayerProfileManager::getInstance();
    // What the server said meanwhile: a shared link's reward, and one picture to show.
    client->popupCheckPending = true;
    client->wallGiftAnswered = true;
    client->wallGiftGranted = true;
    client->wallGiftCoins = 500;
    client->wallGiftChips = 0;
    VizirClient::addDetails ad;
    ad.image = engine::TextureStore::shared().load("RateUs/panel.png");
    ad.status = true;
    ad.downloaded = true;
    client->marketingAds = {ad, ad};
    client->marketingAdsReceived = true;

    // The next visit of the day map takes them up.
    tap(dayMap()->layoutRootChild(ScrollMap::kToHighRollerMap));
    ASSERT_NE(waitFor<MenuBarMap>(), nullptr);
    const int coins = profile->getVizirCoins();
    tapPath(showing<MenuBarMap>()->menuBar().layoutRoot(), {MenuUp::kToDayMap});
    ScrollMap* map = waitFor<ScrollMap>();
    ASSERT_NE(map, nullptr);
    wait(1);
    const auto messages = engine::MessageBox::dismissAll();
    closeDailySpinIfOffered();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "You Get 500  as a Reward");
    EXPECT_EQ(messages[0].title, "Congratulation !!!");
    EXPECT_EQ(profile->getVizirCoins(), coins + 500);

    engine::Node* popup = nullptr;
    for (int i = 0; i < 20 && !(popup = map->findChild(Tags::TAG_MARKETING_POPUP)); ++i) {
        wait(0.5);
    }
    ASSERT_NE(popup, nullptr) << "the picture is shown";
    wait(0.5);
    shot("marketing");
    EXPECT_FALSE(client->marketingAds[0].status) << "a picture is shown once";
    engine::Node* button = nullptr;
    for (const engine::NodePtr& child : popup->children()) {
        button = dynamic_cast<engine::Button*>(child.get()) ? child.get() : button;
    }
    ASSERT_NE(button, nullptr);
    tap(*button);
    wait(1);
    EXPECT_EQ(map->findChild(Tags::TAG_MARKETING_POPUP), nullptr);

    // The next picture comes at the next turn; Back closes it as its button does.
    for (int i = 0; i < 10 && !map->findChild(Tags::TAG_MARKETING_POPUP); ++i) {
        wait(0.5);
    }
    ASSERT_NE(map->findChild(Tags::TAG_MARKETING_POPUP), nullptr) << "the second picture is shown";
    wait(0.5);
    EXPECT_EQ(map->backWouldClose(), "marketing picture");
    run("back");
    wait(1);
    EXPECT_EQ(map->findChild(Tags::TAG_MARKETING_POPUP), nullptr);
    EXPECT_EQ(dayMap(), map) << "Back closed the picture and stayed on the map";
    EXPECT_FALSE(client->marketingAds[1].status);
    wait(5);
    EXPECT_EQ(map->findChild(Tags::TAG_MARKETING_POPUP), nullptr) << "and not again";
    EXPECT_EQ(profile->getVizirCoins(), coins + 500) << "the reward is credited once";
    expectNoProblems();
}

}  // namespace

namespace {

TEST_F(DailyOffers, TheDailySpinWaitsForALoginPromptLeftOpenOverTheMap) {
    signIn();
    ScrollMap* map = dayMap();
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(runningScene()->findChild(Tags::TAG_DAILY_SPIN), nullptr)
        << "the spin came before the map asked";
    VizirClient* client = VizirClient::getInstance();

    // A login prompt lies over the map, which still takes touches under it: the spin the server
    // offers meanwhile waits for the prompt.
    runningScene()->addChild(FBLogin::create(), 1, Tags::TAG_FB_LOGIN_POPUP);
    ASSERT_TRUE(ScrollMap::buttonclickAble);
    for (int i = 0; i < 60 && !client->getIsDailySpinAvailable(); ++i) {
        wait(0.5);
    }
    ASSERT_TRUE(client->getIsDailySpinAvailable()) << "the server offered no daily spin";
    wait(3);
    EXPECT_EQ(runningScene()->findChild(Tags::TAG_DAILY_SPIN), nullptr)
        << "the spin opened beside the prompt";

    // Once the prompt is put away, the spin comes.
    run("back");
    wait(0.5);
    ASSERT_EQ(runningScene()->findChild(Tags::TAG_FB_LOGIN_POPUP), nullptr);
    EXPECT_NE(waitForDailySpin(), nullptr) << "the spin never came once the prompt was gone";
    expectNoProblems();
}

}  // namespace
