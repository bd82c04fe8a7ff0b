#pragma once
// The short squeeze a pressed control gives before it acts: down to a scale and back, then the
// action. Each screen's controls use one of a few pulses, named here.

#include "engine/scene/Node.h"

#include <functional>

struct Pulse {
    float downScale;
    float downSeconds;
    float upScale;
    float upSeconds;
};

namespace pulses {
/// The buttons of popups and panels.
constexpr Pulse kPopupButton{0.8f, 0.1f, 1.0f, 0.1f};
/// The HUD's level badge and power-up box.
constexpr Pulse kHudBox{0.7f, 0.1f, 1.0f, 0.1f};
/// The menu bar's profile node.
constexpr Pulse kProfileNode{0.8f, 0.1f, 1.0f, 0.1f};
/// The shop's pack buttons, which settle a little smaller than they started.
constexpr Pulse kShopPack{0.8f, 0.2f, 0.94f, 0.2f};
}  // namespace pulses

/// Runs the pulse on the node, then `then` (which may be empty); answers the running pulse.
engine::Action& playPulse(engine::Node& node, const Pulse& pulse, std::function<void()> then = {});
