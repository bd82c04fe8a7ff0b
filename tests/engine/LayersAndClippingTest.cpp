/*
 * Draws colour layers, gradients, shapes, clips and a scene transition on the headless 1136 by 640
 * screen and checks single pixels of the result. Nodes go into the fixture's running scene,
 * renderStage draws the tree, and pixelAt reads the drawn picture, with y growing upwards. A
 * change to the tree shows in pixelAt only after another renderStage, so a test that moves
 * something renders twice.
 */
#include "RenderFixture.h"

#include "engine/render/ClipNode.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/GradientLayer.h"
#include "engine/render/ShapeNode.h"
#include "engine/render/Sprite.h"

using namespace engine;

namespace {

constexpr Color4 kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kBlack{0, 0, 0};

// An opaque white rectangle in the node's own space, for use as a stencil. The numbers are origin,
// then size: {250, 250, 200, 200} reaches to 450.
ShapeNodePtr rectangle(Rect r) {
    auto shape = ShapeNode::create();
    shape->drawRect(r, {255, 255, 255, 255});
    return shape;
}

}  // namespace

TEST_F(RenderFixture, ColorLayerCoversTheScreenAndGradientRunsAlongItsVector) {
    scene->addChild(ColorLayer::create({0, 0, 255, 255}));
    screen->renderStage();
    EXPECT_TRUE(near(screen->pixelAt(0.5f, 0.5f), kBlue, 0));
    // The centre of the last pixel, so a layer one pixel short of the far corner fails.
    EXPECT_TRUE(near(screen->pixelAt(1135.5f, 639.5f), kBlue, 0));
    scene->removeAllChildren();

    struct Case {
        Vec2 along;
        Vec2 startSide, endSide;
    };
    // The points lie one unit inside a 200 by 100 layer. For {1, 1} the run goes from corner to
    // corner: red at (1, 1), blue at (199, 99).
    const Case cases[] = {
        {{0, -1}, {50, 99}, {50, 1}},  // top to bottom, the default
        {{1, 0}, {1, 50}, {199, 50}},
        {{-1, 0}, {199, 50}, {1, 50}},
        {{1, 1}, {1, 1}, {199, 99}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "along " << c.along.x << ", " << c.along.y);
        auto gradient = GradientLayer::create({255, 0, 0, 255}, {0, 0, 255, 255}, {200, 100}, c.along);
        scene->addChild(gradient);
        screen->renderStage();
        // One unit into a run of 100 the colour has already moved by 1 percent, about 3 of 255
        // steps, so an exact match would fail.
        EXPECT_TRUE(near(screen->pixelAt(c.startSide.x, c.startSide.y), kRed, 12));
        EXPECT_TRUE(near(screen->pixelAt(c.endSide.x, c.endSide.y), kBlue, 12));
        EXPECT_TRUE(near(screen->pixelAt(100, 50), {128, 0, 128}, 12));  // halfway at the centre
        // One gradient at a time, so a case that drew nothing would show the background and not
        // the case before it.
        gradient->removeFromParent();
    }
}

TEST_F(RenderFixture, ShapesFillConcavePolygonsCirclesAndSegments) {
    auto shape = ShapeNode::create();
    // An L: the notch at the top right stays empty.
    shape->drawPolygon({{100, 100}, {200, 100}, {200, 150}, {150, 150}, {150, 200}, {100, 200}}, kRed);
    shape->drawCircle({400, 150}, 50, kGreen);
    shape->drawSegment({600, 100}, {700, 200}, 10, kBlue);
    shape->drawRect({800, 100, 50, 30}, {255, 255, 255, 128});
    scene->addChild(shape);
    screen->renderStage();
    EXPECT_TRUE(near(screen->pixelAt(125, 175), kRed));
    EXPECT_TRUE(near(screen->pixelAt(175, 125), kRed));
    EXPECT_TRUE(near(screen->pixelAt(175, 175), kBlack));
    EXPECT_TRUE(near(screen->pixelAt(400, 150), kGreen));
    // 40 from the centre, within the radius of 50; (440, 190) is about 56.6 away.
    EXPECT_TRUE(near(screen->pixelAt(440, 150), kGreen));
    EXPECT_TRUE(near(screen->pixelAt(440, 190), kBlack));  // inside the box, outside the circle
    EXPECT_TRUE(near(screen->pixelAt(650, 150), kBlue, 40));
    // This point is 15 / sqrt(2), about 10.6, from the segment's centre line, just past a reach of
    // 10 to either side.
    EXPECT_TRUE(near(screen->pixelAt(650, 165), kBlack));
    // White at alpha 128 over black gives 128 in each channel. The rectangle ends at y = 130, so
    // (820, 135) is already outside.
    EXPECT_TRUE(near(screen->pixelAt(820, 110), {128, 128, 128}));
    EXPECT_TRUE(near(screen->pixelAt(820, 135), kBlack));
    Rect bounds = shape->shapeBounds();
    // The bounds join all the shapes: the L starts at 100 and the rectangle ends at 800 + 50.
    EXPECT_FLOAT_EQ(bounds.minX(), 100);
    EXPECT_FLOAT_EQ(bounds.maxX(), 850);
}

TEST_F(RenderFixture, ClipNodeShowsChildrenOnlyInsideItsStencilNestedClipsIntersect) {
    auto outer = ClipNode::create(rectangle({100, 100, 200, 200}));
    outer->addChild(ColorLayer::create({0, 255, 0, 255}));
    // The outer stencil covers 100 to 300 and this one 250 to 450 on both axes, so red may show
    // only from 250 to 300.
    auto inner = ClipNode::create(rectangle({250, 250, 200, 200}));
    inner->addChild(ColorLayer::create({255, 0, 0, 255}));
    outer->addChild(inner);
    scene->addChild(outer);
    auto after = ColorLayer::create({0, 0, 255, 255}, {20, 20});  // drawn after: no clip left over
    after->setPosition(1000, 500);
    scene->addChild(after);
    screen->renderStage();
    EXPECT_TRUE(near(screen->pixelAt(150, 150), kGreen));
    EXPECT_TRUE(near(screen->pixelAt(95, 150), kBlack));
    EXPECT_TRUE(near(screen->pixelAt(305, 150), kBlack));
    EXPECT_TRUE(near(screen->pixelAt(275, 275), kRed));    // both clips
    EXPECT_TRUE(near(screen->pixelAt(325, 325), kBlack));  // inner's only
    EXPECT_TRUE(near(screen->pixelAt(1010, 510), kBlue));

    // The stencil lives in the clip node's space and moves with it.
    outer->setPosition(500, 0);
    // The outer stencil now spans x from 600 to 800: 650 is where 150 was, and 150 is left bare.
    screen->renderStage();
    EXPECT_TRUE(near(screen->pixelAt(650, 150), kGreen));
    EXPECT_TRUE(near(screen->pixelAt(150, 150), kBlack));
}

TEST_F(RenderFixture, InvertedClipDimsEverythingButTheStencilsShape) {
    scene->addChild(ColorLayer::create({255, 0, 0, 255}));
    auto stencil = ShapeNode::create();
    stencil->drawCircle({300, 300}, 60, {255, 255, 255, 255});
    auto clip = ClipNode::create(stencil);
    clip->setInverted(true);
    clip->addChild(ColorLayer::create({0, 0, 0, 200}));
    scene->addChild(clip);
    // Drawn after the inverted clip, to show that later nodes reach the screen unclipped.
    scene->addChild(ColorLayer::create({0, 0, 255, 255}, {10, 10}));
    screen->renderStage();
    // Black at alpha 200 leaves 55 of 255 of the red beneath it.
    Color4 dimmed{55, 0, 0};
    EXPECT_TRUE(near(screen->pixelAt(300, 300), kRed));  // the lit hole
    EXPECT_TRUE(near(screen->pixelAt(345, 300), kRed));  // still inside the circle
    EXPECT_TRUE(near(screen->pixelAt(300, 300 + 75), dimmed));
    // 50 off on both axes is about 70.7 from the centre, outside the radius of 60.
    EXPECT_TRUE(near(screen->pixelAt(350, 350), dimmed));  // inside the box, outside the circle
    EXPECT_TRUE(near(screen->pixelAt(800, 500), dimmed));
    EXPECT_TRUE(near(screen->pixelAt(5, 5), kBlue));

    // Twice, so the offscreen target is reused cleanly.
    stencil->setPosition(400, 0);
    // The clip reads its stencil afresh on each draw: the hole's centre moves to (700, 300) and
    // the old place is dimmed.
    screen->renderStage();
    EXPECT_TRUE(near(screen->pixelAt(700, 300), kRed));
    EXPECT_TRUE(near(screen->pixelAt(300, 300), dimmed));
}

TEST_F(RenderFixture, InvertedClipKeepsTheColourOfATranslucentLayer) {
    scene->addChild(ColorLayer::create({255, 0, 0, 255}));
    auto stencil = ShapeNode::create();
    stencil->drawRect({100, 100, 50, 50}, {255, 255, 255, 255});
    auto clip = ClipNode::create(stencil);
    clip->setInverted(true);
    clip->addChild(ColorLayer::create({0, 0, 255, 128}));
    auto badge = ColorLayer::create({0, 255, 0, 255}, {20, 20});  // drawn second, over the layer
    badge->setPosition(400, 400);
    clip->addChild(badge);
    scene->addChild(clip);
    screen->renderStage();
    EXPECT_TRUE(near(screen->pixelAt(125, 125), kRed));
    // Blue at alpha 128 over red keeps 127 of the red and adds 128 of blue. If the alpha were
    // applied twice on the way through an offscreen picture, the blue would fall to about 64.
    EXPECT_TRUE(near(screen->pixelAt(600, 300), {127, 0, 128}));  // as if drawn straight on the screen
    EXPECT_TRUE(near(screen->pixelAt(410, 410), kGreen));
}

TEST_F(RenderFixture, StageTransitionShowsTheOldSceneShrinkingOverTheNew) {
    scene->addChild(ColorLayer::create({255, 0, 0, 255}));
    auto next = Scene::create();
    next->addChild(ColorLayer::create({0, 255, 0, 255}));
    Engine::stage().replaceSceneWithTransition(next, 1.0f);
    // A frame of no length lets the stage take up the request, so the next 0.5 is half of the one
    // second.
    frame(0);
    frame(0.5f);  // halfway: the old scene fills the middle half
    screen->renderStage();
    // At half size the old scene covers x from 284 to 852 and y from 160 to 480. So 290 is inside,
    // while 270 and y = 150 already show the new scene.
    EXPECT_TRUE(near(screen->pixelAt(568, 320), kRed));
    EXPECT_TRUE(near(screen->pixelAt(290, 320), kRed));
    EXPECT_TRUE(near(screen->pixelAt(270, 320), kGreen));
    EXPECT_TRUE(near(screen->pixelAt(568, 150), kGreen));
}
