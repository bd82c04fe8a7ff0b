// The layer that dims a screen and keeps every touch from what lies below it.

#include "game/core/TouchableLayer.h"
#include "game/support/DrawingFixture.h"

using BlockingLayer = DrawingFixture;

// Later children lie above earlier ones, so the order of adding is the stacking tested here. The
// two taps near opposite corners show that the layer covers the whole screen.
TEST_F(BlockingLayer, TakesEveryTouchFromBelowEvenUnseenButNotFromAbove) {
    int below = 0;
    int above = 0;
    auto listening = [](int& heard) {
        auto node = engine::Node::create();
        // Counts first, then returns true to claim the touch.
        node->addTouchListener({.began = [&heard](const engine::Touch&) { return ++heard, true; }});
        return node;
    };
    engine::Scene& scene = *stage.runningScene();
    scene.addChild(listening(below));
    scene.addChild(TouchableLayer::createLayer({0, 0, 0, 0}));
    tap({20, 20});
    tap({1100, 600});
    EXPECT_EQ(below, 0) << "a clear layer blocks as a dark one does";

    scene.addChild(listening(above));
    tap({568, 320});
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 0);
}
