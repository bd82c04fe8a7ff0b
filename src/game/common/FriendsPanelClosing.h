#pragma once
// How the maps close the friends panel with the Back key: its close button blinks, its details go,
// and the panel slides away to the left; then the screen's own ending runs and the panel is removed.

#include "engine/scene/Node.h"

#include <functional>

void slideFriendsPanelAway(engine::Node& panel, std::function<void()> ending);
