#pragma once
// The green circle that turns while the game waits for something: a load, a switch, the server.

#include "engine/render/Sprite.h"
#include "game/common/Tags.h"

class ConnectingCircle : public engine::Sprite {
  public:
    static constexpr int kTag = Tags::TAG_CONNECTING_CIRCLE;
    static constexpr int kZOrder = Tags::Z_CONNECTING_CIRCLE;  ///< over everything of a scene

    /// Centred on the visible area and raised by 75 points, half size, green; not yet turning.
    static std::shared_ptr<ConnectingCircle> create();

    /// Turns it a full turn every `secondsPerTurn`, for ever.
    void spin(float secondsPerTurn = 1.0f);
    /// Stops the turning where it is.
    void stop();
};
