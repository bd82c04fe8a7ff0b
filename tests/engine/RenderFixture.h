#pragma once
// A headless screen, an asset folder and a writable folder of its own, and a running scene.

#include "engine/base/Engine.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "support/Headless.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>

namespace engine {
inline std::ostream& operator<<(std::ostream& out, Color4 c) {
    return out << "rgba(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}
}  // namespace engine

struct RenderFixture : ::testing::Test {
    support::TempFolder folder;
    std::unique_ptr<support::Headless> screen;
    engine::ScenePtr scene;

    void SetUp() override { makeScreen(1136, 640); }

    void TearDown() override {
        engine::Engine::stage().replaceScene(engine::Scene::create());
        engine::Engine::stage().tick(0);
        scene.reset();
        screen.reset();
        engine::problems::take();
    }

    /// A new screen of a pixel size, with an empty running scene.
    void makeScreen(int pixelWidth, int pixelHeight) {
        screen.reset();
        std::filesystem::create_directories(folder / "assets");
        screen = std::make_unique<support::Headless>(pixelWidth, pixelHeight, folder / "assets");
        engine::Engine::setWritablePath(folder / "writable");
        scene = engine::Scene::create();
        engine::Engine::stage().replaceScene(scene);
        engine::Engine::stage().tick(0);
        engine::problems::take();
    }

    std::filesystem::path asset(const std::filesystem::path& relative) const {
        return folder / "assets" / relative;
    }

    void frame(float dt = 1.0f / 60) { engine::Engine::stage().tick(dt); }
};

/// Colours equal within a few steps (filtering and rounding differ by backend).
inline ::testing::AssertionResult near(engine::Color4 got, engine::Color4 want, int tolerance = 6) {
    auto off = [&](int a, int b) { return std::abs(a - b) > tolerance; };
    if (off(got.r, want.r) || off(got.g, want.g) || off(got.b, want.b) || off(got.a, want.a)) {
        return ::testing::AssertionFailure() << "got " << got << ", want " << want;
    }
    return ::testing::AssertionSuccess();
}
