#pragma once
// Touches, keys and the listeners that nodes hold for them.
//
// A touch listener belongs to one node and is offered touches in drawing order, top-most node first.
// Its began callback claims a touch by answering true; a claimed touch then reaches moved and ended.
// A swallowing listener that claims a touch keeps it from every listener below. A plain listener hears
// touches even while its node is hidden; widgets check their own visibility.

#include "engine/base/Geometry.h"

#include <functional>
#include <vector>

namespace engine {

class Node;

struct Touch {
    int id = 0;
    Vec2 location;          ///< now, in design points
    Vec2 startLocation;     ///< where it began
    Vec2 previousLocation;  ///< at the event before this one
    Vec2 delta() const { return location - previousLocation; }
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// One touch at a time.
struct TouchListener {
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    std::function<void(const Touch&)> cancelled;
    bool swallow = false;
    bool enabled = true;
};

/// All touches at once; hears the touches that no one-at-a-time listener swallowed.
struct MultiTouchListener {
    std::function<void(const std::vector<Touch>&)> began;
    std::function<void(const std::vector<Touch>&)> moved;
    std::function<void(const std::vector<Touch>&)> ended;
    std::function<void(const std::vector<Touch>&)> cancelled;
};

/// The mouse wheel over a point; answers true when it scrolled something, which ends the search.
struct WheelListener {
    std::function<bool(Vec2 at, Vec2 delta)> wheel;
};

/// The keys a phone has. The desktop host sends Back for Escape and the mouse's back button only.
enum class Key { Back, Menu };

struct KeyListener {
    std::function<void(Key)> pressed;
    std::function<void(Key)> released;
};

}  // namespace engine
