// The slots map played by touches: its cities, their play panels and its chrome.

#include "scenarios/SlotScenario.h"

#include "game/common/Tags.h"
#include "game/core/CityDataManager.h"
#include "game/slots/Slots.h"

// Back is tried against the locked city's panel, the player menu and a pulsing box in turn. Each
// time it must close just that and leave the map standing, until with nothing open it leads to the
// day map.
TEST_F(SlotScenario, TheSlotsMapOpensAtItsFirstCityAndBackLeavesWhatIsOpenFirst) {
    Slots& map = enterSlotsMap();
    shot("map");
    const engine::Rect first = map.cityButton(0).worldBoundingBox();
    // Where the first visit's guide points: the first city in its ring.
    EXPECT_NEAR(first.origin.x + first.size.width / 2, 784, 40);
    EXPECT_NEAR(first.origin.y + first.size.height / 2, 346, 40);

    tap(map.cityButton(1));
    wait(0.8);
    shot("locked");
    ASSERT_TRUE(map.panelOpen());
    ASSERT_NE(map.unlockLabel(), nullptr);
    EXPECT_TRUE(map.unlockLabel()->isVisibleOnScreen()) << "a new player cannot play the second city yet";
    EXPECT_EQ(map.unlockLabel()->string(), "Unlocks at level 3");
    run("back");
    wait(0.8);
    EXPECT_FALSE(map.panelOpen());

    // The menu and the map's layout hang under the same parent, so the button is reached by going
    // up from the menu and down again.
    tap(map.playerMenu().root().parent()->child(Slots::kLayoutTag).child(Slots::kMenuButton));
    wait(0.8);
    shot("menu");
    EXPECT_TRUE(map.playerMenu().isVisible());
    run("back");
    wait(1);
    EXPECT_FALSE(map.playerMenu().isVisible());
    // This flag belongs to the class, not to one map, so a false left behind would outlive the map
    // that set it.
    EXPECT_TRUE(Slots::buttonclickAble);
    EXPECT_EQ(map.backWouldClose(), "");

    // Back while the level badge or the power-up box still pulses calls the album or shop off.
    for (int box : {295, 196}) {
        // The node is kept so that its scale can be checked after Back has cut the pulse short.
        engine::Node& node = map.layoutRootChild(188).child(box);
        tap(node);
        // Asked right after the tap, with no wait between: once the pulse has ended, Back would be
        // answering something else.
        ASSERT_EQ(map.backWouldClose(), "press pulse") << box;
        run("back");
        wait(1);
        ASSERT_EQ(slotsMap(), &map) << box << ": Back left the map";
        EXPECT_EQ(map.findChild(Tags::TAG_INVENTORY), nullptr) << box << ": the album opened after all";
        EXPECT_EQ(map.backWouldClose(), "") << box;
        EXPECT_TRUE(Slots::buttonclickAble) << box;
        // A pulse stopped halfway leaves the scale where it was unless it is set back.
        EXPECT_FLOAT_EQ(node.scale(), 1.0f) << box << ": the box stays squeezed";
    }
    EXPECT_EQ(problems(), std::vector<std::string>{});

    run("back");
    wait(1.5);
    EXPECT_NE(dayMap(), nullptr) << "Back with nothing open goes to the day map";
}

TEST_F(SlotScenario, TheMapSwitcherShowsTheLimitedCityInPlaceAndLeadsToTheOtherMaps) {
    Slots& map = enterSlotsMap();
    // The last child's parent is the map itself, so the layout is looked up directly under the
    // map.
    engine::Node& layout = *map.children().back()->parent()->findChild(Slots::kLayoutTag);
    tap(layout.child(Slots::kToLimitedCity));
    wait(0.8);
    shot("limited");
    EXPECT_TRUE(map.panelOpen());
    EXPECT_EQ(Slots::slotsCity, "limited");
    // Opening the limited city also changes the selected map, which is shared through the city
    // data. Closing the panel has to put it back, as checked below.
    EXPECT_EQ(CityDataManager::getInstance()->getSelectedMapTag(), CityDataManager::MAP_LIMITED);
    run("back");
    wait(0.8);
    EXPECT_FALSE(map.panelOpen());
    EXPECT_EQ(CityDataManager::getInstance()->getSelectedMapTag(), CityDataManager::MAP_SLOTS)
        << "closing the limited city's panel gives the slots map back";

    tap(layout.child(Slots::kToDayMap));
    for (int i = 0; i < 20 && !dayMap(); ++i) {
        wait(0.25);
    }
    EXPECT_NE(dayMap(), nullptr);
    EXPECT_EQ(problems(), std::vector<std::string>{});
}

// The chosen city is kept by the class and outlives the map. The test leaves it at 1 and then
// checks that a newly opened map still starts its list at city 0.
TEST_F(SlotScenario, TheSlotsMapReachedFromTheDayMapOpensAtItsFirstCityAfterACityWasTapped) {
    Slots& map = enterSlotsMap();
    const engine::Rect first = map.cityButton(0).worldBoundingBox();
    // A tap on a city chooses it, though the player never plays it.
    tap(map.cityButton(1));
    wait(0.8);
    ASSERT_TRUE(map.panelOpen());
    ASSERT_EQ(Slots::slotCityTag, 1);
    run("back");
    wait(0.8);
    // The Back before this closed the panel; this one leaves for the day map, from which the slots
    // map is entered anew.
    run("back");
    Slots& again = goToSlotsMap();
    shot("again");
    const engine::Rect shown = again.cityButton(0).worldBoundingBox();
    // The first city's height on screen stands for the list's position: had the list moved on to
    // the second city, the first would no longer lie within one unit of its old place.
    EXPECT_NEAR(shown.origin.y, first.origin.y, 1) << "the list opened away from its first city";
    EXPECT_EQ(problems(), std::vector<std::string>{});
}
