/*
 * Turns experience points into a level and the percentage climbed towards the next one.
 */
#include "server/LevelCurve.h"

#include <algorithm>

namespace server {

std::int64_t LevelCurve::pointsToClimb(int level) const {
    const std::int64_t l = level;
    // At least 1, so that standing() never divides by zero.
    return std::max<std::int64_t>(1, base_ + perLevel_ * l + perLevelSquared_ * l * l);
}

// With base 100, perLevel 50 and perLevelSquared 0, level 1 takes 150 points and level 2 takes
// 200. A total of 250 leaves 100 at level 2, hence 50 percent. Negative totals count as 0, and the
// top level shows 100.
LevelStanding LevelCurve::standing(std::int64_t points) const {
    LevelStanding s;
    std::int64_t left = std::max<std::int64_t>(0, points);
    while (s.level < maxLevel_ && left >= pointsToClimb(s.level)) {
        left -= pointsToClimb(s.level);
        ++s.level;
    }
    s.percent = s.level >= maxLevel_ ? 100 : static_cast<int>(left * 100 / pointsToClimb(s.level));
    return s;
}

}  // namespace server
