// When a touch on a room control counts as a tap.

#include "game/common/TapRule.h"

#include <gtest/gtest.h>

TEST(TapRule, ATouchThatEndsWithin25PointsOfItsStartingHeightIsATap) {
    struct Case {
        float startY;
        float endY;
        float endX;
        bool tap;
    };
    // A difference of exactly 25 still counts, up or down, while 25.5 does not. Sideways movement
    // is ignored: the last case moves 500 points across but only 10 in height.
    for (const Case& c :
         {Case{100, 100, 100, true}, Case{100, 125, 100, true}, Case{100, 75, 100, true},
          Case{100, 125.5f, 100, false}, Case{100, 60, 100, false}, Case{100, 110, 600, true}}) {
        engine::Touch t;
        t.startLocation = {100, c.startY};
        t.location = {c.endX, c.endY};
        EXPECT_EQ(isTap(t), c.tap) << c.startY << " to " << c.endY;
    }
}
