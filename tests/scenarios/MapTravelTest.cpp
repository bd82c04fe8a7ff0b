// The way between the maps, by touches alone: one journey from every map to every other, the slots
// map included, the limited city opened in place on each, and Back; and a seasoned player who plays
// a round in the high-roller, VIP and limited cities and comes back to the map the room was
// entered from.

#include "engine/base/Engine.h"
#include "engine/scene/Stage.h"
#include "game/client/VizirClient.h"
#include "game/core/CityDataManager.h"
#include "game/maps/AdultMap.h"
#include "game/maps/HighRoller.h"
#include "game/maps/MenuUp.h"
#include "game/maps/ScrollMap.h"
#include "game/slots/Slots.h"
#include "game/vizir/PlayVizir.h"
#include "scenarios/MapScenario.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {

// The four maps and the bingo room; where() works out the current one from the running scene.
enum class Place { Day, HighRoller, Vip, Slots, Room };

const char* nameOf(Place place) {
    switch (place) {
        case Place::Day:
            return "day map";
        case Place::HighRoller:
            return "high-roller map";
        case Place::Vip:
            return "VIP map";
        case Place::Slots:
            return "slots map";
        case Place::Room:
            return "bingo room";
    }
    return "";
}

// Looks at the scene's direct children only. The dynamic_cast also accepts classes derived from T,
// and with no running scene the answer is false.
template <class T>
bool sceneHolds() {
    engine::Scene* scene = engine::Engine::stage().runningScene();
    return scene && std::any_of(scene->children().begin(), scene->children().end(),
                                [](const engine::NodePtr& child) { return dynamic_cast<T*>(child.get()); });
}

// Tries the types in turn and takes the first that the scene holds. When it holds none of them the
// result is nullopt, which equals no Place, so a caller polling for a place simply keeps waiting.
std::optional<Place> where() {
    if (sceneHolds<HighRoller>()) {
        return Place::HighRoller;
    }
    if (sceneHolds<AdultMap>()) {
        return Place::Vip;
    }
    if (sceneHolds<ScrollMap>()) {
        return Place::Day;
    }
    if (sceneHolds<Slots>()) {
        return Place::Slots;
    }
    if (sceneHolds<PlayVizir>()) {
        return Place::Room;
    }
    return std::nullopt;
}

// The tag that CityDataManager should have selected while a map shows its own cities. The day map
// takes the default branch, and so would the room.
CityDataManager::MAPNAME mapOf(Place place) {
    switch (place) {
        case Place::HighRoller:
            return CityDataManager::MAP_HIGHROLLER;
        case Place::Vip:
            return CityDataManager::MAP_VIP;
        case Place::Slots:
            return CityDataManager::MAP_SLOTS;
        default:
            return CityDataManager::MAP_VIZIR;
    }
}

class MapTravel : public MapScenario {
  protected:
    /// Waits for the scene to be a place, a switch at a time.
    bool arriveAt(Place place) {
        // Polls up to 40 times, a quarter of a second apart, so for about 10 seconds. Running out
        // is no failure here: the last line looks at the scene again and returns false.
        for (int i = 0; i < 40 && where() != place; ++i) {
            wait(0.25);
        }
        settle();
        // Asks where the scene is, not which place was wanted. The spin has to be closed before
        // the caller taps anything on the day map.
        if (where() == Place::Day) {
            // Each visit of the day map offers the day's spin anew.
            closeDailySpinIfOffered();
        }
        return where() == place;
    }
    /// The map's own layout child, the slots map's or the menu bar's, by the button's tag.
    void press(Place on, int button) {
        // The place must be the map on the screen, since the layer found is used without a null
        // check. The same button has a separate tag in ScrollMap, Slots and MenuUp, so the tag
        // must come from the class that fits the place; the high-roller and VIP maps share
        // MenuUp's.
        if (on == Place::Day) {
            tap(dayMap()->layoutRootChild(button));
        } else if (on == Place::Slots) {
            tapPath(*showing<Slots>()->findChild(Slots::kLayoutTag), {button});
        } else {
            tapPath(showing<MenuBarMap>()->menuBar().layoutRoot(), {button});
        }
    }
    // Like press(), this needs the named map to be showing. Any place but the day and slots maps
    // is taken for a menu bar map, so the room must not be passed. Ask again after a change of
    // scene, as the panel is reached through the current map.
    PlayPanel& panelOf(Place on) {
        return on == Place::Day     ? dayMap()->playPanel()
               : on == Place::Slots ? showing<Slots>()->playPanel()
                                    : showing<MenuBarMap>()->playPanel();
    }
};

TEST_F(MapTravel, EveryMapReachesEveryOtherAndTheLimitedCityOpensInPlace) {
    signIn();
    ASSERT_NE(dayMap(), nullptr);
    closeDailySpin();

    // The button is a tag from the class of the map in `from`. Limited steps have the same map at
    // both ends, because only a panel opens.
    struct Step {
        Place from;
        int button;  ///< 0: the Back key
        Place to;
        bool limited = false;  ///< the limited city opens on the map it was asked from
    };
    // One journey, each step from where the last one ended: every map to every other, the limited
    // city on each, the buttons that lead to the map they are on, and Back.
    const Step steps[] = {
        {Place::Day, ScrollMap::kToLimitedCity, Place::Day, true},
        {Place::Day, ScrollMap::kToDayMap, Place::Day},
        {Place::Day, ScrollMap::kToHighRollerMap, Place::HighRoller},
        {Place::HighRoller, MenuUp::kToHighRollerMap, Place::HighRoller},
        {Place::HighRoller, MenuUp::kToLimitedCity, Place::HighRoller, true},
        {Place::HighRoller, MenuUp::kToVipMap, Place::Vip},
        {Place::Vip, MenuUp::kToVipMap, Place::Vip},
        {Place::Vip, MenuUp::kToLimitedCity, Place::Vip, true},
        {Place::Vip, MenuUp::kToHighRollerMap, Place::HighRoller},
        {Place::HighRoller, 0, Place::Day},
        {Place::Day, ScrollMap::kToVipMap, Place::Vip},
        {Place::Vip, 0, Place::Day},
        {Place::Day, ScrollMap::kToSlotsMap, Place::Slots},
        {Place::Slots, Slots::kToSlotsMap, Place::Slots},
        {Place::Slots, Slots::kToLimitedCity, Place::Slots, true},
        {Place::Slots, Slots::kToHighRollerMap, Place::HighRoller},
        {Place::HighRoller, MenuUp::kToSlotsMap, Place::Slots},
        {Place::Slots, Slots::kToVipMap, Place::Vip},
        {Place::Vip, MenuUp::kToSlotsMap, Place::Slots},
        {Place::Slots, Slots::kToDayMap, Place::Day},
        {Place::Day, ScrollMap::kToHighRollerMap, Place::HighRoller},
        {Place::HighRoller, MenuUp::kToDayMap, Place::Day},
        {Place::Day, ScrollMap::kToVipMap, Place::Vip},
        {Place::Vip, MenuUp::kToDayMap, Place::Day},
        {Place::Day, ScrollMap::kToHighRollerMap, Place::HighRoller},
        {Place::HighRoller, MenuUp::kSlotsButton, Place::Slots},
        {Place::Slots, 0, Place::Day},
    };
    CityDataManager* cities = CityDataManager::getInstance();
    for (const Step& step : steps) {
        // Labels every check of the step, for example "VIP map to day map by Back".
        const std::string what = std::string(nameOf(step.from)) + " to " + nameOf(step.to) + " by " +
                                 (step.button ? std::to_string(step.button) : std::string("Back"));
        // Each step must begin where the one before it ended, or press() would look for its button
        // on the wrong map. A new step therefore has to keep the chain unbroken.
        ASSERT_EQ(where(), step.from) << what << ": the journey went astray";
        if (step.button) {
            press(step.from, step.button);
        } else {
            run("back");
        }
        // Some steps end on the map they started from, and arriveAt() would find that place at
        // once. The second gives the tap time to take effect before anything is checked.
        wait(1);
        ASSERT_TRUE(arriveAt(step.to)) << what;
        // Limited steps are checked here too: opening the limited city must leave the map's name
        // as it was.
        EXPECT_EQ(MenuUp::mapName, step.to == Place::Day          ? "daymap"
                                   : step.to == Place::HighRoller ? "highroller"
                                   : step.to == Place::Vip        ? "adult"
                                                                  : "slots")
            << what;
        if (!step.limited) {
            EXPECT_EQ(cities->getSelectedMapTag(), mapOf(step.to)) << what;
            continue;
        }
        // From here on the step is a limited one, so the panel belongs to the map the button was
        // pressed on.
        PlayPanel& panel = panelOf(step.to);
        shot(std::string("limited-on-") + nameOf(step.to));
        EXPECT_TRUE(panel.isVisible()) << what;
        EXPECT_EQ(panel.describePicture(), "princeResources/princeBg.png") << what;
        EXPECT_EQ(cities->getSelectedMapTag(), CityDataManager::MAP_LIMITED) << what;
        EXPECT_EQ(ScrollMap::cityTag, 0);
        // Closing must both hide the panel and turn the selection back: on the VIP map the tag
        // goes from MAP_LIMITED to MAP_VIP. The next step then starts with no panel open.
        tap(panel.closeItem());
        wait(1);
        EXPECT_FALSE(panel.isVisible()) << what;
        EXPECT_EQ(cities->getSelectedMapTag(), mapOf(step.to)) << what << ": the map's own cities again";
    }
    EXPECT_EQ(problems(), std::vector<std::string>{});
}

// Opens the limited city on the day map, presses the button of the map already showing, and then
// plays. The selection must stay on the limited city throughout, right into the room.
TEST_F(MapTravel, TheDayMapsOwnButtonLeavesTheLimitedCitysPanelItsMap) {
    signIn();
    ASSERT_NE(dayMap(), nullptr);
    closeDailySpin();
    becomeSeasoned(10);
    CityDataManager* cities = CityDataManager::getInstance();
    press(Place::Day, ScrollMap::kToLimitedCity);
    wait(1);
    ASSERT_TRUE(panelOf(Place::Day).showsPlay());
    press(Place::Day, ScrollMap::kToDayMap);
    wait(0.5);
    // With no panel open, the journey test expects the same button to leave MAP_VIZIR selected;
    // here the open panel's city has to keep its tag.
    EXPECT_EQ(cities->getSelectedMapTag(), CityDataManager::MAP_LIMITED);
    tap(panelOf(Place::Day).playItem());
    ASSERT_TRUE(arriveAt(Place::Room));
    EXPECT_EQ(cities->getSelectedMapTag(), CityDataManager::MAP_LIMITED) << "the limited city's room";
    EXPECT_EQ(problems(), std::vector<std::string>{});
}

TEST_F(MapTravel, ASeasonedPlayerPlaysARoundInEachSpecialCityAndComesBackToItsMap) {
    signIn();
    ASSERT_NE(dayMap(), nullptr);
    closeDailySpin();
    becomeSeasoned(50);

    // One round: which map to go to, how to open the city there, and the city name and map tag
    // expected in the room. A button of 0 means that the visit stays on the day map.
    struct Visit {
        Place map;
        int button;  ///< the switcher's button that leads there from the day map
        int city;    ///< -1: the limited city, opened by the map's own switcher
        const char* cityName;
        CityDataManager::MAPNAME playedMap;
    };
    const Visit visits[] = {
        {Place::HighRoller, ScrollMap::kToHighRollerMap, 0, "highroller", CityDataManager::MAP_HIGHROLLER},
        {Place::Vip, ScrollMap::kToVipMap, 1, "vip", CityDataManager::MAP_VIP},
        {Place::Vip, ScrollMap::kToVipMap, -1, "limited", CityDataManager::MAP_LIMITED},
        {Place::Day, 0, -1, "limited", CityDataManager::MAP_LIMITED},
    };
    CityDataManager* cities = CityDataManager::getInstance();
    VizirClient* client = VizirClient::getInstance();
    for (const Visit& visit : visits) {
        const std::string what = std::string(nameOf(visit.map)) + ", " + visit.cityName;
        // arriveAt() also closes a spin offered on the day map. Standing on the visit's own map
        // already will do as well, and then the block below presses nothing.
        ASSERT_TRUE(arriveAt(Place::Day) || where() == visit.map) << what;
        if (visit.button && where() == Place::Day) {
            press(Place::Day, visit.button);
            ASSERT_TRUE(arriveAt(visit.map)) << what;
        }
        // City buttons are looked up on a menu bar map, so only the high-roller and VIP rows may
        // carry an index; the day map's row uses -1.
        if (visit.city >= 0) {
            tap(showing<MenuBarMap>()->cityButton(visit.city));
        } else {
            press(visit.map,
                  visit.map == Place::Day ? int{ScrollMap::kToLimitedCity} : int{MenuUp::kToLimitedCity});
        }
        wait(1);
        PlayPanel& panel = panelOf(visit.map);
        ASSERT_TRUE(panel.isVisible()) << what;
        ASSERT_TRUE(panel.showsPlay()) << what << ": open to a player of level 50";
        shot(std::string("play-from-") + nameOf(visit.map) + "-" + visit.cityName);
        // Cleared before the tap, so that a number other than 0 further down must come from this
        // entry and not from the round before.
        client->setCurrentRoomID(0);
        tap(panel.playItem());
        ASSERT_TRUE(arriveAt(Place::Room)) << what;
        EXPECT_EQ(ScrollMap::cityName, visit.cityName) << what;
        EXPECT_EQ(cities->getSelectedMapTag(), visit.playedMap) << what;
        // The room can be on the screen before it has an ID, so this waits up to about 10 seconds
        // more.
        for (int i = 0; i < 40 && client->getCurrentRoomID() == 0; ++i) {
            wait(0.25);
        }
        EXPECT_NE(client->getCurrentRoomID(), 0) << what << ": the server seated the player";
        wait(3);
        // A whole round: a card, the numbers daubed, the round's end and its results.
        buyCards(1);
        ASSERT_TRUE(waitForCards()) << what;
        playRound(false);
        continueToNextRound();
        EXPECT_EQ(ScrollMap::cityName, visit.cityName) << what << ": the next round is in the same city";
        EXPECT_EQ(cities->getSelectedMapTag(), visit.playedMap) << what;
        // Back must lead to the map of entry, not to the played city's tag: the third visit plays
        // MAP_LIMITED and returns to the VIP map.
        run("back");
        ASSERT_TRUE(arriveAt(visit.map)) << what << ": the room leaves for the map it was entered from";
        EXPECT_TRUE(visit.map == Place::Day ? ScrollMap::buttonclickAble : MenuUp::buttonclickAble) << what;
        // A second Back leaves the high-roller or VIP map for the day map, where the next visit
        // begins.
        if (visit.map != Place::Day) {
            run("back");
        }
    }
    EXPECT_EQ(problems(), std::vector<std::string>{});
    // Taken before signing out, so that it can be compared with what the new sign-in shows.
    const AccountView screen = shown(0);
    signOut();
    signIn();
    EXPECT_EQ(shown(0), screen) << "a fresh sign-in brings back what the rounds left";
}

}  // namespace
