/*
 * Runs actions on nodes of the shared stage and checks the properties they leave after a known
 * time. A test hands an action to runAction, lets frames tick the stage and then reads the node,
 * so results follow from the frame count and not from real time. SetUp gives each test a fresh
 * scene, as the stage outlives them. The Easing tests need no stage and evaluate the curves
 * directly.
 */
#include "engine/actions/Actions.h"
#include "engine/base/Engine.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Stage.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60;

/// A node in the running scene of the shared stage, stepped by whole frames.
struct ActionFixture : ::testing::Test {
    ScenePtr scene;
    NodePtr node;

    void SetUp() override {
        scene = Scene::create();
        Engine::stage().replaceScene(scene);
        Engine::stage().tick(0);
        node = Node::create();
        scene->addChild(node);
    }
    // At the default step 15 frames are a quarter second; a large dt makes one tick cover many
    // steps of an action.
    void frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) {
            Engine::stage().tick(dt);
        }
    }
};

/// One property action: what it starts from, what it shows half-way and at the end.
struct PropertyCase {
    std::string name;
    // Called once prepare has set the node's starting values.
    std::function<FiniteActionPtr()> make;
    std::function<void(Node&)> prepare;
    std::function<float(const Node&)> read;
    float half;
    float end;
};

}  // namespace

TEST_F(ActionFixture, PropertyActionsAreHalfWayAtHalfTimeExactAtTheEndAndThenRetired) {
    auto x = [](const Node& n) { return n.position().x; };
    auto none = [](Node&) {};
    std::vector<PropertyCase> cases{
        {"moveTo",
         [] {
             return moveTo(0.5f, {100, 40});
         },
         none, x, 50, 100},
        {"moveBy",
         [] {
             return moveBy(0.5f, {-30, 0});
         },
         [](Node& n) { n.setPosition(10, 0); }, x, -5, -20},
        {"bezierTo lands on its end",
         [] {
             // At half time the curve's y is (0 + 3 x 100 + 3 x 100 + 0) / 8 = 75.
             return bezierTo(0.5f, {0, 100}, {100, 100}, {100, 0});
         },
         none, [](const Node& n) { return n.position().y; }, 75, 0},
        {"scaleTo", [] { return scaleTo(0.5f, 2, 3); }, none, [](const Node& n) { return n.scaleY(); }, 2, 3},
        {"scaleBy multiplies", [] { return scaleBy(0.5f, 3); }, [](Node& n) { n.setScale(2); },
         [](const Node& n) { return n.scaleX(); }, 4, 6},
        {"rotateBy", [] { return rotateBy(0.5f, 360); }, none, [](const Node& n) { return n.rotation(); },
         180, 360},
        {"rotateTo turns the short way", [] { return rotateTo(0.5f, -15); },
         [](Node& n) { n.setRotation(25); }, [](const Node& n) { return n.rotation(); }, 5, -15},
        {"fadeIn from the node's opacity", [] { return fadeIn(0.5f); }, [](Node& n) { n.setOpacity(55); },
         [](const Node& n) { return float(n.opacity()); }, 155, 255},
        {"fadeTo", [] { return fadeTo(0.5f, 80); }, none, [](const Node& n) { return float(n.opacity()); },
         168, 80},
        {"tintTo",
         [] {
             return tintTo(0.5f, {255, 255, 0});
         },
         none, [](const Node& n) { return float(n.color().b); }, 128, 0},
        {"tintBy", [] { return tintBy(0.5f, 0, -100, 0); }, none,
         [](const Node& n) { return float(n.color().g); }, 205, 155},
        {"delayTime changes nothing", [] { return delayTime(0.5f); }, [](Node& n) { n.setPosition(7, 0); }, x,
         7, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto n = Node::create();
        scene->addChild(n);
        c.prepare(*n);
        n->runAction(c.make());
        frames(15);
        // 15 frames are half of 0.5 s. The tolerance covers whole-number channels: a fade from 255
        // to 80 is at 167.5 here, which opacity can hold as 167 or 168.
        EXPECT_NEAR(c.read(*n), c.half, 1.01);
        // 31 frames in all, one past the half second, so rounding in the summed steps cannot leave
        // the action short of its end.
        frames(16);
        EXPECT_EQ(n->runningActionCount(), 0u);
        EXPECT_FLOAT_EQ(c.read(*n), c.end);
    }
}

TEST_F(ActionFixture, MovesRunningTogetherAddUpAndKeepADrag) {
    node->setPosition(500, 100);
    // A rack that catches up: each ball slides one slot left; a second slide starts mid-way.
    node->runAction(moveBy(0.5f, {-75, 0}));
    frames(15);
    node->runAction(moveBy(0.5f, {-75, 0}));
    frames(40);
    // The second slide began at 462.5. Had each written its own start plus its delta, the node
    // would end at 387.5 instead of 500 - 150.
    EXPECT_NEAR(node->position().x, 350, 1e-3);

    // A move to a point plus a move by: the second's delta lands on top of the first's end.
    node->setPosition(0, 0);
    node->runAction(moveTo(1.0f, {100, 0}));
    node->runAction(moveBy(0.5f, {0, 30}));
    frames(61);
    EXPECT_NEAR(node->position().x, 100, 1e-3);
    EXPECT_NEAR(node->position().y, 30, 1e-3);

    // Dragged while it moves, the node keeps the drag.
    node->runAction(moveBy(0.5f, {50, 0}));
    frames(10);
    node->setPosition(node->position() + Vec2{0, -20});
    frames(30);
    EXPECT_NEAR(node->position().x, 150, 1e-3);
    EXPECT_NEAR(node->position().y, 10, 1e-3);
}

TEST_F(ActionFixture, InstantStepsFireOnceInOrderWhenOneFrameJumpsOverThem) {
    std::string log;
    auto mark = [&log](char c) { return callFunc([&log, c] { log += c; }); };
    node->runAction(
        sequence({delayTime(0.1f), mark('a'), moveBy(0.2f, {10, 0}), mark('b'), show(), mark('c')}));
    node->setVisible(false);
    // One 5 s tick covers the whole 0.3 s sequence, so the instant steps must be run on the way
    // through.
    frames(1, 5.0f);
    EXPECT_EQ(log, "abc");
    EXPECT_FLOAT_EQ(node->position().x, 10);
    EXPECT_TRUE(node->isVisible());
    frames(3, 5.0f);
    EXPECT_EQ(log, "abc");

    // The same through repeats: three passes in one long frame, then a forever repeat that
    // runs each pass a long frame covers.
    log.clear();
    node->runAction(repeat(sequence({mark('r'), delayTime(0.1f)}), 3));
    frames(1, 2.0f);
    EXPECT_EQ(log, "rrr");
    log.clear();
    node->runAction(repeatForever(sequence({delayTime(0.1f), mark('f')}))).setTag(7);
    // Passes end at 0.1, 0.2 and 0.3, giving three marks with 0.05 s of the next pass already
    // used. The six frames that follow reach 0.45 s and so cross the fourth end at 0.4.
    frames(1, 0.35f);
    EXPECT_EQ(log, "fff");
    frames(6);  // 0.35 + 0.1
    EXPECT_EQ(log, "ffff");
    node->stopActionByTag(7);
    frames(1, 1.0f);
    EXPECT_EQ(log, "ffff");
}

TEST_F(ActionFixture, RepeatsRunTheirCountAndRepeatForeverNeverEnds) {
    node->runAction(repeat(scaleBy(0.1f, 2), 3));
    frames(60);
    // Each pass multiplies what the last one left: 2 x 2 x 2 = 8.
    EXPECT_FLOAT_EQ(node->scale(), 8);
    EXPECT_EQ(node->runningActionCount(), 0u);

    int calls = 0;
    node->runAction(repeat(callFunc([&] { ++calls; }), 4));  // takes no time: all at once
    frames(3);
    EXPECT_EQ(calls, 4);

    node->setOpacity(0);
    node->runAction(repeatForever(sequence({fadeIn(0.5f), fadeOut(0.5f)}))).setTag(101);
    frames(90);  // 1.5 s: at the top of the second fade-in
    EXPECT_EQ(node->opacity(), 255);
    frames(15);
    EXPECT_NEAR(node->opacity(), 128, 1);
    EXPECT_NE(node->findActionByTag(101), nullptr);
    node->stopActionByTag(101);
    std::uint8_t stopped = node->opacity();
    frames(20);
    EXPECT_EQ(node->opacity(), stopped);
    EXPECT_EQ(node->runningActionCount(), 0u);
}

TEST_F(ActionFixture, SpawnLastsAsLongAsItsLongestPart) {
    bool done = false;
    node->runAction(
        sequence({spawn({scaleTo(0.5f, 0.5f), rotateBy(0.25f, 360)}), callFunc([&] { done = true; })}));
    frames(20);
    // At 0.33 s the 0.25 s turn is complete but the 0.5 s scaling is not, so the callback must
    // still wait.
    EXPECT_FLOAT_EQ(node->rotation(), 360);
    EXPECT_FALSE(done);
    frames(11);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(node->scale(), 0.5f);
}

TEST_F(ActionFixture, ACallbackMayRemoveItsNodeOrStopEverything) {
    int after = 0;
    auto child = Node::create();
    node->addChild(child);
    std::weak_ptr<Node> watch = child;
    // A raw pointer, so the callback holds no reference that could keep the child alive. Removal
    // then frees the child while its own sequence is running, and the second callback must not
    // run.
    Node* raw = child.get();
    child->runAction(sequence({callFunc([raw] { raw->removeFromParent(); }), callFunc([&] { ++after; })}));
    child.reset();  // the parent holds the last reference
    frames(2);
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(after, 0);

    auto removed = Node::create();
    scene->addChild(removed);
    removed->runAction(sequence({delayTime(0.05f), removeSelf(), callFunc([&] { ++after; })}));
    node->runAction(repeatForever(
        sequence({delayTime(0.1f), callFunc([&] { node->stopAllActions(); }), callFunc([&] { ++after; })})));
    // The order matters: added after the action that stops everything, it would be reached later
    // within the single 1 s tick.
    node->runAction(scaleTo(0.5f, 4));
    frames(1, 1.0f);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(removed->parent(), nullptr);
    EXPECT_EQ(node->runningActionCount(), 0u);
    EXPECT_FLOAT_EQ(node->scale(), 1);  // stopped before its turn came
}

TEST_F(ActionFixture, BlinkTogglesAndRestoresVisibilityWhenStopped) {
    node->runAction(blink(1.0f, 2)).setTag(3);
    std::vector<bool> seen;
    // Two blinks in 1 s make four spans of 15 frames, hidden first. Reading after 14 frames keeps
    // clear of the moment of change, where rounding could decide the result.
    for (int i = 0; i < 4; ++i) {
        frames(14);
        seen.push_back(node->isVisible());
        frames(1);
    }
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false, true}));
    node->runAction(blink(1.0f, 5)).setTag(4);
    frames(6);
    node->stopActionByTag(4);
    EXPECT_TRUE(node->isVisible());
}

TEST_F(ActionFixture, ReversesUndoAndClonesStartAfresh) {
    node->setPosition(10, 10);
    node->setScale(1);
    FiniteActionPtr there = sequence(
        {moveBy(0.2f, {50, 0}), easeBounceOut(scaleBy(0.2f, 2)), bezierBy(0.2f, {0, 40}, {20, 40}, {20, 0})});
    FiniteActionPtr back = reverse(there);
    ASSERT_NE(back, nullptr);
    node->runAction(sequence({there, delayTime(0.2f), back}));
    // 0.7 s falls in the pause between 0.6 and 0.8, with the way there finished: x is 10 + 50 + 20
    // = 80.
    frames(42);
    EXPECT_NEAR(node->position().x, 80, 1e-3);
    EXPECT_NEAR(node->position().y, 10, 1e-3);
    EXPECT_FLOAT_EQ(node->scale(), 2);
    frames(60);
    EXPECT_NEAR(node->position().x, 10, 1e-3);
    EXPECT_NEAR(node->position().y, 10, 1e-3);
    EXPECT_FLOAT_EQ(node->scale(), 1);

    // Actions with a fixed end have no reverse, and neither has a sequence holding one.
    EXPECT_EQ(reverse(moveTo(1, {})), nullptr);
    EXPECT_EQ(reverse(sequence({moveBy(1, {}), fadeTo(1, 3)})), nullptr);
    node->setOpacity(255);
    node->runAction(reverse(fadeIn(0.1f)));
    frames(10);
    EXPECT_EQ(node->opacity(), 0);

    // A clone of a running action starts from its own beginning.
    FiniteActionPtr grow = sequence({scaleTo(0.5f, 3), scaleTo(0.5f, 1)});
    node->runAction(grow);
    frames(45);
    auto other = Node::create();
    scene->addChild(other);
    // The original is 0.75 s in, half-way back down. The clone starts with the growing step, so 15
    // frames later it is half-way from 1 to 3 while the original has ended at 1.
    other->runAction(grow->cloneFinite());
    frames(15);
    EXPECT_NEAR(node->scale(), 1, 1e-3);
    EXPECT_NEAR(other->scale(), 2, 0.05);
}

TEST_F(ActionFixture, EasedActionsKeepTheirEndsAndShapeTheWayThere) {
    node->setScale(0);
    node->runAction(easeBackOut(scaleTo(1.0f, 1)));
    float highest = 0;
    for (int i = 0; i < 60; ++i) {
        frames(1);
        // The overshoot is gone by the end, so the peak has to be caught frame by frame.
        highest = std::max(highest, node->scale());
    }
    frames(1);
    EXPECT_GT(highest, 1.05f);  // overshoots, then settles
    EXPECT_FLOAT_EQ(node->scale(), 1);

    node->setPosition(0, 0);
    node->runAction(easeIn(moveBy(1.0f, {100, 0}), 3));
    frames(30);
    // Rate 3 at half time gives 0.5 cubed, 0.125 of the 100 points.
    EXPECT_NEAR(node->position().x, 12.5f, 0.1f);
    frames(31);
    EXPECT_FLOAT_EQ(node->position().x, 100);
}

TEST(Easing, EveryCurveRunsFromZeroToOneAndItsReverseMirrorsIt) {
    using K = Easing::Kind;
    // Walks the kinds by number, which needs them to be without gaps and ElasticInOut to stay
    // last; a kind added after it would go untested.
    for (int k = 0; k <= static_cast<int>(K::ElasticInOut); ++k) {
        Easing e{static_cast<K>(k), k <= static_cast<int>(K::InOut) ? 2.5f : 0.3f};
        SCOPED_TRACE(k);
        EXPECT_NEAR(e(0), 0, 1e-5);
        EXPECT_NEAR(e(1), 1, 1e-5);
        Easing r = e.reversed();
        for (float t : {0.1f, 0.3f, 0.5f, 0.8f}) {
            // The reverse is the curve played back from its end: at 0.1 it must equal 1 minus the
            // curve at 0.9.
            EXPECT_NEAR(r(t), 1 - e(1 - t), 2e-3) << "t = " << t;
        }
    }
    // On this stretch the curve is 7.5625 x (t - 1.5 / 2.75)^2 + 0.75, so 0.5 gives 0.015625 +
    // 0.75.
    EXPECT_NEAR((Easing{K::BounceOut}(0.5f)), 0.765625f, 1e-5);
    EXPECT_LT((Easing{K::BackIn}(0.2f)), 0);  // pulls back first
    EXPECT_GT((Easing{K::ElasticOut, 0.4f}(0.2f)), 1);
}

TEST(Easing, NamesReadWithAnOptionalRateOrPeriod) {
    auto bounce = Easing::parse("bounceOut");
    ASSERT_TRUE(bounce);
    EXPECT_EQ(bounce->kind, Easing::Kind::BounceOut);
    auto elastic = Easing::parse("elasticOut:0.4");
    ASSERT_TRUE(elastic);
    EXPECT_FLOAT_EQ(elastic->param, 0.4f);
    EXPECT_FLOAT_EQ(Easing::parse("in")->param, 2);
    // Among those refused are a name without its direction, a number where the kind takes none, a
    // rate that is no number and a negative one.
    for (const char* bad : {"bounce", "sineIn:2", "in:x", "in:-1", ""}) {
        EXPECT_FALSE(Easing::parse(bad)) << bad;
    }
}
