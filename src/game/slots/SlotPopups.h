#pragma once
// The popups that other parts of the game own and that the slot machine opens after a spin: the
// item-earned scene for a card won, the level-up popup and the collection-complete popup. Each
// answers nullptr while the game has no such popup, and the machine then goes on without it: a
// card stays in the collection unannounced, a level-up waits, a completed collection is not
// settled (it pays its reward when its popup is made).

#include "engine/scene/Scene.h"

namespace SlotPopups {

/// The scene that announces the current collection item, pushed over the slot room.
engine::ScenePtr itemEarnedScene();
/// The level-up popup, added to the running scene.
engine::NodePtr levelUpPopup();
/// The collection-complete popup, added to the machine.
engine::NodePtr collectionCompletePopup();

}  // namespace SlotPopups
