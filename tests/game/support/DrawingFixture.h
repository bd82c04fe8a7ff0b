#pragma once
// A fresh game that draws without a window, reading its assets from a folder of the test's own.

#include "engine/base/Engine.h"
#include "engine/scene/Stage.h"
#include "game/support/GameFixture.h"
#include "support/Headless.h"

#include <memory>
#include <string>

class DrawingFixture : public GameFixture {
  protected:
    support::TempFolder assets;
    std::unique_ptr<support::Headless> headless;
    engine::Stage& stage = engine::Engine::stage();

    void SetUp() override;
    void TearDown() override;

    /// A sheet with no frames, its picture beside it.
    void sheetFile(const std::string& base, const std::string& pictureExtension = ".png");
    /// The same, registered already.
    void registered(const std::string& base, const std::string& pictureExtension = ".png");
    /// Runs frames of a quarter second.
    void run(float seconds);
    /// Lets the background loads finish and the stage apply what waits.
    void settle();
};
