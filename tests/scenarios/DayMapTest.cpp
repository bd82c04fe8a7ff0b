// The day map played by touches: from the sign-in to a city's play panel and into the bingo room,
// a locked city, the power-up shop, the player menu and the Back key.

#include "scenarios/Scenario.h"

#include "engine/base/Engine.h"
#include "engine/platform/MessageBox.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "game/client/VizirClient.h"
#include "game/common/ConnectingCircle.h"
#include "game/common/Tags.h"
#include "game/core/FrontScene.h"
#include "game/core/PlayerProfileManager.h"
#include "game/maps/ScrollMap.h"
#include "game/vizir/PlayVizir.h"

#include <algorithm>
#include <string_view>

namespace {

// These are child numbers in the node tree: the cities sit under child 101 of the scroll view and
// the play panel's controls under child 1014. The last two are indexes among the cities and are
// also the values that ScrollMap::cityTag takes.
constexpr int kCities = 101;
constexpr int kPanelMenu = 1014;
constexpr int kChicago = 0;
constexpr int kHongKong = 1;

engine::Node& city(ScrollMap& map, int index) {
    return map.cityScrollView().child(kCities).child(index);
}

// Edges count as inside. A box at (900, 400) of size 100 by 80 holds (970, 440), because 970 lies
// within 900 to 1000 and 440 within 400 to 480.
bool contains(const engine::Rect& box, engine::Vec2 p) {
    return p.x >= box.origin.x && p.y >= box.origin.y && p.x <= box.origin.x + box.size.width &&
           p.y <= box.origin.y + box.size.height;
}

}  // namespace

TEST_F(Scenario, AGuestTravelsTheMapAndEntersARoom) {
    ScrollMap& map = enterDayMap();
    shot("01-top");
    // The list must start at its top value, since the check after the drag only asks for a y
    // greater than this one.
    EXPECT_FLOAT_EQ(map.cityScrollView().innerContainerPosition().y, ScrollMap::kTopPosition);

    // A drag scrolls the list and opens nothing, even where it crosses a city.
    run("drag 568 120 568 560");
    wait(2);
    shot("02-scrolled");
    // Moving the finger from y 120 to y 560 raises the container's y. The hidden panel then shows
    // that the touch was not also taken as a tap on a city.
    EXPECT_GT(map.cityScrollView().innerContainerPosition().y, ScrollMap::kTopPosition);
    EXPECT_FALSE(map.playPanel().isVisible());

    // At 11 % of the scroll Chicago lies under the first tutorial's lit hole.
    map.cityScrollView().jumpToPercentVertical(11);
    wait(0.2);
    shot("03-chicago");
    EXPECT_TRUE(contains(city(map, kChicago).worldBoundingBox(), {970, 440}));

    tap(city(map, kChicago));
    wait(1);
    shot("04-panel");
    EXPECT_TRUE(map.playPanel().isVisible());
    // The flag is static and shared by the whole map: false while something lies open over it,
    // true again once that is closed. The tests below read it to learn whether the map was given
    // back.
    EXPECT_FALSE(ScrollMap::buttonclickAble);
    EXPECT_EQ(ScrollMap::cityTag, kChicago);
    EXPECT_FALSE(map.playPanel().unlockLabel()->isVisible());
    EXPECT_NE(map.playPanel().cardCostLabel().string(), "0");

    // While the panel is open the cities below take no taps.
    tap(city(map, kHongKong));
    wait(0.6);
    // A tap that got through would have set cityTag to 1, Hong Kong's index.
    EXPECT_EQ(ScrollMap::cityTag, kChicago);
    wait(2);
    shot("05-players");

    // The answer takes a second, and the panel says so meanwhile.
    run("latency 1");
    // In the panel's menu child 1 is Play and child 0 is the cross.
    tap(map.playPanel().child(kPanelMenu).child(1));
    wait(0.2);
    shot("06-loading");
    EXPECT_TRUE(map.playPanel().loadingLabel().isVisible());
    // Polls for up to 20 times 0.5, or 10 seconds, and stops as soon as the day map is gone. What
    // follows works from the running scene and no longer touches map.
    for (int i = 0; i < 20 && dayMap(); ++i) {
        wait(0.5);
    }
    EXPECT_EQ(dayMap(), nullptr) << "Play never left the day map";
    engine::Scene* room = engine::Engine::stage().runningScene();
    ASSERT_NE(room, nullptr);
    // The room is recognised by the class of a direct child of the scene, so no tag needs to be
    // known here.
    EXPECT_TRUE(
        std::any_of(room->children().begin(), room->children().end(),
                    [](const engine::NodePtr& child) { return dynamic_cast<PlayVizir*>(child.get()); }))
        << "Play leads to the bingo room";
    // Comparing with an empty vector instead of asking empty() makes a failure print the problems
    // themselves.
    EXPECT_EQ(problems(), std::vector<std::string>{});
}

TEST_F(Scenario, ALockedCityKeepsItsPadlockUntilThePanelCloses) {
    ScrollMap& map = enterDayMap();
    map.cityScrollView().jumpToPercentVertical(11);
    wait(0.2);
    // The locked state tested here belongs to a player below level 2, so a higher starting level
    // stops the test before it taps.
    ASSERT_LT(PlayerProfileManager::getInstance()->getUserLevel(), 2) << "a new player";
    tap(city(map, kHongKong));
    wait(1);
    shot("07-locked");
    ASSERT_TRUE(map.playPanel().isVisible());
    ASSERT_NE(map.playPanel().unlockLabel(), nullptr);
    EXPECT_TRUE(map.playPanel().unlockLabel()->isVisible());
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test. The level that follows the text is left open.
    EXPECT_EQ(map.playPanel().unlockLabel()->string().rfind("Unlocks at level ", 0), 0u);
    EXPECT_FALSE(map.playPanel().showsPlay());

    tap(map.playPanel().child(kPanelMenu).child(1));
    wait(2);
    // Comparing addresses proves that the same map object is still running, not a day map built
    // anew.
    EXPECT_EQ(dayMap(), &map) << "Play on a locked city stays on the map";
    EXPECT_FALSE(map.playPanel().loadingLabel().isVisible());

    // The cross spins the panel shut and gives the map back; the next city shows only its own state.
    tap(map.playPanel().child(kPanelMenu).child(0));
    wait(0.7);
    EXPECT_FALSE(map.playPanel().isVisible());
    EXPECT_TRUE(ScrollMap::buttonclickAble);
    EXPECT_EQ(city(map, kHongKong).opacity(), 255);
    tap(city(map, kChicago));
    wait(1);
    // This same panel showed Hong Kong a moment ago, with the unlock label visible and no Play, so
    // both must have been set again for Chicago.
    EXPECT_TRUE(map.playPanel().showsPlay());
    EXPECT_FALSE(map.playPanel().unlockLabel()->isVisible());
    EXPECT_EQ(problems(), std::vector<std::string>{});
}

TEST_F(Scenario, APanelClosedWhileItWaitsForARoomStaysOnTheMap) {
    ScrollMap& map = enterDayMap();
    // The daily spin that a new player is offered is put away first; it comes once a visit.
    auto spinShown = [] {
        return engine::Engine::stage().runningScene()->findChild(Tags::TAG_DAILY_SPIN) != nullptr;
    };
    // Waits up to 20 seconds for the spin. Left alone, it could open in the middle of the steps
    // below and take their taps and the Back key.
    for (int i = 0; i < 40 && !spinShown(); ++i) {
        wait(0.5);
    }
    ASSERT_TRUE(spinShown()) << "a new player is offered the daily spin";
    run("back");
    wait(1);
    map.cityScrollView().jumpToPercentVertical(11);
    wait(0.2);
    // With 3 seconds of latency the answer is still on its way when the panel closes, about 0.3
    // seconds after Play. The 5 second wait below then outlasts it, so a late answer has its
    // chance to do harm.
    run("latency 3");
    // The second pass also shows that the first left the map fit to open the panel and ask for a
    // room again.
    for (const char* how : {"back", "cross"}) {
        tap(city(map, kChicago));
        wait(1);
        tap(map.playPanel().child(kPanelMenu).child(1));
        wait(0.3);
        ASSERT_TRUE(map.playPanel().loadingLabel().isVisible()) << how;
        // The string_view makes this compare the text; two plain char pointers would be compared
        // by address.
        if (std::string_view(how) == "back") {
            run("back");
        } else {
            tap(map.playPanel().child(kPanelMenu).child(0));
        }
        wait(5);
        ASSERT_EQ(dayMap(), &map) << how << ": the room came after the panel was closed";
        EXPECT_FALSE(map.playPanel().isVisible()) << how;
        EXPECT_TRUE(ScrollMap::buttonclickAble) << how;
        // The circle is looked for in the running scene, not under the map.
        EXPECT_EQ(engine::Engine::stage().runningScene()->findChild(ConnectingCircle::kTag), nullptr)
            << how << ": the circle still turns over the map";
    }
    // Play again goes in.
    tap(city(map, kChicago));
    wait(1);
    tap(map.playPanel().child(kPanelMenu).child(1));
    // The latency of 3 seconds still applies, and the 10 seconds allowed here leave room for it.
    for (int i = 0; i < 20 && dayMap(); ++i) {
        wait(0.5);
    }
    EXPECT_EQ(dayMap(), nullptr);
    EXPECT_EQ(problems(), std::vector<std::string>{});
}

TEST_F(Scenario, TheShopSellsAPackAndTheServerKeepsIt) {
    ScrollMap& map = enterDayMap();
    PlayerProfileManager* profile = PlayerProfileManager::getInstance();
    const int coins = profile->getVizirCoins();
    const int powers = profile->getPowerUpCount();
    // The pack bought below costs 1000 coins and brings 8 power-ups, so a poorer player could not
    // complete the test.
    ASSERT_GE(coins, 1000);

    tap(map.layoutRootChild(33).child(54));
    wait(0.5);
    shot("08-shop");
    ASSERT_TRUE(map.powerShop().isOpen());
    EXPECT_FALSE(ScrollMap::buttonclickAble);
    tap(map.powerShop().root().child(335).child(4));
    wait(0.5);
    // dismissAll hands back the messages it clears, which both lets the test read them and frees
    // the screen for the next taps.
    const auto messages = engine::MessageBox::dismissAll();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Purchase Sucess");
    EXPECT_EQ(profile->getVizirCoins(), coins - 1000);
    EXPECT_EQ(profile->getPowerUpCount(), powers + 8);
    wait(1);
    shot("09-bought");
    EXPECT_EQ(map.hud().coinsLabel().string(), std::to_string(coins - 1000));

    tap(map.powerShop().root().child(335).child(337));
    wait(0.2);
    EXPECT_FALSE(map.powerShop().isOpen());
    EXPECT_TRUE(ScrollMap::buttonclickAble);

    // The server's answer carries the absolute values; they agree with the screen.
    wait(3);
    // The same totals are checked a second time because an answer added to the local change,
    // instead of replacing it, would show as 2000 coins spent or 16 power-ups gained.
    EXPECT_EQ(profile->getVizirCoins(), coins - 1000);
    EXPECT_EQ(profile->getPowerUpCount(), powers + 8);
    EXPECT_EQ(problems(), std::vector<std::string>{});
}

TEST_F(Scenario, ThePlayerMenuSlidesInAndSwitchesTheSound) {
    ScrollMap& map = enterDayMap();
    tap(map.layoutRootChild(129));
    wait(0.8);
    shot("10-menu");
    ASSERT_TRUE(map.playerMenu().isVisible());
    EXPECT_FLOAT_EQ(map.playerMenu().root().position().x, 425);
    EXPECT_FALSE(ScrollMap::buttonclickAble);

    engine::Node& container = map.playerMenu().root().child(300);
    tap(container.child(313));
    wait(0.1);
    // The default passed is the opposite of the value expected, here and in the checks below, so a
    // key that was never written fails the test.
    EXPECT_FALSE(engine::KeyValueStore::shared().getBool("SOUND", true));
    tap(container.child(313));
    wait(0.1);
    EXPECT_TRUE(engine::KeyValueStore::shared().getBool("SOUND", false));
    tap(container.child(318));
    wait(0.1);
    EXPECT_FALSE(engine::KeyValueStore::shared().getBool("VOICE", true));
    shot("11-voice-off");

    tap(container.child(305));
    wait(0.8);
    EXPECT_FALSE(map.playerMenu().isVisible());
    // Visibility and the open state are asked separately, since the menu slides and the two need
    // not change together.
    EXPECT_FALSE(map.playerMenu().isOpen());
    EXPECT_TRUE(ScrollMap::buttonclickAble);
    EXPECT_EQ(problems(), std::vector<std::string>{});
}

TEST_F(Scenario, BackClosesThePanelThenLeavesForTheTitle) {
    ScrollMap& map = enterDayMap();
    map.cityScrollView().jumpToPercentVertical(11);
    wait(0.2);
    tap(city(map, kChicago));
    wait(1);
    ASSERT_TRUE(map.playPanel().isVisible());
    run("back");
    wait(0.7);
    EXPECT_FALSE(map.playPanel().isVisible());
    EXPECT_TRUE(ScrollMap::buttonclickAble);
    // The first Back is used up by the panel and must leave the same map running; only the second
    // one leaves it.
    EXPECT_EQ(dayMap(), &map);

    run("back");
    wait(0.5);
    engine::Scene* scene = engine::Engine::stage().runningScene();
    ASSERT_NE(scene, nullptr);
    EXPECT_NE(scene->findChild<FrontScene>(FrontScene::kTag), nullptr) << "a guest goes back to the title";
}
