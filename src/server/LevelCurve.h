#pragma once

#include <cstdint>

namespace server {

/// Where a player stands on the level curve for a total of experience points.
struct LevelStanding {
    int level = 1;
    int percent = 0;
};

/// Levels from experience: climbing from level L to L + 1 takes
/// base + perLevel * L + perLevelSquared * L * L points.
class LevelCurve {
  public:
    LevelCurve(int base, int perLevel, int perLevelSquared, int maxLevel)
        : base_(base), perLevel_(perLevel), perLevelSquared_(perLevelSquared), maxLevel_(maxLevel) {}

    std::int64_t pointsToClimb(int level) const;
    LevelStanding standing(std::int64_t points) const;

  private:
    int base_;
    int perLevel_;
    int perLevelSquared_;
    int maxLevel_;
};

}  // namespace server
