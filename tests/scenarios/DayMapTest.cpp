// The day map played by touches: from the sign-in to a city's play panel and into the bingo room.

#include "scenarios/Scenario.h"

#include "engine/base/Engine.h"
#include "engine/scene/Stage.h"
#include "game/maps/ScrollMap.h"

TEST_F(Scenario, AGuestTravelsTheMapAndEntersARoom) {
    ScrollMap& map = enterDayMap();
    shot("01-top");
    EXPECT_FLOAT_EQ(map.cityScrollView().innerContainerPosition().y, ScrollMap::kTopPosition);

    run("drag 568 200 568 520");
    wait(2);
    shot("02-scrolled");

    engine::Node& chicago = map.cityScrollView().child(101).child(0);
    map.cityScrollView().jumpToPercentVertical(11);
    wait(0.2);
    shot("03-chicago");
    tap(chicago);
    wait(1);
    shot("04-panel");
    EXPECT_TRUE(map.playPanel().isVisible());
    EXPECT_FALSE(ScrollMap::buttonclickAble);
    wait(3);
    shot("05-players");

    tap(map.playPanel().child(1014).child(1));
    wait(0.2);
    shot("06-loading");
    for (int i = 0; i < 20 && dayMap(); ++i) {
        wait(0.5);
    }
    EXPECT_EQ(dayMap(), nullptr) << "Play never left the day map";
    EXPECT_EQ(ownProblems(), std::vector<std::string>{});
}
