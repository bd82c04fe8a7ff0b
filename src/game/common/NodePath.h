#pragma once
// Finds a node by the tags on the way down to it from a layout root, reporting a missing step.

#include "engine/scene/Node.h"

#include <initializer_list>
#include <vector>

using TagPath = std::vector<int>;

/// The node at the end of the path below `root` (root itself for an empty path); a missing step is
/// reported with the layout's name and answered with a stand-in.
engine::Node& nodeAt(engine::Node& root, const TagPath& path);
