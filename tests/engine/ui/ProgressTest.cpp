/*
 * Checks radial timers, bar timers and loading bars by the part of a picture they show. A plain
 * light picture is drawn on black, and single points on either side of the expected edge are read
 * back as lit or dark. The geometry of bar timers is also checked without drawing, through
 * barPart, and an action is run to see the percentage move. The last test uses two-coloured sheet
 * frames, one stored turned and one trimmed, so that showing the wrong part of the picture gives
 * the wrong colour.
 */
#include "UiFixture.h"

#include "engine/render/FrameStore.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureStore.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ProgressTo.h"
#include "engine/ui/RadialProgress.h"

#include <vector>

using namespace engine;

namespace {

constexpr Color4 kFill{250, 250, 250, 255};
constexpr Color4 kBack{0, 0, 0, 255};

struct ProgressTest : UiFixture {
    void SetUp() override {
        UiFixture::SetUp();
        support::writePicture(asset("play_menu/circle2.png"), 100, 100, kFill);
    }
    // Fill and background differ by 250 in each colour channel, far more than the tolerance of 40,
    // so one point cannot pass as both lit and dark.
    bool lit(Vec2 at) { return near(screen->pixelAt(at.x, at.y), kFill, 40); }
    bool dark(Vec2 at) { return near(screen->pixelAt(at.x, at.y), kBack, 40); }
};

}  // namespace

TEST_F(ProgressTest, ARadialTimerSweepsClockwiseFromTwelve) {
    auto timer = RadialProgress::create(Sprite::create("play_menu/circle2.png"));
    timer->setPosition(300, 300);  // the picture covers 250..350 both ways
    scene->addChild(timer);
    // Each point lies on the diagonal of its quarter, 30 points from the centre both ways. Going
    // clockwise the sweep passes them at 12.5, 37.5, 62.5 and 87.5 percent.
    const Vec2 upperRight{330, 330}, lowerRight{330, 270}, lowerLeft{270, 270}, upperLeft{270, 330};
    struct Case {
        float percent;
        bool reverse;
        std::vector<Vec2> shown;
        std::vector<Vec2> hidden;
    };
    // At 60 percent the sweep ends just short of the lower left point at 62.5, so that case leaves
    // the point out of both lists. At 80 it has passed it but not the upper left one at 87.5. In
    // reverse the upper left comes first.
    const std::vector<Case> cases = {
        {0, false, {}, {upperRight, lowerRight, lowerLeft, upperLeft}},
        {25, false, {upperRight}, {lowerRight, lowerLeft, upperLeft}},
        {60, false, {upperRight, lowerRight}, {upperLeft}},
        {80, false, {upperRight, lowerRight, lowerLeft}, {upperLeft}},
        {25, true, {upperLeft}, {upperRight, lowerRight, lowerLeft}},
        {100, false, {upperRight, lowerRight, lowerLeft, upperLeft}, {}},
    };
    for (const auto& c : cases) {
        // One timer serves all the cases, so each sets both the percentage and the direction.
        timer->setPercentage(c.percent);
        timer->setReverseDirection(c.reverse);
        screen->renderStage(kBack);
        for (Vec2 p : c.shown) {
            EXPECT_TRUE(lit(p)) << c.percent << "% at " << p.x << "," << p.y;
        }
        for (Vec2 p : c.hidden) {
            EXPECT_TRUE(dark(p)) << c.percent << "% at " << p.x << "," << p.y;
        }
    }
}

TEST_F(ProgressTest, BarsShowThePartTheirMidpointAndRateGive) {
    auto timer = RadialProgress::create(Sprite::create("play_menu/circle2.png"), ProgressType::Bar);
    struct Case {
        Vec2 midpoint;
        Vec2 rate;
        float percent;
        Rect part;
    };
    // Where the rate is 1 the part shrinks to the percentage and starts at midpoint * (1 -
    // percentage): midpoint 1 at 25 percent gives 1 * 0.75 = 0.75. Where the rate is 0 the full
    // extent is shown and the midpoint has no effect, so the 0.1 in the first case changes
    // nothing.
    const std::vector<Case> cases = {
        {{0, 0.1f}, {1, 0}, 40, {0, 0, 0.4f, 1}},       // from the left, full height
        {{1, 0.5f}, {1, 0}, 25, {0.75f, 0, 0.25f, 1}},  // from the right
        {{0.5f, 0.5f}, {1, 1}, 50, {0.25f, 0.25f, 0.5f, 0.5f}},
        {{0.5f, 0}, {0, 1}, 10, {0, 0, 1, 0.1f}},  // up from the bottom
    };
    for (const auto& c : cases) {
        timer->setMidpoint(c.midpoint);
        timer->setBarChangeRate(c.rate);
        timer->setPercentage(c.percent);
        Rect got = timer->barPart();
        EXPECT_NEAR(got.minX(), c.part.minX(), 1e-4);
        EXPECT_NEAR(got.minY(), c.part.minY(), 1e-4);
        EXPECT_NEAR(got.size.width, c.part.size.width, 1e-4);
        EXPECT_NEAR(got.size.height, c.part.size.height, 1e-4);
    }

    // Drawn: a level bar filling from the left, moved by an action.
    timer->setMidpoint({0, 0.1f});
    timer->setBarChangeRate({1, 0});
    timer->setPercentage(0);
    timer->setAnchorPoint({0, 0.5f});
    timer->setPosition(200, 300);
    scene->addChild(timer);
    timer->runAction(ProgressTo::create(0.2f, 60));
    // Has to run past the 0.2 seconds of the action, since the check below expects its end value.
    frames(30);
    EXPECT_NEAR(timer->percentage(), 60, 1e-3);
    screen->renderStage(kBack);
    // The bar starts at x = 200 and is 100 wide, so 60 percent ends at 260; the samples lie 5
    // points to either side.
    EXPECT_TRUE(lit({255, 300}));
    EXPECT_TRUE(dark({265, 300}));
}

TEST_F(ProgressTest, ALoadingBarFillsFromItsSide) {
    auto bar = ProgressBar::create("play_menu/circle2.png", 30);
    bar->setPosition(400, 300);  // 350..450
    scene->addChild(bar);
    screen->renderStage(kBack);
    // 30 percent of 100 points from 350 puts the edge at 380. From the right, further down, the
    // lit part is 420 to 450.
    EXPECT_TRUE(lit({375, 300}));
    EXPECT_TRUE(dark({385, 300}));
    bar->setDirection(BarDirection::RightToLeft);
    bar->setPercent(130);  // brought inside
    EXPECT_EQ(bar->percent(), 100);
    bar->setPercent(30);
    screen->renderStage(kBack);
    EXPECT_TRUE(dark({375, 300}));
    EXPECT_TRUE(lit({425, 300}));
}

TEST_F(ProgressTest, PartsOfSheetFramesComeFromTheRightPixels) {
    constexpr Color4 kRed{220, 0, 0, 255}, kGreen{0, 220, 0, 255};
    // 40 x 20 as shown: red on the left, green on the right; stored turned a quarter clockwise,
    // the left half is the top of the stored 20 x 40 picture.
    support::writePicture(asset("sheet/turned.png"), 20, 40,
                          [&](int, int y) { return y < 20 ? kRed : kGreen; });
    support::writePicture(asset("sheet/trimmed.png"), 40, 20,
                          [&](int x, int) { return x < 20 ? kRed : kGreen; });
    auto turned = std::make_shared<Frame>();
    turned->texture = TextureStore::shared().load("sheet/turned.png");
    // The size is given as shown, 40 x 20, though the stored picture is 20 x 40; the rotated flag
    // carries the difference.
    turned->pixels = {0, 0, 40, 20};
    turned->rotated = true;
    turned->originalSize = {40, 20};
    FrameStore::shared().add("turned.png", turned);
    // Trimmed: the 40 points of picture sit at 20..60 of a 60-point original.
    auto trimmed = std::make_shared<Frame>();
    trimmed->texture = TextureStore::shared().load("sheet/trimmed.png");
    trimmed->pixels = {0, 0, 40, 20};
    // The offset is measured from the centred place: 40 points centred in 60 leave 10 on each
    // side, and 10 more make the picture start at 20.
    trimmed->offset = {10, 0};
    trimmed->originalSize = {60, 20};
    FrameStore::shared().add("trimmed.png", trimmed);

    struct Case {
        const char* frame;
        float percent;
        BarDirection direction;
        std::vector<std::pair<float, Color4>> samples;  // x from the bar's left edge
    };
    constexpr auto kLeft = BarDirection::LeftToRight;
    constexpr auto kRight = BarDirection::RightToLeft;
    // Percentages refer to the original size, margins included. Trimmed at 50 percent from the
    // left shows 0 to 30 of 60 points, of which 20 to 30 hold picture, so 25 is red and 35 is
    // background. Turned at 40 percent from the right shows 24 to 40, so 22 is background and 28
    // green.
    const std::vector<Case> cases = {
        {"turned.png", 75, kLeft, {{5, kRed}, {15, kRed}, {25, kGreen}, {35, kBack}}},
        {"turned.png", 40, kRight, {{15, kBack}, {22, kBack}, {28, kGreen}, {38, kGreen}}},
        {"trimmed.png", 50, kLeft, {{10, kBack}, {25, kRed}, {35, kBack}}},
        {"trimmed.png", 100, kLeft, {{10, kBack}, {30, kRed}, {50, kGreen}}},
        {"trimmed.png", 50, kRight, {{25, kBack}, {35, kRed}, {50, kGreen}}},
    };
    for (const auto& c : cases) {
        auto bar = ProgressBar::create(c.frame, c.percent, PictureSource::Frame);
        bar->setDirection(c.direction);
        bar->setAnchorPoint({0, 0});
        bar->setPosition(100, 100);
        scene->addChild(bar);
        screen->renderStage(kBack);
        for (auto [x, want] : c.samples) {
            // The bar's lower left corner is at (100, 100) and it is 20 high, so y = 110 runs
            // through its middle.
            EXPECT_TRUE(near(screen->pixelAt(100 + x, 110), want, 40))
                << c.frame << " " << c.percent << "% at " << x;
        }
        bar->removeFromParent();
    }
}
