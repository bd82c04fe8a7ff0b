#pragma once
// How the reels turn and where they stop.
//
// Each step of a turning reel brings its bottom symbol round to the top. Each reel stops after a
// few steps of its own, reel 1 first and reel 5 last. A reel that stops by itself gets a second
// look: reels 2, 4 and 5 turn a scatter out of view and reel 3 a wild, by reshuffling once,
// which may bring it back; and on one spin in 25 the wild is pushed into view on every reel.
// A reel stopped early by the player shows what it had.

#include "game/slots/rules/Symbols.h"

#include "engine/base/Random.h"

namespace game::slots {

/// A reel in a fresh order.
ReelStrip shuffledStrip(engine::Random& random);
Reels shuffledReels(engine::Random& random);

/// Drawn when a spin starts.
struct SpinDraw {
    /// Steps each reel turns before it stops: 7-10, 17-20, 28-31, 39-42 and 50-53.
    std::array<int, kReelCount> reelStopTicks{};
    /// 0 to 999; 39 or less pushes the wild into view.
    int wildChance = 999;

    bool wildSpin() const { return wildChance <= 39; }
};

SpinDraw drawSpin(engine::Random& random);

/// One step of a turning reel.
void turnReel(ReelStrip& strip, int steps = 1);

/// Where `symbol` lies on the strip, from the bottom.
int positionOf(const ReelStrip& strip, Symbol symbol);

/// The second look of a reel (0 to 4) that stops by itself.
void settleReel(ReelStrip& strip, int reel, bool wildSpin, engine::Random& random);

/// A whole spin left to stop by itself.
void spinReels(Reels& reels, const SpinDraw& draw, engine::Random& random);

Window shownWindow(const Reels& reels);

}  // namespace game::slots
