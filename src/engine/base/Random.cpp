/*
 * Draws come from one shared engine, so each draw or reseed shifts what later callers get.
 */
#include "engine/base/Random.h"

#include "engine/base/Clock.h"
#include "engine/base/Engine.h"

#include <cmath>

namespace engine {

Random& Random::shared() {
    static Random instance;
    return instance;
}

void Random::seed(std::uint64_t s) {
    baseSeed_ = s;
    fixed_ = true;
    engine_.seed(s);
}

void Random::seedWithTime() {
    // Whole seconds: reseeding twice within one second restarts the same sequence.
    auto t = static_cast<std::uint64_t>(std::floor(Engine::clock().now()));
    engine_.seed(fixed_ ? (baseSeed_ * 0x9E3779B97F4A7C15ULL) ^ t : t ^ 0xA5A5A5A5ULL);
}

int Random::next() {
    // Keeps the top 31 of 64 bits, so the int is never negative.
    return static_cast<int>(engine_() >> 33);
}

int Random::uniform(int lo, int hi) {
    if (hi <= lo) {
        return lo;
    }
    std::uniform_int_distribution<int> d(lo, hi);
    return d(engine_);
}

double Random::uniformReal(double lo, double hi) {
    std::uniform_real_distribution<double> d(lo, hi);
    return d(engine_);
}

}  // namespace engine
