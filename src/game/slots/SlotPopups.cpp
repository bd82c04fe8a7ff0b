/*
 * Gives the popup requests an empty answer: each function here returns nullptr.
 */
#include "game/slots/SlotPopups.h"

namespace SlotPopups {

engine::ScenePtr itemEarnedScene() {
    return nullptr;
}

engine::NodePtr levelUpPopup() {
    return nullptr;
}

engine::NodePtr collectionCompletePopup() {
    return nullptr;
}

}  // namespace SlotPopups
