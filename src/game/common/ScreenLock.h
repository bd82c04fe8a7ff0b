#pragma once
// How a piece of chrome closes and opens the input of the screen it sits on. Closing stops the
// screen's own taps (its lock flag) and its list's scrolling; opening gives both back.

#include <functional>

struct ScreenLock {
    std::function<bool()> isOpen;
    std::function<void()> close;
    std::function<void()> open;
};
