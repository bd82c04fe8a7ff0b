#pragma once
// The album's way into the first-run tutorial, which shows a step the first time a city's grid
// opens. Start-up fills it in; while it is empty no step shows.

#include "engine/scene/Node.h"

#include <functional>

struct AlbumLinks {
    /// The tutorial overlay showing one step.
    std::function<engine::NodePtr(int step)> tutorialStep;
};

AlbumLinks& albumLinks();
