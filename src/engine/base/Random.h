#pragma once
// One seedable source of chance for the whole game.
//
// The code that the game would write as "seed the C library generator with the time, then rand()"
// calls seedWithTime() and next(); draws with both bounds inclusive call uniform(). With a fixed seed
// (the driver's --seed) every run draws the same numbers.

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace engine {

class Clock;

class Random {
  public:
    static Random& shared();

    /// Fixes the sequence. Later seedWithTime() calls reseed from this seed and the clock's time,
    /// so that a replay with the same seed and clock draws the same.
    void seed(std::uint64_t seed);
    /// Reseeds from the current time of the engine's clock.
    void seedWithTime();
    /// Like the C library's rand(): 0 .. 2^31-1.
    int next();
    /// Uniform integer in [lo, hi], both inclusive. hi < lo gives lo.
    int uniform(int lo, int hi);
    /// Uniform real in [lo, hi).
    double uniformReal(double lo, double hi);

    template <class It>
    void shuffle(It first, It last) {
        std::shuffle(first, last, engine_);
    }

    std::mt19937_64& generator() { return engine_; }

  private:
    std::mt19937_64 engine_{0x5eed};
    std::uint64_t baseSeed_ = 0x5eed;
    bool fixed_ = false;
};

}  // namespace engine
