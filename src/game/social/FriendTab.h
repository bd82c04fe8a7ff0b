#pragma once
// The friends panel, and the mark that the player is joining a friend's room.
// Its panel is still to be built; for now it holds only what other screens share.

#include "engine/scene/Scene.h"

#include <string>

class FriendTab : public engine::Layer {
  public:
    /// Set just before the scene switcher is asked for the friend's room.
    static bool joiningFriendRoom;
};
