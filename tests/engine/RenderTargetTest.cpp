/*
 * Draws into an offscreen target, saves targets and the whole screen as PNG files, and loads
 * pictures back to compare their pixels. Drawing into a target goes between begin and end. Saving
 * only files a request whose completion arrives with a later frame, so each test calls frame()
 * before it looks at the outcome.
 */
#include "RenderFixture.h"

#include "engine/base/Clock.h"
#include "engine/base/Engine.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureStore.h"

using namespace engine;

namespace {

constexpr Color4 kRed{255, 0, 0}, kBlue{0, 0, 255}, kBlack{0, 0, 0};

}  // namespace

TEST_F(RenderFixture, RenderTargetSavesWhatWasDrawnAndTheFileLoadsBackTheRightWayUp) {
    auto target = RenderTarget::create({64, 32}, 1);
    ASSERT_TRUE(target->begin());
    // Only two opposite quarters are filled. Upside down, the colours would land at (110, 125) and
    // (150, 105), which are checked to be black.
    auto bottomLeft = ColorLayer::create({255, 0, 0, 255}, {32, 16});
    auto topRight = ColorLayer::create({0, 0, 255, 255}, {32, 16});
    topRight->setPosition(32, 16);
    // visit draws a node that belongs to no scene.
    target->visit(*bottomLeft);
    target->visit(*topRight);
    target->end();

    // A marker that no completion passes, so one that has not come yet can be told from one that
    // has.
    std::string saved = "unset";
    target->savePng("snap.png", [&](const std::string& path) { saved = path; });
    EXPECT_EQ(saved, "unset");  // on a later frame
    frame();
    ASSERT_EQ(saved, (Engine::writablePath() / "snap.png").string());

    auto back = Sprite::create(saved);
    ASSERT_TRUE(back->frame());
    EXPECT_EQ(back->contentSize(), (Size{64, 32}));
    back->setAnchorPoint({0, 0});
    back->setPosition(100, 100);
    scene->addChild(back);
    screen->renderStage();
    // The sprite's corner is at (100, 100), so this is (10, 5) in the picture, inside the red
    // quarter.
    EXPECT_TRUE(near(screen->pixelAt(110, 105), kRed));
    EXPECT_TRUE(near(screen->pixelAt(150, 125), kBlue));
    EXPECT_TRUE(near(screen->pixelAt(150, 105), kBlack));  // left transparent
    EXPECT_TRUE(near(screen->pixelAt(110, 125), kBlack));

    // The node itself shows the picture too.
    back->removeFromParent();
    target->setAnchorPoint({0, 0});
    target->setPosition(300, 300);
    scene->addChild(target);
    screen->renderStage();
    EXPECT_TRUE(near(screen->pixelAt(310, 305), kRed));
    EXPECT_TRUE(near(screen->pixelAt(350, 325), kBlue));
}

TEST_F(RenderFixture, SavingRefusesNamesOutsideTheWritableFolderAndDropsCompletionsOfGoneTargets) {
    auto target = RenderTarget::create({8, 8});
    target->begin({255, 255, 255, 255});
    target->end();
    std::string saved = "unset";
    target->savePng("../escape.png", [&](const std::string& path) { saved = path; });
    frame();
    // A refused name still gets its completion, so a caller waiting for it is not left hanging.
    EXPECT_EQ(saved, "");
    EXPECT_FALSE(std::filesystem::exists(Engine::writablePath().parent_path() / "escape.png"));

    bool heard = false;
    target->savePng("gone.png", [&](const std::string&) { heard = true; });
    // Drops the target while the save is pending; its completion must then not run, as whatever it
    // captured may be gone too.
    target.reset();
    frame();
    EXPECT_FALSE(heard);
}

TEST_F(RenderFixture, ScreenCaptureWritesTheCurrentFrame) {
    // Replaces the fixture's screen and scene, so nodes have to be added after this call.
    makeScreen(2272, 1280);
    auto patch = ColorLayer::create({0, 0, 255, 255}, {100, 100});
    scene->addChild(patch);
    bool ok = false;
    std::string path;
    RenderTarget::captureScreen("screen.png",
                                [&](bool success, const std::string& p) { ok = success, path = p; });
    frame();
    ASSERT_TRUE(ok);
    TexturePtr shot = TextureStore::shared().load(path);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->pixelWidth(), 2272);
    EXPECT_EQ(shot->pixelHeight(), 1280);

    scene->removeAllChildren();
    auto shown = Sprite::createWithTexture(shot);
    // The shot counts 2272 units across, one for each pixel, and the screen is 1136 points wide.
    shown->setScale(0.5f);
    shown->setAnchorPoint({0, 0});
    scene->addChild(shown);
    // A picture this large is decoded once it is first drawn, and then fades in.
    ManualClock clock;
    // The engine keeps a pointer to this local clock, so it must be taken back before the test
    // ends. An ASSERT in between could return early and leave the pointer dangling.
    Engine::setClock(&clock);
    // The first draw starts the decoding, finishPending waits for it, and advancing the clock
    // takes the fade to its end. The white background shows wherever the shot does not cover the
    // screen.
    screen->renderStage({255, 255, 255, 255});
    TextureStore::shared().finishPending();
    clock.advance(0.25);
    screen->renderStage({255, 255, 255, 255});
    Engine::setClock(nullptr);
    // Two pixels a point: at half scale the shot fills the screen again.
    EXPECT_TRUE(near(screen->pixelAt(95, 95), kBlue));
    EXPECT_TRUE(near(screen->pixelAt(105, 95), kBlack));  // the captured black background
}
