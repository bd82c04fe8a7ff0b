/*
 * Keeps each reel as a strip whose first kRowCount places, counted from the bottom, are in view. A
 * spin is drawn first, then spinReels turns and settles each reel in order, and shownWindow copies
 * out the visible rows. The strips are changed in place, so a spin starts from where the last one
 * left them.
 */
#include "game/slots/rules/ReelStops.h"

#include <algorithm>
#include <numeric>

namespace game::slots {

namespace {

// The bases lie at least 10 apart and at most 3 is added, so the reels stop in order: reel 1 after
// 10 steps at the latest, reel 2 after 17 at the earliest.
constexpr std::array<int, kReelCount> kStepBase{7, 17, 28, 39, 50};
/// A stop draws up to this many reshuffles to bring the wild into view.
constexpr int kWildShuffles = 5;

bool inView(const ReelStrip& strip, Symbol symbol) {
    return positionOf(strip, symbol) < kRowCount;
}

}  // namespace

ReelStrip shuffledStrip(engine::Random& random) {
    ReelStrip strip;
    std::iota(strip.begin(), strip.end(), 0);
    random.shuffle(strip.begin(), strip.end());
    return strip;
}

Reels shuffledReels(engine::Random& random) {
    Reels reels;
    for (auto& strip : reels) {
        strip = shuffledStrip(random);
    }
    return reels;
}

SpinDraw drawSpin(engine::Random& random) {
    SpinDraw draw;
    for (int r = 0; r < kReelCount; ++r) {
        draw.reelStopTicks[r] = kStepBase[r] + random.uniform(0, 3);
    }
    draw.wildChance = random.uniform(0, 999);
    return draw;
}

void turnReel(ReelStrip& strip, int steps) {
    // Brings any step count into the strip's range, as std::rotate needs; -1 becomes kSymbolCount
    // - 1.
    int s = ((steps % kSymbolCount) + kSymbolCount) % kSymbolCount;
    std::rotate(strip.begin(), strip.begin() + s, strip.end());
}

// A symbol not on the strip gives the strip's size, one past the last place.
int positionOf(const ReelStrip& strip, Symbol symbol) {
    return static_cast<int>(std::find(strip.begin(), strip.end(), symbol) - strip.begin());
}

void settleReel(ReelStrip& strip, int reel, bool wildSpin, engine::Random& random) {
    if (reel > 0) {
        Symbol removed = reel == 2 ? wildSymbolId : scatterSymbolId;
        if (inView(strip, removed)) {
            random.shuffle(strip.begin(), strip.end());
        }
    }
    // This comes after the removal, so on a wild spin reel 3 can get back the wild just shuffled
    // away. The tries are limited, so the wild may still end up out of view.
    if (wildSpin) {
        for (int i = 0; i < kWildShuffles && !inView(strip, wildSymbolId); ++i) {
            random.shuffle(strip.begin(), strip.end());
        }
    }
}

void spinReels(Reels& reels, const SpinDraw& draw, engine::Random& random) {
    for (int r = 0; r < kReelCount; ++r) {
        turnReel(reels[r], draw.reelStopTicks[r]);
        settleReel(reels[r], r, draw.wildSpin(), random);
    }
}

Window shownWindow(const Reels& reels) {
    Window w;
    for (int r = 0; r < kReelCount; ++r) {
        for (int row = 0; row < kRowCount; ++row) {
            w[r][row] = reels[r][row];
        }
    }
    return w;
}

}  // namespace game::slots
