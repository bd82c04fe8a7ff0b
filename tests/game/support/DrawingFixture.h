#pragma once
// A fresh game that draws without a window, reading its assets from a folder of the test's own.

#include "engine/base/Engine.h"
#include "engine/scene/Stage.h"
#include "game/support/GameFixture.h"
#include "support/Headless.h"

#include <memory>
#include <string>
#include <vector>

class DrawingFixture : public GameFixture {
  protected:
    support::TempFolder assets;
    std::unique_ptr<support::Headless> headless;
    engine::Stage& stage = engine::Engine::stage();

    void SetUp() override;
    void TearDown() override;

    /// A sheet with no frames, its picture beside it.
    void sheetFile(const std::string& base, const std::string& pictureExtension = ".png");
    /// A sheet whose frames, all of the same four pixels, have these names.
    void sheetWithFrames(const std::string& base, const std::vector<std::string>& names,
                         const std::string& pictureExtension = ".png");
    /// The same, registered already.
    void registered(const std::string& base, const std::string& pictureExtension = ".png");
    /// A tap at a point: a press, one frame, a release, one frame.
    void tap(engine::Vec2 at);
    /// Runs the frames of so many seconds.
    void run(float seconds);
    /// Lets the background loads finish and the stage apply what waits.
    void settle();
};
