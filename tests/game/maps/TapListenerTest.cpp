// The tap rule that city buttons, the status strip and the menu's switches share.

#include "engine/base/Engine.h"
#include "engine/scene/Stage.h"
#include "game/common/TapRule.h"

#include <gtest/gtest.h>

namespace {

// Each case is one finger's path over a node that tap::attach has made tappable, sent through the
// stage as a begin, a move and an end. The test then counts the taps reported and the touches
// heard by a second listener underneath.
struct Touch {
    const char* what;
    engine::Vec2 from;
    engine::Vec2 to;
    bool lockOpen;
    bool taps;
};

class TapListener : public ::testing::TestWithParam<Touch> {};

TEST_P(TapListener, TellsATapFromAScroll) {
    const Touch& t = GetParam();
    engine::Stage& stage = engine::Engine::stage();
    auto scene = engine::Scene::create();
    auto city = engine::Node::create();
    city->setContentSize({400, 200});
    city->setPosition(100, 100);
    scene->addChild(city);
    // Something beneath that scrolls must still hear the touch.
    int heardBeneath = 0;
    auto beneath = engine::Node::create();
    // The count is above zero after the increment, so this listener accepts the touch. It must
    // hear one touch in every case, even when the tap is refused.
    beneath->addTouchListener({.began = [&](const engine::Touch&) { return ++heardBeneath > 0; }});
    scene->addChild(beneath, -1);
    stage.runScene(scene);
    stage.tick(0);

    int taps = 0;
    tap::attach(*city, {.lockOpen = [&] { return t.lockOpen; }, .onTap = [&](engine::Node&) { ++taps; }});
    stage.touchBegan(1, t.from);
    // The move goes only halfway, 13 points in the 26-point cases, so it is the end point that
    // goes past the limit.
    stage.touchMoved(1, (t.from + t.to) * 0.5f);
    stage.touchEnded(1, t.to);
    EXPECT_EQ(taps, t.taps ? 1 : 0) << t.what;
    EXPECT_EQ(heardBeneath, 1) << t.what;
}

// Only vertical travel is limited, to 25 points either way: 360 points sideways with 10 up is
// still a tap. The node covers x 100 to 500, which puts 50 and 520 outside it.
INSTANTIATE_TEST_SUITE_P(
    Touches, TapListener,
    ::testing::Values(Touch{"still", {200, 200}, {200, 200}, true, true},
                      Touch{"25 points up", {200, 150}, {200, 175}, true, true},
                      Touch{"26 points up", {200, 150}, {200, 176}, true, false},
                      Touch{"26 points down", {200, 250}, {200, 224}, true, false},
                      Touch{"far sideways", {120, 200}, {480, 210}, true, true},
                      Touch{"ends off the node", {200, 200}, {520, 200}, true, false},
                      Touch{"begins off the node", {50, 200}, {200, 200}, true, false},
                      Touch{"the screen is locked", {200, 200}, {200, 200}, false, false}));

}  // namespace
