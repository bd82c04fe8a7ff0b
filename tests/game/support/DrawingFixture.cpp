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
    GameFixture::TearDown();
    headless.reset();
}

void DrawingFixture::sheetFile(const std::string& base, const std::string& pictureExtension) {
    const std::string picture = std::filesystem::path(base + pictureExtension).filename().string();
    support::writeText(assets / (base + ".plist"),
                       plists::document("<key>frames</key><dict/><key>metadata</key><dict>"
                                        "<key>textureFileName</key><string>" +
                                        picture + "</string></dict>"));
    support::writePicture(assets / (base + pictureExtension), 4, 4, engine::Color4{255, 0, 0, 255});
}

void DrawingFixture::registered(const std::string& base, const std::string& pictureExtension) {
    sheetFile(base, pictureExtension);
    engine::FrameStore::shared().addSheet(base + ".plist");
}

void DrawingFixture::run(float seconds) {
    for (float t = 0; t < seconds; t += 0.25f) {
        stage.tick(0.25f);
    }
}

void DrawingFixture::settle() {
    engine::TextureStore::shared().finishPending();
    stage.tick(0);
}
