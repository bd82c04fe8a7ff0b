/*
 * Renders small generated pictures through the stage and compares single pixels of the result with
 * the colours expected there. The usual path is to write a picture into the asset folder, create a
 * sprite from it, add that to the fixture's scene, call renderStage and read back with pixelAt, in
 * that order. Positions and samples are design points with y pointing up, so the same numbers hold
 * at different output sizes.
 */
#include "RenderFixture.h"

#include "engine/render/ColorLayer.h"
#include "engine/render/Sprite.h"

#include <vector>

using namespace engine;

namespace {

constexpr Color4 kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kYellow{255, 255, 0}, kBlack{0, 0, 0};

/// 40 x 40 pixels: red, green across the top; blue, yellow across the bottom.
void writeQuadrants(const std::filesystem::path& file) {
    // Row 0 is the top of the picture while stage y grows upwards, so red is later expected at
    // negative x but positive y.
    support::writePicture(file, 40, 40, [](int x, int y) {
        if (y < 20) {
            return x < 20 ? kRed : kGreen;
        }
        return x < 20 ? kBlue : kYellow;
    });
}

// Members left out of a table entry keep these defaults, which centre the 40 x 40 picture on (100,
// 100), covering 80 to 120 both ways. Designated initialisers follow declaration order, so
// reordering members means reordering the table.
struct Placement {
    const char* name;
    Vec2 anchor{0.5f, 0.5f};
    Vec2 position{100, 100};
    float rotation = 0;
    Vec2 scale{1, 1};
    bool flipX = false;
    bool flipY = false;
    /// Design points relative to (100, 100) and the colour expected there.
    std::vector<std::pair<Vec2, Color4>> samples;
};

// Unturned, the edge is 20 from the centre, so (-25, 0) is black; at half size it is 10, so (-12,
// 0) is black too. At 45 degrees a corner reaches 20 x 1.414, about 28.3, which leaves (0, 30)
// black. Flips come before the turn: flipping across puts green at the top left, and a clockwise
// quarter turn carries it to (10, 10).
const std::vector<Placement> kPlacements = {
    {.name = "plain",
     .samples = {{{-10, 10}, kRed},
                 {{10, 10}, kGreen},
                 {{-10, -10}, kBlue},
                 {{10, -10}, kYellow},
                 {{-25, 0}, kBlack},
                 {{0, 25}, kBlack}}},
    {.name = "anchor bottom left",
     .anchor = {0, 0},
     .position = {80, 80},
     .samples = {{{-10, 10}, kRed}, {{10, -10}, kYellow}, {{-22, -10}, kBlack}}},
    {.name = "quarter turn clockwise",
     .rotation = 90,
     .samples = {{{-10, 10}, kBlue}, {{10, 10}, kRed}, {{10, -10}, kGreen}, {{-10, -10}, kYellow}}},
    {.name = "eighth turn",
     .rotation = 45,
     .samples =
         {{{0, 12}, kRed}, {{12, 0}, kGreen}, {{0, -12}, kYellow}, {{-12, 0}, kBlue}, {{0, 30}, kBlack}}},
    {.name = "half size",
     .scale = {0.5f, 0.5f},
     .samples = {{{-5, 5}, kRed}, {{5, -5}, kYellow}, {{-12, 0}, kBlack}}},
    {.name = "flipped across",
     .flipX = true,
     .samples = {{{-10, 10}, kGreen}, {{10, 10}, kRed}, {{-10, -10}, kYellow}, {{10, -10}, kBlue}}},
    {.name = "flipped up",
     .flipY = true,
     .samples = {{{-10, 10}, kBlue}, {{10, 10}, kYellow}, {{-10, -10}, kRed}, {{10, -10}, kGreen}}},
    {.name = "negative scale across", .scale = {-1, 1}, .samples = {{{-10, 10}, kGreen}, {{10, -10}, kBlue}}},
    {.name = "negative scale both ways",
     .scale = {-1, -1},
     .samples = {{{-10, 10}, kYellow}, {{10, 10}, kBlue}, {{-10, -10}, kGreen}, {{10, -10}, kRed}}},
    // Scale first, then the turn: 80 x 40 stood on end.
    {.name = "stretched and turned",
     .rotation = 90,
     .scale = {2, 1},
     .samples =
         {{{5, 30}, kRed}, {{5, -30}, kGreen}, {{-5, -30}, kYellow}, {{-5, 38}, kBlue}, {{25, 0}, kBlack}}},
    {.name = "flipped and turned",
     .rotation = 90,
     .flipX = true,
     .samples = {{{10, 10}, kGreen}, {{-10, 10}, kYellow}, {{10, -10}, kRed}, {{-10, -10}, kBlue}}},
};

struct SpriteDrawing : RenderFixture, ::testing::WithParamInterface<std::pair<int, int>> {};

}  // namespace

TEST_P(SpriteDrawing, PlacesAnchorTurnScaleAndFlipOnTheOutputPixels) {
    auto [w, h] = GetParam();
    makeScreen(w, h);
    writeQuadrants(asset("quad.png"));
    for (const Placement& p : kPlacements) {
        SCOPED_TRACE(p.name);
        auto sprite = Sprite::create("quad.png");
        sprite->setAnchorPoint(p.anchor);
        sprite->setPosition(p.position);
        sprite->setRotation(p.rotation);
        sprite->setScale(p.scale.x, p.scale.y);
        sprite->setFlippedX(p.flipX);
        sprite->setFlippedY(p.flipY);
        scene->addChild(sprite);
        screen->renderStage();
        for (auto [offset, want] : p.samples) {
            // The tolerance of 40 leaves room for filtering where picture and output pixels do not
            // line up, yet any two of the colours differ by 255 in some channel.
            EXPECT_TRUE(near(screen->pixelAt(100 + offset.x, 100 + offset.y), want, 40))
                << "at " << offset.x << ", " << offset.y;
        }
        // Left in place, this sprite would show behind the next one, and samples expected to be
        // black, such as (-12, 0) at half size, would fail.
        sprite->removeFromParent();
    }
    EXPECT_TRUE(problems::take().empty());
}

// One pixel per design point, two per point, and a size of another shape with a fractional scale:
// 1000 / 700 is about 1.43 against 1.775.
INSTANTIATE_TEST_SUITE_P(OutputSizes, SpriteDrawing,
                         ::testing::Values(std::pair{1136, 640}, std::pair{2272, 1280},
                                           std::pair{1000, 700}));

TEST_F(RenderFixture, DesignPointsFillTheOutputExactly) {
    makeScreen(2272, 1280);
    auto corner = ColorLayer::create({255, 0, 0, 255}, {1, 1});
    auto farCorner = ColorLayer::create({0, 255, 0, 255}, {1, 1});
    farCorner->setPosition(1135, 639);
    scene->addChild(corner);
    scene->addChild(farCorner);
    screen->renderStage();
    // Each design point is a 2 x 2 block; the origin is the bottom-left corner.
    EXPECT_TRUE(near(screen->pixelAt(0.25f, 0.25f), kRed, 0));
    // At two pixels per point 0.25 falls in output pixel 0 and 0.75 in pixel 1, while 1.25 falls
    // in pixel 2, the first beyond the layer. A tolerance of 0 permits no blended edge.
    EXPECT_TRUE(near(screen->pixelAt(0.75f, 0.75f), kRed, 0));
    EXPECT_TRUE(near(screen->pixelAt(1.25f, 0.5f), kBlack, 0));
    EXPECT_TRUE(near(screen->pixelAt(1135.5f, 639.5f), kGreen, 0));
    EXPECT_TRUE(near(screen->pixelAt(1134.5f, 639.5f), kBlack, 0));
}

TEST_F(RenderFixture, TintAndOpacityCascadeOnlyWhenAsked) {
    // White, so the drawn colour is the tint itself.
    support::writePicture(asset("white.png"), 20, 20, Color4{255, 255, 255, 255});
    struct Case {
        const char* name;
        std::uint8_t parentOpacity;
        Color3 parentColor;
        bool cascadeOpacity, cascadeColor;
        Color3 tint;
        std::uint8_t opacity;
        Color4 want;
    };
    // Factors are shares of 255 and multiply: opacity 128 under 128 gives 128 x 128 / 255, about
    // 64. The background is black, so a lower opacity shows as a darker colour.
    const Case cases[] = {
        {"own tint", 255, {255, 255, 255}, false, false, {255, 0, 0}, 255, {255, 0, 0}},
        {"own opacity", 255, {255, 255, 255}, false, false, {255, 255, 255}, 128, {128, 128, 128}},
        {"parent opacity not cascaded", 64, {255, 255, 255}, false, false, {0, 255, 0}, 255, {0, 255, 0}},
        {"parent opacity cascaded", 128, {255, 255, 255}, true, false, {0, 255, 0}, 255, {0, 128, 0}},
        {"opacities multiply", 128, {255, 255, 255}, true, false, {255, 255, 255}, 128, {64, 64, 64}},
        {"parent colour cascaded", 255, {0, 255, 255}, false, true, {255, 128, 255}, 255, {0, 128, 255}},
        {"parent colour not cascaded", 255, {0, 0, 0}, false, false, {255, 255, 0}, 255, {255, 255, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto parent = Node::create();
        parent->setOpacity(c.parentOpacity);
        parent->setColor(c.parentColor);
        parent->setCascadeOpacity(c.cascadeOpacity);
        parent->setCascadeColor(c.cascadeColor);
        auto sprite = Sprite::create("white.png");
        sprite->setPosition(50, 50);
        sprite->setColor(c.tint);
        sprite->setOpacity(c.opacity);
        parent->addChild(sprite);
        scene->addChild(parent);
        screen->renderStage();
        EXPECT_TRUE(near(screen->pixelAt(50, 50), c.want, 3));
        // A half-opaque sprite would otherwise blend with the one left from the case before.
        parent->removeFromParent();
    }
}

TEST_F(RenderFixture, ChildrenDrawByZWithNegativeZBehindTheParent) {
    for (auto [name, color] : {std::pair{"red.png", kRed}, std::pair{"green.png", kGreen},
                               std::pair{"blue.png", kBlue}, std::pair{"yellow.png", kYellow}}) {
        support::writePicture(asset(name), 40, 40, color);
    }
    auto parent = Sprite::create("red.png");
    parent->setPosition(200, 200);
    auto behind = Sprite::create("green.png");  // sticks out to the left, behind the parent
    // Child positions count from the parent's bottom-left corner, here (180, 180), so this picture
    // spans x 160 to 200 on the stage. The blue one spans 200 to 240 and the yellow one 220 to
    // 260, over a parent from 180 to 220.
    behind->setPosition(0, 20);
    auto above = Sprite::create("blue.png");  // over the parent's right half
    above->setPosition(40, 20);
    auto aboveLater = Sprite::create("yellow.png");  // same z, added later: over the blue one
    aboveLater->setPosition(60, 20);
    // Added before the child with z -1, so the result cannot come from the order of adding alone.
    parent->addChild(above, 1);
    parent->addChild(behind, -1);
    parent->addChild(aboveLater, 1);
    scene->addChild(parent);
    screen->renderStage();
    EXPECT_TRUE(near(screen->pixelAt(175, 200), kGreen));   // only the one behind reaches here
    EXPECT_TRUE(near(screen->pixelAt(185, 200), kRed));     // the parent covers the one behind
    EXPECT_TRUE(near(screen->pixelAt(205, 200), kBlue));    // above the parent
    EXPECT_TRUE(near(screen->pixelAt(225, 200), kYellow));  // later sibling over earlier
    EXPECT_TRUE(near(screen->pixelAt(245, 200), kYellow));
}

TEST_F(RenderFixture, SpritesFarOutsideAreSkippedButOnesReachingInAreDrawn) {
    support::writePicture(asset("long.png"), 400, 10, kGreen);
    auto reaching = Sprite::create("long.png");
    reaching->setAnchorPoint({0, 0});
    reaching->setPosition(-390, 100);  // only its last ten points are on screen
    auto turnedIn = Sprite::create("long.png");
    turnedIn->setAnchorPoint({0, 0});
    turnedIn->setPosition(500, 700);  // starts above the screen, turned to hang down into it
    // Turned clockwise about its bottom-left corner, the picture runs down from y 700 to 300 and
    // spans x 500 to 510. Unturned it would lie wholly above the 640-point screen, so a visibility
    // check has to include the turn.
    turnedIn->setRotation(90);
    scene->addChild(reaching);
    scene->addChild(turnedIn);
    screen->renderStage();
    EXPECT_TRUE(near(screen->pixelAt(5, 105), kGreen));
    EXPECT_TRUE(near(screen->pixelAt(505, 400), kGreen));
    EXPECT_TRUE(near(screen->pixelAt(15, 105), kBlack));
}

TEST_F(RenderFixture, APictureDrawnScaledFrameAfterFrameLooksTheSameWithItsTintOfTheMoment) {
    writeQuadrants(asset("quad.png"));
    auto sprite = Sprite::create("quad.png");
    sprite->setPosition(300, 300);
    sprite->setScale(6);  // 240 x 240 points: a large scaled draw, kept once drawn again
    scene->addChild(sprite);
    for (int frame = 0; frame < 4; ++frame) {
        SCOPED_TRACE(frame);
        // Three frames at full opacity come first; if a kept scaled copy had the tint baked in,
        // the fourth would still be bright.
        const bool dimmed = frame == 3;
        sprite->setOpacity(dimmed ? 128 : 255);
        screen->renderStage();
        EXPECT_TRUE(near(screen->pixelAt(240, 360), dimmed ? Color4{128, 0, 0} : kRed, 12));
        EXPECT_TRUE(near(screen->pixelAt(360, 240), dimmed ? Color4{128, 128, 0} : kYellow, 12));
        EXPECT_TRUE(near(screen->pixelAt(430, 300), kBlack, 0));
    }
}

TEST_F(RenderFixture, APictureScaledPastTheEdgesShowsEveryPartInViewAndOpaqueOnesStillTurnCleanly) {
    writeQuadrants(asset("quad.png"));
    auto huge = Sprite::create("quad.png");
    huge->setPosition(568, 320);
    huge->setScale(40);  // 1600 x 1600 points around the middle of the screen
    scene->addChild(huge);
    screen->renderStage();
    struct Sample {
        Vec2 at;
        Color4 want;
    };
    // The corners of the view, then points 60 from the centre on both axes. One picture pixel is
    // 40 points wide here, so 60 keeps clear of blending along the seams.
    for (const Sample s :
         {Sample{{0.2f, 639.8f}, kRed}, Sample{{1135.8f, 639.8f}, kGreen}, Sample{{0.2f, 0.2f}, kBlue},
          Sample{{1135.8f, 0.2f}, kYellow}, Sample{{508, 380}, kRed}, Sample{{628, 380}, kGreen},
          Sample{{508, 260}, kBlue}, Sample{{628, 260}, kYellow}}) {
        EXPECT_TRUE(near(screen->pixelAt(s.at.x, s.at.y), s.want, 12)) << s.at.x << "," << s.at.y;
    }
    huge->removeFromParent();

    // Opaque, and turned: the corners of its box are not painted over.
    support::writePicture(asset("solid.png"), 100, 100, kGreen);
    scene->addChild(ColorLayer::create({255, 0, 0, 255}));
    auto turned = Sprite::create("solid.png");
    turned->setPosition(300, 300);
    turned->setRotation(45);
    scene->addChild(turned);
    screen->renderStage();
    screen->renderStage();
    EXPECT_TRUE(near(screen->pixelAt(300, 300), kGreen));
    // The point is 45 left and 45 down from the centre. The turned square ends where those add up
    // to about 70.7, so 90 is outside it, though still inside its bounding box.
    EXPECT_TRUE(near(screen->pixelAt(255, 255), kRed));
    EXPECT_TRUE(turned->frame()->texture->isOpaque());
}
