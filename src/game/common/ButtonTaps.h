#pragma once
// How the chrome's buttons reach their screen's dispatcher: most act as the touch on them ends,
// a few (the map switchers, the menu bar's player menu) as it begins. A node that is not a button
// is left alone.

#include "engine/ui/Widget.h"

#include <functional>

namespace buttons {

using Act = std::function<void(engine::Widget&)>;

void onEnded(engine::Node& node, Act act);
void onBegan(engine::Node& node, Act act);

}  // namespace buttons
