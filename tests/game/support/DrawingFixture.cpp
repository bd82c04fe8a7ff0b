/*
 * Draws a game without a window, at 1136 by 640, and lets a test make small sprite sheets and move
 * time by hand. The sheet helpers build on one another, down to one that writes a property list
 * and a matching picture into the test's own asset folder. Tapping, running and settling all tick
 * the stage, so a test decides how many frames pass.
 */
#include "game/support/DrawingFixture.h"

#include "engine/render/FrameStore.h"
#include "engine/render/TextureStore.h"
#include "game/support/Plists.h"

#include <filesystem>

void DrawingFixture::SetUp() {
    GameFixture::SetUp();
    headless = std::make_unique<support::Headless>(1136, 640, assets.path());
    stage.runScene(engine::Scene::create());
    stage.replaceScene(engine::Scene::create());
    stage.tick(0);
}

void DrawingFixture::TearDown() {
    // The base goes first because it replaces the last scene and ticks the stage, which still
    // needs the headless drawing.
    GameFixture::TearDown();
    headless.reset();
}

void DrawingFixture::sheetFile(const std::string& base, const std::string& pictureExtension) {
    sheetWithFrames(base, {}, pictureExtension);
}

void DrawingFixture::sheetWithFrames(const std::string& base, const std::vector<std::string>& names,
                                     const std::string& pictureExtension) {
    // The list names its picture without a folder, since the two lie side by side: a base of
    // "ui/a" gives "a.png".
    const std::string picture = std::filesystem::path(base + pictureExtension).filename().string();
    std::string frames;
    for (const std::string& name : names) {
        frames += "<key>" + name +
                  "</key><dict><key>frame</key><string>{{0,0},{4,4}}</string><key>offset</key><string>{0,0}"
                  "</string><key>rotated</key><false/><key>sourceSize</key><string>{4,4}</string></dict>";
    }
    support::writeText(assets / (base + ".plist"),
                       plists::document("<key>frames</key><dict>" + frames +
                                        "</dict><key>metadata</key><dict><key>textureFileName</key><string>" +
                                        picture + "</string></dict>"));
    support::writePicture(assets / (base + pictureExtension), 4, 4, engine::Color4{255, 0, 0, 255});
}

void DrawingFixture::registered(const std::string& base, const std::string& pictureExtension) {
    sheetFile(base, pictureExtension);
    engine::FrameStore::shared().addSheet(base + ".plist");
}

void DrawingFixture::tap(engine::Vec2 at) {
    stage.touchBegan(1, at);
    stage.tick(1.0f / 60);
    stage.touchEnded(1, at);
    stage.tick(1.0f / 60);
}

// Adding a half rounds to the nearest frame, so a product just under a whole number loses none:
// 0.1 seconds are 6 frames.
void DrawingFixture::run(float seconds) {
    // Frames as the game has them, so that sequences of actions keep their timing.
    const int frames = static_cast<int>(seconds * 60 + 0.5f);
    for (int i = 0; i < frames; ++i) {
        stage.tick(1.0f / 60);
    }
}

void DrawingFixture::settle() {
    // Loads are finished first, then a tick of no length applies them without moving any action
    // on.
    engine::TextureStore::shared().finishPending();
    stage.tick(0);
}
