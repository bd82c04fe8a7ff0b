/*
 * Reads and flips stored switches; since a missing key reads as true, its first toggle stores
 * false.
 */
#include "game/common/SoundSwitches.h"

#include "engine/storage/KeyValueStore.h"

namespace sound {

bool isOn(std::string_view key) {
    return engine::KeyValueStore::shared().getBool(key, true);
}

bool toggle(std::string_view key) {
    const bool on = !isOn(key);
    engine::KeyValueStore::shared().setBool(key, on);
    return on;
}

}  // namespace sound
