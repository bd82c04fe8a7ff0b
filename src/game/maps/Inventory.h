#pragma once
// The collections album, and the marks by which its openers tell it how to start.
// Its screen is still to be built; for now it holds only what other screens share, and it refuses
// to be made, so that nothing opens in its place.

#include "engine/scene/Scene.h"

class Inventory : public engine::Layer {
  public:
    /// The album about to open starts on the player's profile page.
    static bool goToProfile;
    /// The album shows the collections of the friend last fetched.
    static bool openFriendInventory;
    /// The collection screen refreshes its city item view when it finds this set.
    static bool refreshInternalCityItemView;

    bool init() override { return false; }
};
