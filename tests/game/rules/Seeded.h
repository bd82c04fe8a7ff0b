#pragma once
// A source of chance that draws the same on every run, for the rules' tables of cases.

#include "engine/base/Random.h"

#include <cstdint>

inline engine::Random seeded(std::uint64_t seed) {
    engine::Random random;
    random.seed(seed);
    return random;
}
