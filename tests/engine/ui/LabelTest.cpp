/*
 * Checks text labels on three levels: where the characters sit, which points of the stage they
 * darken, and how often text is rasterised. blackLabel places a label with its lower left corner
 * at (100, 300), draw renders the stage on white, and inkIn counts dark points in a rectangle of
 * that drawing. Since inkIn reads what was drawn last, draw must come after a change and before
 * the count. Letter positions, line counts and font sizes are asked for without drawing first.
 */
#include "UiFixture.h"

#include "engine/base/WorkCounts.h"
#include "engine/ui/Label.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr Color4 kPaper{255, 255, 255, 255};

struct LabelTest : UiFixture {
    /// Dark pixels in a rectangle of design points, after drawing the stage on white.
    int inkIn(Rect r) {
        int count = 0;
        // Samples the middle of each one-point cell: from minX 100 the first sample is at 100.5.
        // The step is a design point, not a pixel, so the count is in points.
        for (float y = r.minY() + 0.5f; y < r.maxY(); y += 1) {
            for (float x = r.minX() + 0.5f; x < r.maxX(); x += 1) {
                Color4 c = screen->pixelAt(x, y);
                // Dark means a channel sum below 384: a grey of 127 gives 381 and counts, a grey
                // of 128 gives 384 and does not.
                count += (c.r + c.g + c.b) < 3 * 128 ? 1 : 0;
            }
        }
        return count;
    }

    LabelPtr blackLabel(std::string_view text, float size, Size box = {}) {
        auto label = Label::create(text, kFont, size, box);
        label->setTextColor({0, 0, 0, 255});
        // With the anchor at the corner, a label point p lies on the stage at (100 + p.x, 300 +
        // p.y). The rectangles given to inkIn rely on this.
        label->setAnchorPoint({0, 0});
        label->setPosition(100, 300);
        scene->addChild(label);
        return label;
    }

    void draw() { screen->renderStage(kPaper); }
};

}  // namespace

TEST_F(LabelTest, LettersAreCharactersPlacedAlongTheirLines) {
    auto label = blackLabel(
        "Zo\xC3\xAB \xC3\xA7"
        "a\nsecond",
        30);
    EXPECT_EQ(label->letterCount(), 13u);  // "Zoë ça", the line break and "second"
    EXPECT_EQ(label->lineCount(), 2u);
    Size size = label->contentSize();
    // Compares neighbours among the six characters of the first line, pairs 0-1 to 4-5. Index 6 is
    // the line break and index 7 the "s" of "second".
    for (std::size_t i = 0; i + 1 < 6; ++i) {
        Vec2 p = label->letterPosition(i);
        Vec2 next = label->letterPosition(i + 1);
        EXPECT_LT(p.x, next.x) << i;
        EXPECT_EQ(p.y, next.y) << i;
        EXPECT_GT(p.x, 0);
        EXPECT_LT(p.x, size.width);
    }
    EXPECT_LT(label->letterPosition(7).y, label->letterPosition(0).y);  // the second line is lower
    EXPECT_LT(label->letterPosition(7).x, label->letterPosition(2).x);  // and starts at the left again
    // The valid indexes are 0 to 12, so 13 is one past the end and gives null.
    EXPECT_EQ(label->letter(13), nullptr);
    EXPECT_EQ(label->describeText(),
              "Zo\xC3\xAB \xC3\xA7"
              "a\nsecond");
}

TEST_F(LabelTest, WrapsInsideItsBoxAndDrawsNothingOutside) {
    // The box fixes the width at 220; its height of 0 leaves the label to grow with its lines, so
    // the tests read the height back from contentSize.
    auto label = blackLabel("Players of a room exchange short messages with pictures", 28, {220, 0});
    EXPECT_GT(label->lineCount(), 2u);
    EXPECT_EQ(label->contentSize().width, 220);
    for (std::size_t i = 0; i < label->letterCount(); ++i) {
        EXPECT_LE(label->letterPosition(i).x, 220) << i;
    }
    draw();
    Size s = label->contentSize();
    EXPECT_GT(inkIn({100, 300, s.width, s.height}), 200);
    EXPECT_EQ(inkIn({100 + s.width + 2, 290, 200, s.height + 20}), 0);  // right of the box
    EXPECT_EQ(inkIn({100, 300 - 30, s.width, 28}), 0);                  // below it
}

TEST_F(LabelTest, ShrinksToFitItsBox) {
    auto big = blackLabel("24,500,000", 35, {117, 40});
    EXPECT_EQ(big->shownFontSize(), 35);  // spills over: nothing asked it to fit
    // The next label stands in the same place, so the ink of this one would spoil the counts
    // below.
    big->removeFromParent();

    auto fitted = blackLabel("24,500,000", 35, {117, 40});
    fitted->setOverflow(TextOverflow::Shrink);
    fitted->setAlignment(TextAlign::Center);
    EXPECT_LT(fitted->shownFontSize(), 35);
    EXPECT_GT(fitted->shownFontSize(), 10);
    EXPECT_EQ(fitted->lineCount(), 1u);
    draw();
    EXPECT_GT(inkIn({100, 300, 117, 40}), 100);
    // Centred text that is too wide would spill on both sides, so a strip to the right and one to
    // the left are checked.
    EXPECT_EQ(inkIn({100 + 117 + 1, 295, 60, 50}), 0);
    EXPECT_EQ(inkIn({40, 295, 59, 50}), 0);

    auto fits = blackLabel("99", 35, {117, 50});
    fits->setOverflow(TextOverflow::Shrink);
    EXPECT_EQ(fits->shownFontSize(), 35);  // text that fits keeps its size
}

TEST_F(LabelTest, FontPathsStayInsideTheAssetFolderAndAMissingFontFallsBack) {
    const std::vector<std::string> paths = {kFont, "fonts/missing.ttf", "../../../../etc/passwd",
                                            "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
    for (const auto& path : paths) {
        // Empties the list of reported problems, so that the check below sees just what this path
        // caused.
        problems::take();
        auto label = Label::create("Hello", path, 30);
        label->setTextColor({0, 0, 0, 255});
        label->setAnchorPoint({0, 0});
        label->setPosition(100, 300);
        scene->addChild(label);
        draw();
        EXPECT_GT(inkIn({100, 300, label->contentSize().width, label->contentSize().height}), 50) << path;
        // The real font must report nothing and each of the other three paths something, while the
        // line above asks for readable text in every case.
        EXPECT_EQ(problems::take().empty(), path == kFont) << path;
        label->removeFromParent();
    }
}

TEST_F(LabelTest, ALetterMovedAwayTakesItsInkAlong) {
    auto label = blackLabel("W-----W", 40);
    // Letters 0 and 6 are the two W and 1 to 5 the dashes, so 3 is the middle dash. Its position
    // is read before the letters are moved.
    Vec2 dash = label->letterPosition(3);
    draw();
    // A rectangle of 8 x 12 points centred on the middle dash, shifted by the label's place on the
    // stage.
    Rect around{100 + dash.x - 4, 300 + dash.y - 6, 8, 12};
    ASSERT_GT(inkIn(around), 0);
    int before = inkIn({100, 300, label->contentSize().width, label->contentSize().height});
    for (std::size_t i = 1; i <= 5; ++i) {
        Node* letter = label->letter(i);
        ASSERT_NE(letter, nullptr);
        letter->setOpacity(0);
        letter->setPositionX(-1000);
    }
    draw();
    EXPECT_EQ(inkIn(around), 0);
    int after = inkIn({100, 300, label->contentSize().width, label->contentSize().height});
    EXPECT_GT(after, before / 2);                  // both W are still there
    EXPECT_TRUE(label->lookupChildren().empty());  // letters are not looked up by tag
}

TEST_F(LabelTest, LayoutInPointsDoesNotDependOnTheWindowsResolution) {
    auto label = blackLabel("Game will start in : 12", 30, {300, 0});
    Size small = label->contentSize();
    float smallX = label->letterPosition(10).x;
    // The measurements were copied out above; the old scene is let go before a new screen takes
    // the place of the one it was drawn on.
    scene.reset();
    makeScreen(2272, 1280);  // two pixels a point
    auto sharp = Label::create("Game will start in : 12", kFont, 30, {300, 0});
    EXPECT_NEAR(sharp->contentSize().height, small.height, 2);
    EXPECT_NEAR(sharp->letterPosition(10).x, smallX, 3);
}

TEST_F(LabelTest, RasterisesAgainOnlyWhatChangedAndCountsARasterOfTheSameLookApart) {
    struct Case {
        const char* what;
        std::function<void(Label&)> change;
        std::uint64_t rasters;
        std::uint64_t unchanged;
    };
    // The two numbers are the expected growth of textRasters and of unchangedTextRasters. A text
    // set to "0" and back to "1200" before drawing costs one raster, not two, and that one also
    // counts as unchanged because the look is the same as before.
    const Case cases[] = {
        {"the same text", [](Label& l) { l.setString("1200"); }, 0, 0},
        {"the same outline and shadow",
         [](Label& l) {
             l.enableOutline({40, 20, 90, 255}, 2);
             l.enableShadow({0, 0, 0, 128}, {2, -2}, 1);
         },
         0, 0},
        {"a new text", [](Label& l) { l.setString("1270"); }, 1, 0},
        {"a new colour",
         [](Label& l) {
             l.setTextColor({200, 0, 0, 255});
         },
         1, 0},
        {"a thicker outline",
         [](Label& l) {
             l.enableOutline({40, 20, 90, 255}, 3);
         },
         1, 0},
        {"a text changed and put back",
         [](Label& l) {
             l.setString("0");
             l.setString("1200");
         },
         1, 1},
        {"a size changed and put back",
         [](Label& l) {
             l.setFontSize(31);
             l.setFontSize(30);
         },
         1, 1},
    };
    auto& counts = WorkCounts::shared();
    for (const Case& c : cases) {
        auto label = blackLabel("1200", 30);
        label->enableOutline({40, 20, 90, 255}, 2);
        label->enableShadow({0, 0, 0, 128}, {2, -2}, 1);
        // Draws once before the counters are read, so the label's first raster is not charged to
        // the change.
        draw();
        // The counters are shared and keep growing from case to case, so differences are compared,
        // not totals.
        const std::uint64_t rasters = counts.textRasters;
        const std::uint64_t unchanged = counts.unchangedTextRasters;
        c.change(*label);
        draw();
        // The second draw has nothing new to show and must not add a raster.
        draw();
        EXPECT_EQ(counts.textRasters - rasters, c.rasters) << c.what;
        EXPECT_EQ(counts.unchangedTextRasters - unchanged, c.unchanged) << c.what;
        label->removeFromParent();
    }
}
