/*
 * Keeps the tutorial steps' flags in the shared key-value store, checking an index's range before
 * the table lookup, which checks nothing itself.
 */
#include "game/popups/TutorialKeys.h"

#include "engine/storage/KeyValueStore.h"

namespace tutorial {

bool isStepDone(int index) {
    if (index < 0 || index >= kStepCount) {
        return true;
    }
    return engine::KeyValueStore::shared().getBool(TUTORIAL_KEYS[static_cast<std::size_t>(index)], false);
}

void markDone(std::string_view key) {
    engine::KeyValueStore::shared().setBool(key, true);
}

}  // namespace tutorial
