#pragma once
// The album's ways into screens that other parts of the game build: the tutorial's step over a
// city's grid, and the social panels that the item popup opens. Start-up fills them in. While one
// is empty the album leaves out what leads to it: no tutorial step shows, and the item popup's gift
// and request buttons stop after their own rules.

#include "engine/scene/Node.h"

#include <functional>

struct AlbumLinks {
    /// The tutorial overlay showing one step.
    std::function<engine::NodePtr(int step)> tutorialStep;
    /// The panel that sends an item of a city to a friend.
    std::function<engine::NodePtr(int city, int item)> sendGift;
    /// The panel that asks friends for an item of a city.
    std::function<engine::NodePtr(int city, int item)> requestItem;
    /// The prompt to sign in to the social network.
    std::function<engine::NodePtr()> socialLogin;
};

AlbumLinks& albumLinks();
