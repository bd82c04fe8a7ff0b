#pragma once
// The bingo room's sounds, each played only while the player's switch for it is on: "SOUND" for
// effects, "VOICE" for the called numbers.

#include "engine/audio/SoundPlayer.h"
#include "engine/storage/KeyValueStore.h"

#include <string_view>

namespace room {

constexpr const char* kDaubSound = "sounds/Number Daub Sound.mp3";
constexpr const char* kBingoSound = "sounds/VIZIR.mp3";
constexpr const char* kBadCallSound = "sounds/Bad Vizir Glass Breaking Sound.mp3";

inline void playEffect(std::string_view path) {
    if (engine::KeyValueStore::shared().getBool("SOUND", true)) {
        engine::SoundPlayer::shared().playEffect(path);
    }
}

inline void playVoice(std::string_view path) {
    if (engine::KeyValueStore::shared().getBool("VOICE", true)) {
        engine::SoundPlayer::shared().playEffect(path);
    }
}

}  // namespace room
