#pragma once
// A headless screen whose asset folder holds one font, a running scene, and touches as the host
// sends them.

#include "../RenderFixture.h"

#include "engine/ui/Dialog.h"
#include "engine/ui/FontStore.h"

#include <filesystem>

constexpr const char* kFont = "fonts/DejaVuSans.ttf";

struct UiFixture : RenderFixture {
    void SetUp() override {
        RenderFixture::SetUp();
        std::filesystem::create_directories(asset("fonts"));
        std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", asset(kFont));
    }

    void TearDown() override {
        engine::Dialog::reset();
        engine::Engine::stage().focusText(nullptr);
        RenderFixture::TearDown();
        engine::FontStore::shared().reset();
    }

    static void press(engine::Vec2 p, int id = 0) { engine::Engine::stage().touchBegan(id, p); }
    static void move(engine::Vec2 p, int id = 0) { engine::Engine::stage().touchMoved(id, p); }
    static void release(engine::Vec2 p, int id = 0) { engine::Engine::stage().touchEnded(id, p); }

    /// Press, a frame, release, a frame: a tap as the driver makes it.
    void tap(engine::Vec2 p) {
        press(p);
        frame();
        release(p);
        frame();
    }

    /// Press, then `steps` moves a frame apart to `to`, then release there.
    void drag(engine::Vec2 from, engine::Vec2 to, int steps = 10) {
        press(from);
        for (int i = 1; i <= steps; ++i) {
            frame();
            move(from + (to - from) * (static_cast<float>(i) / steps));
        }
        frame();
        release(to);
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            frame();
        }
    }
};
