/*
 * Checks picture-changing actions by stepping the shared stage by hand and reading back what a
 * sprite shows. The fixture fills the shared frame store with four named frames and puts one
 * sprite, showing own.png, into a fresh scene. The animation tests then compare the names that
 * shown() collects with lists that follow from frame delay and step length.
 */
#include "engine/actions/Actions.h"
#include "engine/base/Engine.h"
#include "engine/base/Log.h"
#include "engine/render/FrameStore.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Stage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

struct FramesFixture : ::testing::Test {
    ScenePtr scene = Scene::create();
    SpritePtr sprite = Sprite::create();

    void SetUp() override {
        Engine::stage().replaceScene(scene);
        Engine::stage().tick(0);
        for (const char* name : {"own.png", "a.png", "b.png", "c.png"}) {
            auto frame = std::make_shared<Frame>();
            frame->name = name;
            frame->originalSize = {512, 512};
            FrameStore::shared().add(name, frame);
        }
        sprite->setFrameName("own.png");
        scene->addChild(sprite);
        problems::take();
    }
    // The store is shared by the whole process, so frames left in it would leak into later tests.
    void TearDown() override { FrameStore::shared().removeAll(); }

    /// The frame shown after each of `count` steps of `dt`.
    std::vector<std::string> shown(int count, float dt) {
        std::vector<std::string> out;
        for (int i = 0; i < count; ++i) {
            Engine::stage().tick(dt);
            out.push_back(sprite->describePicture());
        }
        return out;
    }
};

}  // namespace

TEST_F(FramesFixture, AnimationShowsEachFrameForItsDelayAndCanRestoreTheOwnFrame) {
    Animation once = Animation::fromFrameNames({"a.png", "b.png", "missing.png", "c.png"}, 0.1f);
    ASSERT_EQ(once.frames.size(), 3u);
    auto reported = problems::take();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NE(reported[0].find("missing.png"), std::string::npos);

    once.restoreOriginalFrame = true;
    sprite->runAction(animate(once));
    // Three frames of 0.1 s last 0.3 s. The steps end at 0.075 (a), 0.15 (b), 0.225 (c) and 0.3,
    // where the action is over and own.png returns.
    EXPECT_EQ(shown(4, 0.075f), (std::vector<std::string>{"a.png", "b.png", "c.png", "own.png"}));

    once.restoreOriginalFrame = false;
    once.loops = 2;
    sprite->runAction(animate(once));
    // A time right on a boundary belongs to the next frame, so the first step already shows b. Two
    // loops end at 0.6 s and c then stays.
    EXPECT_EQ(shown(7, 0.1f),
              (std::vector<std::string>{"b.png", "c.png", "a.png", "b.png", "c.png", "c.png", "c.png"}));
    EXPECT_EQ(sprite->runningActionCount(), 0u);
}

TEST_F(FramesFixture, ForeverAnimationLoopsAndReverseRunsBackwards) {
    Animation frames = Animation::fromFrameNames({"a.png", "b.png", "c.png"}, 0.05f);
    sprite->runAction(repeatForever(animate(frames)));
    auto seen = shown(7, 0.05f);
    EXPECT_EQ(seen,
              (std::vector<std::string>{"b.png", "c.png", "a.png", "b.png", "c.png", "a.png", "b.png"}));
    sprite->stopAllActions();

    sprite->runAction(reverse(animate(frames)));
    // Reversed order is c, b, a, and the first step ends where c's delay does, so c is not seen.
    EXPECT_EQ(shown(2, 0.05f), (std::vector<std::string>{"b.png", "a.png"}));
}

TEST_F(FramesFixture, FlipsMirrorSpritesAndLeaveOtherNodesAlone) {
    sprite->runAction(sequence({flipX(true), flipY(true), reverse(flipY(true))}));
    auto plain = Node::create();
    scene->addChild(plain);
    plain->runAction(flipX(true));
    // Flips take no time, so one step runs the whole sequence, and the reversed flipY(true) undoes
    // the one before it.
    shown(1, 0.1f);
    EXPECT_TRUE(sprite->isFlippedX());
    EXPECT_FALSE(sprite->isFlippedY());
    EXPECT_EQ(plain->runningActionCount(), 0u);
}
