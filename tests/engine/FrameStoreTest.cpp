/*
 * Writes small sheets and pictures to disk, loads them through the shared frame store and checks
 * the result by sizes, reported problems and drawn pixels. The sheet text is put together by
 * frameEntry and sheet, and its frames match the coloured areas painted by writeSheetPicture, so
 * the two must be changed together.
 */
#include "RenderFixture.h"

#include "engine/render/FrameStore.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureStore.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr Color4 kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kBlack{0, 0, 0};

std::string frameEntry(const char* name, const char* rect, const char* offset, bool rotated,
                       const char* source) {
    return fmt::format(
        "<key>{}</key><dict><key>frame</key><string>{}</string><key>offset</key><string>{}</string>"
        "<key>rotated</key><{}/><key>sourceSize</key><string>{}</string></dict>",
        name, rect, offset, rotated ? "true" : "false", source);
}

std::string sheet(const std::string& frames, const std::string& metadata) {
    return "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>" + frames +
           "</dict><key>metadata</key><dict>" + metadata + "</dict></dict></plist>";
}

/// 48 x 16 pixels:
///   x 0..16   "whole": blue
///   x 16..32  "turned" (8 x 16 as shown, red above green), stored turned clockwise: green left, red right
///   x 32..40, y 0..8  "trimmed": blue, the top-right quarter of a 16 x 16 picture
void writeSheetPicture(const std::filesystem::path& file) {
    support::writePicture(file, 48, 16, [](int x, int y) {
        if (x < 16) {
            return kBlue;
        }
        if (x < 32) {
            // Turning clockwise takes the top of the shown picture to the right, so red, shown on
            // top, is stored at x 24..32 and green at 16..24. The rows below 8 stay transparent.
            return y < 8 ? (x < 24 ? kGreen : kRed) : Color4{0, 0, 0, 0};
        }
        return x < 40 && y < 8 ? kBlue : Color4{0, 0, 0, 0};
    });
}

// The turned frame gives its size as shown, 8 x 16, though it takes up 16 x 8 in the sheet. The
// trimmed frame's offset {4,4} moves the centre of its 8 x 8 piece right and up from the centre of
// the 16 x 16 source, which puts it in the top-right quarter.
const std::string kFrames = frameEntry("whole.png", "{{0,0},{16,16}}", "{0,0}", false, "{16,16}") +
                            frameEntry("turned.png", "{{16,0},{8,16}}", "{0,0}", true, "{8,16}") +
                            frameEntry("trimmed.png", "{{32,0},{8,8}}", "{4,4}", false, "{16,16}");

struct FrameStoreTest : RenderFixture {
    FrameStore& frames = FrameStore::shared();

    void SetUp() override {
        RenderFixture::SetUp();
        // The sheet below names no picture, so the store uses the .png with the sheet's own name.
        writeSheetPicture(asset("ui/parts.png"));
        support::writeText(asset("ui/parts.plist"), sheet(kFrames, ""));
    }

    SpritePtr place(const char* frameName, Vec2 at) {
        auto sprite = Sprite::createWithFrame(frameName);
        sprite->setPosition(at);
        scene->addChild(sprite);
        return sprite;
    }
};

}  // namespace

TEST_F(FrameStoreTest, SheetFramesDrawUpRightWhenTurnedAndInPlaceWhenTrimmed) {
    frames.addSheet("ui/parts.plist");
    ASSERT_TRUE(frames.hasSheet("ui/parts.plist"));
    auto whole = place("whole.png", {100, 100});
    auto turned = place("turned.png", {200, 100});
    auto trimmed = place("trimmed.png", {300, 100});
    EXPECT_EQ(whole->contentSize(), (Size{16, 16}));
    EXPECT_EQ(turned->contentSize(), (Size{8, 16}));
    EXPECT_EQ(trimmed->contentSize(), (Size{16, 16}));
    EXPECT_EQ(turned->describePicture(), "turned.png");
    screen->renderStage();
    EXPECT_TRUE(near(screen->pixelAt(100, 100), kBlue));
    // Positions are the sprite's centre and y points up, so the turned frame covers x 196..204 and
    // y 92..108, with red in the half above 100.
    EXPECT_TRUE(near(screen->pixelAt(200, 104), kRed));
    EXPECT_TRUE(near(screen->pixelAt(200, 96), kGreen));
    EXPECT_TRUE(near(screen->pixelAt(205, 100), kBlack));  // 8 points wide, not 16
    // The full 16 x 16 source is centred on (300, 100), so the blue quarter covers 300..308 both
    // across and, from 100, up. The point at (296, 96) lies in the trimmed-away part and shows the
    // background.
    EXPECT_TRUE(near(screen->pixelAt(304, 104), kBlue));
    EXPECT_TRUE(near(screen->pixelAt(296, 96), kBlack));
    EXPECT_TRUE(problems::take().empty());
}

TEST_F(FrameStoreTest, SheetDensityAndNamedPictureComeFromTheMetadata) {
    writeSheetPicture(asset("ui/hd/art.png"));
    support::writeText(asset("ui/hd/sheet.plist"), sheet(kFrames,
                                                         "<key>textureFileName</key><string>art.png</string>"
                                                         "<key>density</key><real>2.0</real>"));
    // The picture's name is taken relative to the sheet's folder, and a density of 2 halves sizes
    // in points: 16 pixels become 8.
    frames.addSheet("ui/hd/sheet.plist");
    FramePtr whole = frames.frame("whole.png");
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->texture->path(), "ui/hd/art.png");
    EXPECT_EQ(whole->originalSize, (Size{8, 8}));
    auto trimmed = place("trimmed.png", {300, 100});
    EXPECT_EQ(trimmed->contentSize(), (Size{8, 8}));
    screen->renderStage();
    // At half size the source covers x 296..304 and y 96..104, so blue fills only the part right
    // of 300 and above 100. The last point, at x 305, is past the edge.
    EXPECT_TRUE(near(screen->pixelAt(302, 102), kBlue));  // the trimmed quarter, at half the points
    EXPECT_TRUE(near(screen->pixelAt(298, 98), kBlack));
    EXPECT_TRUE(near(screen->pixelAt(305, 102), kBlack));
}

TEST_F(FrameStoreTest, FileAndFrameNamesAreSeparateAndMissingFramesAreReported) {
    // A file and a frame now share one name; the different sizes, 10 and 16, show which one a
    // sprite got.
    support::writePicture(asset("whole.png"), 10, 10, kRed);
    frames.addSheet("ui/parts.plist");
    EXPECT_EQ(Sprite::create("whole.png")->contentSize(), (Size{10, 10}));
    EXPECT_EQ(Sprite::createWithFrame("whole.png")->contentSize(), (Size{16, 16}));
    EXPECT_TRUE(problems::take().empty());

    // A missing frame still gives a usable sprite, without a picture but with the name it asked
    // for.
    auto missing = Sprite::createWithFrame("nope.png");
    EXPECT_EQ(missing->frame(), nullptr);
    EXPECT_EQ(missing->describePicture(), "nope.png");
    EXPECT_EQ(frames.find("also-nope.png"), nullptr);  // find reports nothing
    scene->addChild(missing);
    screen->renderStage();
    // The exact list shows that drawing the empty sprite adds no second report, and that find
    // added none.
    EXPECT_EQ(problems::take(), std::vector<std::string>{"frame nope.png"});
}

TEST_F(FrameStoreTest, BrokenSheetsAndFramesOutsideThePictureAreLeftOut) {
    support::writeText(asset("ui/broken.plist"), "<plist><dict><key>frames</key>");
    frames.addSheet("ui/broken.plist");
    EXPECT_FALSE(frames.hasSheet("ui/broken.plist"));
    frames.addSheet("ui/absent.plist");
    // Only the absent file is in the list; the broken sheet is left out without an entry there.
    EXPECT_EQ(problems::take(), std::vector<std::string>{"file ui/absent.plist"});

    // The first frame would reach x 56 in a picture 48 wide, and the second has a width that is
    // not a number. Neither may cost the sheet its good frame.
    support::writeText(asset("ui/bad.plist"),
                       sheet(frameEntry("outside.png", "{{40,0},{16,16}}", "{0,0}", false, "{16,16}") +
                                 frameEntry("garbled.png", "{{0,0},{x,16}}", "{0,0}", false, "{16,16}") +
                                 frameEntry("fine.png", "{{0,0},{4,4}}", "{0,0}", false, "{4,4}"),
                             "<key>textureFileName</key><string>parts.png</string>"));
    frames.addSheet("ui/bad.plist");
    EXPECT_EQ(frames.find("outside.png"), nullptr);
    EXPECT_EQ(frames.find("garbled.png"), nullptr);
    EXPECT_NE(frames.find("fine.png"), nullptr);
}

TEST_F(FrameStoreTest, RemoveUnusedKeepsSheetsWhoseFramesOrPictureAreShown) {
    frames.addSheet("ui/parts.plist");
    // One frame in use keeps the whole sheet; once the sprite is gone, removal takes the other
    // frames with it.
    auto shown = Sprite::createWithFrame("turned.png");
    frames.removeUnused();
    EXPECT_TRUE(frames.hasSheet("ui/parts.plist"));
    shown.reset();
    frames.removeUnused();
    EXPECT_FALSE(frames.hasSheet("ui/parts.plist"));
    EXPECT_EQ(frames.find("whole.png"), nullptr);

    // Holding the sheet's picture directly also keeps it.
    frames.addSheet("ui/parts.plist");
    TexturePtr picture = TextureStore::shared().load("ui/parts.png");
    frames.removeUnused();
    EXPECT_TRUE(frames.hasSheet("ui/parts.plist"));
    // Removing a sheet by name does not ask about use: its frames go although the picture is still
    // held here.
    frames.removeSheet("ui/parts.plist");
    EXPECT_EQ(frames.find("whole.png"), nullptr);
}
