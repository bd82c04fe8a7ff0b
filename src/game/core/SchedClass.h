#pragma once
// An invisible node that keeps the session alive on a screen: every 10 s it asks the server for
// the periodic sync, and it sends the player back to the title screen when the login was denied,
// the account blocked or the network lost.

#include "engine/scene/Node.h"

class SchedClass : public engine::Node {
  public:
    static constexpr float kInterval = 10.0f;

    bool init() override;
    /// One tick of the watchdog.
    void updateRunning(float dt);
};
