#pragma once
// The screens the benchmark measures, each reached by touches from the start of the game. A screen
// that cannot be reached yet says why, and the benchmark moves on to the next.

#include "Session.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace bench {

struct BenchScreen {
    std::string name;
    /// Plays the game up to the screen; nothing on arrival, else why the screen is not there.
    std::function<std::optional<std::string>(Session&)> reach;
};

const std::vector<BenchScreen>& benchScreens();

/// From the start to the day map as a guest; false when the day map never came up.
bool enterDayMap(Session& session);

}  // namespace bench
