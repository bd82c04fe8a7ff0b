/*
 * Checks how nodes order, find and place their children, and how the stage drives scenes, timers,
 * touches and actions. The first tests need only loose nodes; the others put a scene on the shared
 * stage and step it by hand with ticks, because timers run only in the running scene. The stage
 * and the list of problems are shared between tests, so the fixture starts each one with a new
 * scene and an emptied list.
 */
#include "engine/actions/Action.h"
#include "engine/base/Engine.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Stage.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

/// Runs a scene on the shared stage for the length of a test.
struct StageFixture : ::testing::Test {
    ScenePtr scene;
    void SetUp() override {
        scene = Scene::create();
        Engine::stage().replaceScene(scene);
        // replaceScene only files a request; this tick makes the scene the running one without
        // letting time pass.
        Engine::stage().tick(0);
        problems::take();
    }
    // Steps of 1/60 add up with rounding, so tests run a frame past a deadline (61 for one second)
    // and do not count on landing exactly on it.
    void frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) {
            Engine::stage().tick(dt);
        }
    }
};

}  // namespace

TEST(Node, ChildrenDrawByZThenArrivalAndLookUpFindsFirstDirectChild) {
    auto root = Node::create();
    auto a = Node::create();
    auto b = Node::create();
    auto c = Node::create();
    // The arguments after the child are its z and its tag. a and c tie at 2 and keep their order
    // of arrival, while b at -1 goes ahead of both.
    root->addChild(a, 2, 7);
    root->addChild(b, -1, 7);
    root->addChild(c, 2, 0);
    const auto& kids = root->children();
    ASSERT_EQ(kids.size(), 3u);
    EXPECT_EQ(kids[0].get(), b.get());
    EXPECT_EQ(kids[1].get(), a.get());
    EXPECT_EQ(kids[2].get(), c.get());
    EXPECT_EQ(root->findChild(7), b.get());  // first in drawing order
    EXPECT_EQ(root->findChild(0), c.get());  // 0 is a real tag
    EXPECT_EQ(Node::create()->tag(), kNoTag);
}

TEST(Node, MissingRequiredChildIsReportedWithItsLayoutAndNeverNull) {
    // Empties the shared list, so that the count of one below belongs to this test.
    problems::take();
    auto root = Node::create();
    root->setSource("quitGame/Scene.csb");
    auto panel = Node::create();
    root->addChild(panel, 0, 24);
    // The source is set on root but the lookup fails on panel, so the report has to find the
    // layout's name further up the tree.
    Node& missing = root->child(24).child(27);
    missing.setVisible(true);  // usable
    auto found = problems::take();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NE(found[0].find("quitGame/Scene.csb"), std::string::npos);
    EXPECT_NE(found[0].find("27"), std::string::npos);
    EXPECT_EQ(&root->child(24), panel.get());
}

TEST(Node, TransformsPlaceAnchorRotationClockwiseAndIgnoredAnchor) {
    auto parent = Node::create();
    parent->setPosition(100, 50);
    auto child = Node::create();
    child->setContentSize({20, 10});
    child->setAnchorPoint({0.5f, 0.5f});
    child->setPosition(10, 10);
    child->setRotation(90);  // clockwise: +x turns to -y
    parent->addChild(child);
    // The anchor is at (10, 5) of the content, so this point is (10, 0) away from it. Turned
    // clockwise that is (0, -10); adding the child's (10, 10) and the parent's (100, 50) gives
    // (110, 50).
    Vec2 right = child->convertToWorldSpace({20, 5});  // right-middle of the content
    EXPECT_NEAR(right.x, 110, 1e-3);
    EXPECT_NEAR(right.y, 50, 1e-3);
    Vec2 back = child->convertToNodeSpace(right);
    EXPECT_NEAR(back.x, 20, 1e-3);
    EXPECT_NEAR(back.y, 5, 1e-3);

    auto layerLike = Node::create();
    layerLike->setContentSize({100, 100});
    layerLike->setAnchorPoint({0.5f, 0.5f});
    layerLike->setIgnoreAnchorForPosition(true);
    layerLike->setPosition(0, 0);
    // With the anchor ignored, the position places the lower left corner; otherwise the box would
    // start at (-50, -50).
    EXPECT_EQ(layerLike->boundingBox(), Rect(0, 0, 100, 100));
    // The anchor still serves as the pivot: half of 100 about (50, 50) spans 25 to 75.
    layerLike->setScale(0.5f);  // shrinks about its centre
    EXPECT_EQ(layerLike->boundingBox(), Rect(25, 25, 50, 50));
}

TEST_F(StageFixture, TimersWaitForTheRunningSceneAndRescheduleOnlyChangesInterval) {
    auto n = Node::create();
    int calls = 0;
    n->schedule(
        "poll", [&](float) { ++calls; }, 0.5f);
    frames(60);
    EXPECT_EQ(calls, 0) << "not in the running scene";
    scene->addChild(n);
    frames(61);
    // Due at 0.5 and 1.0 seconds after joining the scene. The second spent outside it is not made
    // up for.
    EXPECT_EQ(calls, 2);
    // The first callback stays: two more calls in 31 frames bring the count to 4, where the new
    // lambda would have made it 202.
    n->schedule(
        "poll", [&](float) { calls += 100; }, 0.25f);  // same key: interval only
    frames(31);
    EXPECT_EQ(calls, 4);
    n->unschedule("poll");
    frames(60);
    EXPECT_EQ(calls, 4);
}

TEST_F(StageFixture, ScheduleOnceFiresOnceAfterItsDelay) {
    auto n = Node::create();
    scene->addChild(n);
    int calls = 0;
    n->scheduleOnce(
        "later", [&](float) { ++calls; }, 1.0f);
    // 59 frames stop just short of the second and the two after them pass it.
    frames(59);
    EXPECT_EQ(calls, 0);
    frames(2);
    EXPECT_EQ(calls, 1);
    frames(120);
    EXPECT_EQ(calls, 1);
}

TEST_F(StageFixture, PushedOverScenePausesAndLastSceneRequestWins) {
    auto n = Node::create();
    scene->addChild(n);
    int calls = 0;
    // Without an interval the callback runs on every frame.
    n->schedule("tick", [&](float) { ++calls; });
    frames(3);
    EXPECT_EQ(calls, 3);
    auto over = Scene::create();
    Engine::stage().pushScene(over);
    frames(5);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(Engine::stage().runningScene(), over.get());
    Engine::stage().popScene();
    // Both frames count, 3 + 2, so the pop is applied before the timers of the next tick run.
    frames(2);
    EXPECT_EQ(calls, 5);

    auto first = Scene::create();
    auto second = Scene::create();
    Engine::stage().replaceScene(first);
    // Only one request is kept, so this one displaces first.
    Engine::stage().replaceScene(second);
    EXPECT_EQ(Engine::stage().runningScene(), scene.get()) << "takes effect between frames";
    frames(1);
    EXPECT_EQ(Engine::stage().runningScene(), second.get());
}

TEST_F(StageFixture, TouchesGoTopMostFirstAndSwallowingStopsThem) {
    std::vector<std::string> heard;
    auto below = Node::create();
    auto above = Node::create();
    scene->addChild(below, 1);
    scene->addChild(above, 2);
    // Returning true from began claims the touch, which is why ended follows. No node here is
    // given a size, yet the touch at (10, 10) is heard.
    below->addTouchListener({.began =
                                 [&](const Touch&) {
                                     heard.push_back("below");
                                     return true;
                                 },
                             .ended = [&](const Touch&) { heard.push_back("below end"); }});
    above->addTouchListener({.began =
                                 [&](const Touch&) {
                                     heard.push_back("above");
                                     return true;
                                 },
                             .ended = [&](const Touch&) { heard.push_back("above end"); },
                             .swallow = false});
    above->setVisible(false);  // a plain listener hears while hidden
    Engine::stage().touchBegan(0, {10, 10});
    Engine::stage().touchEnded(0, {10, 10});
    EXPECT_EQ(heard, (std::vector<std::string>{"above", "below", "above end", "below end"}));

    heard.clear();
    auto blocker = Node::create();
    scene->addChild(blocker, 3);
    blocker->addTouchListener({.began =
                                   [&](const Touch&) {
                                       heard.push_back("blocker");
                                       return true;
                                   },
                               .swallow = true});
    Engine::stage().touchBegan(0, {10, 10});
    Engine::stage().touchEnded(0, {10, 10});
    // Swallowing keeps began from the nodes below, and without it they get no ended either.
    EXPECT_EQ(heard, (std::vector<std::string>{"blocker"}));
}

TEST_F(StageFixture, AHandlerMayRemoveItsOwnNode) {
    auto n = Node::create();
    scene->addChild(n);
    // The handlers capture the plain pointer: an owning one, stored in the node's own listener,
    // would keep the node alive for good.
    Node* raw = n.get();
    raw->addTouchListener({.began = [raw](const Touch&) {
        raw->removeFromParent();
        return true;
    }});
    raw->schedule("gone", [raw](float) { raw->removeFromParent(); });
    // Leaves the scene as the owner, so removeFromParent can drop the last reference while the
    // handler is still running. raw must not be used after the touch.
    n.reset();
    Engine::stage().touchBegan(0, {1, 1});
    Engine::stage().touchEnded(0, {1, 1});
    EXPECT_TRUE(scene->children().empty());
    // The timer has to go with its node, since its callback would call through a dangling raw.
    frames(2);
}

TEST_F(StageFixture, RunningAnEmptyActionDoesNothingAndDoesNotCrash) {
    auto n = Node::create();
    scene->addChild(n);
    // A null action still returns something that setTag can be chained on, and nothing is counted
    // as running.
    n->runAction(nullptr).setTag(3);
    frames(2);
    EXPECT_EQ(n->runningActionCount(), 0u);
}
