#pragma once
// One game run for the benchmark: the real game through the driver, drawn on a benchmark target.
//
// While a screen is being reached, frames run as the window's loop runs them, one every sixtieth
// of a second of real time with background loads finishing in their own time, and the longest
// frame of each opening is kept. Once there, a screen at rest is measured frame by frame, as fast
// as it goes: the game's logic, the drawing, and the work the engine did meanwhile.

#include "DrawTarget.h"
#include "FrameTimes.h"
#include "drive/Driver.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bench {

struct Opening {
    std::string what;
    double longestFrame = 0;  ///< milliseconds, logic and drawing
    int frames = 0;
    /// Of the longest frame: where its time went, and the work the engine did in it.
    double logic = 0;
    double drawing = 0;
    std::uint64_t nodesMade = 0;
    std::uint64_t layoutsRead = 0;
    std::uint64_t textRasters = 0;
    std::uint64_t unchangedTextRasters = 0;
};

struct AtRest {
    /// The game's logic, without the time the in-process server took to answer it in the frame.
    FrameTimes logic;
    /// That time of the server's.
    FrameTimes server;
    FrameTimes drawing;
    /// Every text rasterised, and of those the ones drawn again as they already were.
    std::uint64_t textRasters = 0;
    std::uint64_t unchangedTextRasters = 0;
    std::uint64_t nodesMade = 0;
    std::uint64_t picturesDecoded = 0;
    std::uint64_t layoutsRead = 0;
};

class Session {
  public:
    Session(DrawTarget& target, std::uint64_t seed);

    drive::Driver& driver() { return *driver_; }

    /// One frame as the window runs it.
    void frame();
    /// Frames for `seconds` of game time.
    void frames(double seconds);
    /// Frames until `done` holds, for at most `seconds`; answers whether it came to hold.
    bool until(const std::function<bool()>& done, double seconds);
    void tap(engine::Vec2 at);
    void back();

    /// From now on frames count towards an opening of that name, until the next or done().
    void opening(std::string what);
    void done();
    const std::vector<Opening>& openings() const { return openings_; }

    /// Measures `count` frames of the screen at rest.
    AtRest measure(int count);
    /// Draws a frame of the screen and saves it as a PNG; false when it cannot.
    bool shot(const std::string& file);

  private:
    DrawTarget& target_;
    std::unique_ptr<drive::Driver> driver_;
    std::vector<Opening> openings_;
    bool inOpening_ = false;
};

}  // namespace bench
