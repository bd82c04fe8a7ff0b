// One reel of the slot machine: how it rolls onto where it comes to rest, and how it stops early.

#include "game/rules/Seeded.h"
#include "game/slots/Reel.h"
#include "game/slots/rules/ReelStops.h"
#include "game/support/DrawingFixture.h"

#include "engine/render/FrameStore.h"

#include <algorithm>
#include <numeric>

namespace {

using game::slots::ReelStrip;

constexpr float kFrame = 1.0f / 60;

// Sets up a reel with one sprite for each symbol, tagged 0 to 10 from the bottom and 139 apart.
// The rows at rest are therefore at 55, 194 and 333, and the other sprites wait above the window.
class ReelTest : public DrawingFixture {
  protected:
    std::shared_ptr<Reel> reel;

    void SetUp() override {
        DrawingFixture::SetUp();
        std::vector<std::string> names;
        for (int s = 0; s < game::slots::kSymbolCount; ++s) {
            // The names pair the folder later given to build with a symbol's number, so symbol 4
            // is found as City/4.png.
            names.push_back("City/" + std::to_string(s) + ".png");
        }
        sheetWithFrames("city", names);
        engine::FrameStore::shared().addSheet("city.plist");
        reel = engine::make<Reel>();
        reel->setContentSize({166, 417});
        for (int i = 0; i < game::slots::kSymbolCount; ++i) {
            auto sprite = engine::Sprite::create();
            sprite->setPosition(83, 55 + 139.0f * static_cast<float>(i));
            reel->addChild(sprite, 0, i);
        }
        auto screen = engine::Layer::create();
        screen->addChild(reel);
        stage.replaceScene(engine::Scene::with(screen));
        // A tick of no length lets the new scene take over without moving any time on.
        stage.tick(0);
    }

    static ReelStrip inOrder() {
        ReelStrip strip;
        std::iota(strip.begin(), strip.end(), 0);
        return strip;
    }

    /// The symbols of the rows in view, bottom first, as the sprites stand.
    std::array<int, 3> shown() const {
        std::array<int, 3> rows{};
        for (int row = 0; row < 3; ++row) {
            // This works only while a sprite's name is its symbol's number as text, since stoi
            // throws on anything else.
            rows[static_cast<std::size_t>(row)] = std::stoi(reel->spriteAt(row).name());
        }
        return rows;
    }
};

TEST_F(ReelTest, ItsWindowShowsTheThreeRowsAtRestWithRoomAboveAsBelow) {
    reel->build("City", inOrder());
    const std::optional<engine::Rect> window = reel->stencilBounds(reel->nodeToWorld());
    ASSERT_TRUE(window);
    EXPECT_FLOAT_EQ(window->size.height, 417);
    const float middle = reel->convertToWorldSpace(reel->spriteAt(1).position()).y;
    EXPECT_FLOAT_EQ(window->origin.y + window->size.height / 2, middle)
        << "the window stands round the middle row";
    // The window is three rows high, 3 * 139 = 417. Centred on 194 it begins at -14.5, which is
    // just where the bottom row's cell begins: 55 - 69.5.
    EXPECT_LE(window->origin.y, reel->convertToWorldSpace(reel->spriteAt(0).position()).y - 139.0f / 2)
        << "the bottom row is wholly in view";
}

TEST_F(ReelTest, ARollingReelComesToRestOnItsLandingWithoutAJump) {
    struct Case {
        int steps;
        std::uint64_t seed;
    };
    // The step counts run from the shortest to the longest that a drawn spin can ask for.
    for (const Case c : {Case{7, 1}, Case{10, 2}, Case{28, 3}, Case{53, 4}}) {
        reel->build("City", inOrder());
        engine::Random random = seeded(c.seed);
        const ReelStrip landing = game::slots::shuffledStrip(random);
        int stops = 0;
        reel->spin(c.steps, landing, [&stops](Reel&) { ++stops; });
        std::array<int, 3> before = shown();
        int steps = 0;
        // The limit of 400 frames, between six and seven seconds, makes a reel that never stops
        // fail below instead of hanging the test.
        for (int frame = 0; frame < 400 && reel->isTurning(); ++frame) {
            stage.tick(kFrame);
            const std::array<int, 3> now = shown();
            // A strip holds each symbol once, so every step changes the rows shown and none goes
            // uncounted. Two steps within one frame would break the comparisons below. The symbol
            // entering on top isn't compared here; the landing checked at the end covers it.
            if (now != before) {
                // One step: the bottom row goes, the two above it move down, one rolls in on top.
                EXPECT_EQ(now[0], before[1]) << c.steps << " at step " << steps;
                EXPECT_EQ(now[1], before[2]) << c.steps << " at step " << steps;
                ++steps;
                before = now;
            }
        }
        EXPECT_FALSE(reel->isTurning());
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(reel->strip(), landing) << "it rests where its rules said it would";
        EXPECT_EQ(stops, 1);
        // The reel no longer counts as turning before its sprites are quite at rest, so they get
        // half a second to settle before the row is measured.
        stage.tick(0.5f);
        EXPECT_FLOAT_EQ(reel->spriteAt(0).position().y, 55) << "it settles in its rows";
    }
}

TEST_F(ReelTest, AReelStoppedEarlyRestsAfterTheStepUnderWayShowingWhatItHas) {
    // Zero frames is the edge case: the reel is stopped before it has moved at all and still
    // finishes one step.
    for (int framesBeforeStop : {0, 1, 5, 20}) {
        reel->build("City", inOrder());
        int stops = 0;
        engine::Random random = seeded(9);
        reel->spin(50, game::slots::shuffledStrip(random), [&stops](Reel&) { ++stops; });
        for (int i = 0; i < framesBeforeStop; ++i) {
            stage.tick(kFrame);
        }
        // The strip has to be read before the stop, because the reel takes one more step after it.
        const ReelStrip turned = reel->strip();
        reel->stopEarly();
        reel->stopEarly();
        for (int i = 0; i < 4; ++i) {
            stage.tick(kFrame);
        }
        EXPECT_FALSE(reel->isTurning()) << framesBeforeStop;
        EXPECT_EQ(stops, 1) << "stopped once, however often pressed";
        // Exactly one turn is expected, with the bottom symbol going round to the top. Stopped
        // before the first frame, a reel in order 0 to 10 ends as 1 to 10 and then 0. The landing
        // given to spin is not jumped to.
        ReelStrip expected = turned;
        game::slots::turnReel(expected);
        EXPECT_EQ(reel->strip(), expected) << "no second look: the step under way ends and the reel rests";
    }
}

}  // namespace
