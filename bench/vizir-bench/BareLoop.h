#pragma once
// The floor that the game's drawing is measured against: a plain SDL loop with no engine, which
// draws a background picture, 300 moving sprites and 100 texts, rasterised once, on the same
// renderer. A screen of the game draws about as much, so it should cost about as much.

#include "DrawTarget.h"
#include "FrameTimes.h"

#include <filesystem>
#include <memory>

namespace bench {

class BareLoop {
  public:
    static constexpr int kSprites = 300;
    static constexpr int kTexts = 100;

    /// Pictures and the font come from the game's asset folder; nothing of the engine is used.
    BareLoop(DrawTarget& target, const std::filesystem::path& assets);
    ~BareLoop();
    BareLoop(const BareLoop&) = delete;
    BareLoop& operator=(const BareLoop&) = delete;

    /// Whether every picture and the font were there.
    bool ready() const { return ready_; }
    /// Draws `frames` frames and answers how long each took.
    FrameTimes run(int frames);

  private:
    void drawFrame(int index);

    DrawTarget& target_;
    struct Pictures;
    std::unique_ptr<Pictures> pictures_;
    bool ready_ = false;
};

}  // namespace bench
