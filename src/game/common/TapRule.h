#pragma once
// When a touch counts as a tap: it ended within 25 points of the height where it began, so that a
// drag across a control is not taken for a press of it.

#include "engine/scene/Input.h"

#include <cmath>

constexpr float kTapSlack = 25.0f;

inline bool isTap(const engine::Touch& touch) {
    return std::fabs(touch.location.y - touch.startLocation.y) <= kTapSlack;
}
