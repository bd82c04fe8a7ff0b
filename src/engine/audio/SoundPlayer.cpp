#include "engine/audio/SoundPlayer.h"

#include "engine/assets/AssetPath.h"
#include "engine/base/Engine.h"
#include "engine/base/Log.h"
#include "engine/scene/Stage.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

namespace engine {

namespace {

constexpr int kChannels = 32;

/// Whether this machine has anything to play sound on: a sound card, or a sound server (which
/// may forward to another machine). Without either, opening the device only makes the system's
/// sound library print its complaints. A driver asked for by name is always tried.
bool hasSoundOutput() {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (std::getenv("SDL_AUDIODRIVER") || std::getenv("PULSE_SERVER") || fs::exists("/dev/snd", ec)) {
        return true;
    }
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return runtime && (fs::exists(fs::path(runtime) / "pulse" / "native", ec) ||
                       fs::exists(fs::path(runtime) / "pipewire-0", ec));
}

}  // namespace

struct SoundPlayer::Impl {
    bool deviceOpen = false;
    bool audible = false;  ///< a device that someone can hear (not the dummy one)
    bool paused = false;
    std::map<std::string, Mix_Chunk*, std::less<>> chunks;
    std::vector<int> channelIds = std::vector<int>(kChannels, 0);
    int nextId = 1;
    std::vector<std::string> played;

    /// Opening on a thread: effects preloaded meanwhile, and what the thread made of them.
    std::thread opener;
    std::mutex openerMutex;
    std::vector<std::pair<std::string, std::filesystem::path>> toDecode;
    std::vector<std::pair<std::string, Mix_Chunk*>> decoded;
    bool openerDone = false;
    bool openerOpened = false;
    bool hooked = false;

    /// Opens the device; false when there is none. Touches nothing of the main thread's.
    static bool openDevice() {
        if (!hasSoundOutput()) {
            log::info("sound: no sound card or sound server; playing silently");
            return false;
        }
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            log::info("sound: no sound device ({}); playing silently", SDL_GetError());
            return false;
        }
        Mix_Init(MIX_INIT_MP3);
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            log::info("sound: cannot open the sound device ({}); playing silently", Mix_GetError());
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        Mix_AllocateChannels(kChannels);
        return true;
    }

    void opened() {
        deviceOpen = true;
        const char* driver = SDL_GetCurrentAudioDriver();
        std::string_view name = driver ? driver : "";
        audible = name != "dummy" && name != "disk";
        log::debug("sound: device open on the {} driver", name);
        if (paused) {
            Mix_Pause(-1);
        }
    }

    /// The opener's side: open (unless the device is open already), then decode what was
    /// preloaded until nothing is left.
    void openAndDecode(bool open) {
        const bool ok = !open || openDevice();
        for (;;) {
            std::vector<std::pair<std::string, std::filesystem::path>> batch;
            {
                std::lock_guard lock(openerMutex);
                if (!ok || toDecode.empty()) {
                    openerDone = true;
                    openerOpened = open && ok;
                    break;
                }
                batch.swap(toDecode);
            }
            for (auto& [key, file] : batch) {
                Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
                std::lock_guard lock(openerMutex);
                decoded.emplace_back(key, chunk);
            }
        }
        SDL_TLSCleanup();
    }

    /// Takes over a device the opener has opened (main thread); waits for it when `wait`.
    void settle(bool wait) {
        if (!opener.joinable()) {
            return;
        }
        {
            std::lock_guard lock(openerMutex);
            if (!openerDone && !wait) {
                return;
            }
        }
        opener.join();
        for (auto& [key, chunk] : decoded) {
            if (!chunk) {
                log::warn("sound: cannot decode {}", key);
            } else if (!chunks.emplace(key, chunk).second) {
                Mix_FreeChunk(chunk);
            }
        }
        decoded.clear();
        toDecode.clear();
        if (openerOpened) {
            opened();
        }
    }

    /// Hands a preloaded effect to the opener while it still runs.
    bool decodeLater(std::string_view path) {
        if (!opener.joinable()) {
            return false;
        }
        std::lock_guard lock(openerMutex);
        if (openerDone) {
            return false;
        }
        if (auto full = locate(path)) {
            toDecode.emplace_back(AssetPath::normalise(path), *full);
        }
        return true;
    }

    /// Decodes a preloaded effect on a thread of its own, so that preloading many never holds up
    /// a frame (main thread, with the device open and no opener running).
    void decodeInBackground(std::string_view path) {
        std::string key = AssetPath::normalise(path);
        if (chunks.contains(key)) {
            return;
        }
        auto full = locate(path);
        if (!full) {
            return;
        }
        toDecode.emplace_back(std::move(key), *full);
        openerDone = false;
        opener = std::thread([this] { openAndDecode(false); });
        hook();
    }

    void hook() {
        if (!hooked) {
            hooked = true;
            Engine::stage().addFrameHook([] { SoundPlayer::shared().impl_->settle(false); });
        }
    }

    /// The file for an effect, reported when missing; nothing for a refused path.
    std::optional<std::filesystem::path> locate(std::string_view path) {
        auto full = AssetPath::resolve(path);
        if (!full) {
            return std::nullopt;  // reported by the resolver
        }
        std::error_code ec;
        if (!std::filesystem::is_regular_file(*full, ec)) {
            problems::report("file " + std::string(path));
            return std::nullopt;
        }
        return full;
    }

    Mix_Chunk* load(std::string_view path) {
        // The decoders must not run on two threads at once (a second one fails to convert): what
        // decodes in the background is waited for, and may well be this very effect.
        settle(true);
        std::string key = AssetPath::normalise(path);
        if (auto it = chunks.find(key); it != chunks.end()) {
            return it->second;
        }
        auto full = locate(path);
        if (!full) {
            return nullptr;
        }
        Mix_Chunk* chunk = Mix_LoadWAV(full->c_str());
        if (!chunk) {
            log::warn("sound: cannot decode {}: {}", std::string(path), Mix_GetError());
            return nullptr;
        }
        chunks.emplace(std::move(key), chunk);
        return chunk;
    }

    void freeAll() {
        Mix_HaltChannel(-1);
        for (auto& [path, chunk] : chunks) {
            Mix_FreeChunk(chunk);
        }
        chunks.clear();
    }
};

SoundPlayer& SoundPlayer::shared() {
    static SoundPlayer instance;
    return instance;
}

SoundPlayer::SoundPlayer() : impl_(std::make_unique<Impl>()) {}

SoundPlayer::~SoundPlayer() {
    if (impl_->opener.joinable()) {
        impl_->opener.join();
    }
}

bool SoundPlayer::open() {
    impl_->settle(true);
    if (impl_->deviceOpen) {
        return impl_->audible;
    }
    if (!Impl::openDevice()) {
        return false;
    }
    impl_->opened();
    return impl_->audible;
}

void SoundPlayer::openInBackground() {
    if (impl_->deviceOpen || impl_->opener.joinable()) {
        return;
    }
    impl_->openerDone = false;
    impl_->opener = std::thread([impl = impl_.get()] { impl->openAndDecode(true); });
    impl_->hook();
}

void SoundPlayer::close() {
    impl_->settle(true);
    if (!impl_->deviceOpen) {
        return;
    }
    impl_->freeAll();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    impl_->deviceOpen = false;
    impl_->audible = false;
    std::fill(impl_->channelIds.begin(), impl_->channelIds.end(), 0);
}

bool SoundPlayer::isOpen() const {
    return impl_->deviceOpen;
}

bool SoundPlayer::isSilent() const {
    return !impl_->audible;
}

void SoundPlayer::preloadEffect(std::string_view path) {
    if (impl_->decodeLater(path)) {
        return;
    }
    impl_->settle(false);
    if (impl_->deviceOpen) {
        impl_->decodeInBackground(path);
    } else {
        impl_->locate(path);
    }
}

void SoundPlayer::unloadEffect(std::string_view path) {
    auto it = impl_->chunks.find(AssetPath::normalise(path));
    if (it == impl_->chunks.end()) {
        return;
    }
    for (int c = 0; c < kChannels; ++c) {
        if (Mix_Playing(c) && Mix_GetChunk(c) == it->second) {
            Mix_HaltChannel(c);
        }
    }
    Mix_FreeChunk(it->second);
    impl_->chunks.erase(it);
}

int SoundPlayer::playEffect(std::string_view path, bool loop) {
    int id = 0;
    if (impl_->deviceOpen) {
        Mix_Chunk* chunk = impl_->load(path);
        if (!chunk) {
            return 0;
        }
        int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (channel < 0 || channel >= kChannels) {
            log::debug("sound: no free channel for {}", std::string(path));
            return 0;
        }
        if (impl_->paused) {
            Mix_Pause(channel);
        }
        id = impl_->nextId++;
        impl_->channelIds[static_cast<std::size_t>(channel)] = id;
    } else {
        if (!impl_->locate(path)) {
            return 0;
        }
        id = impl_->nextId++;  // silence succeeds
    }
    impl_->played.emplace_back(path);
    return id;
}

void SoundPlayer::stopEffect(int id) {
    if (!impl_->deviceOpen || id <= 0) {
        return;
    }
    for (int c = 0; c < kChannels; ++c) {
        if (impl_->channelIds[static_cast<std::size_t>(c)] == id) {
            Mix_HaltChannel(c);
            impl_->channelIds[static_cast<std::size_t>(c)] = 0;
        }
    }
}

void SoundPlayer::stopAllEffects() {
    if (impl_->deviceOpen) {
        Mix_HaltChannel(-1);
    }
    std::fill(impl_->channelIds.begin(), impl_->channelIds.end(), 0);
}

void SoundPlayer::pauseAll() {
    impl_->paused = true;
    if (impl_->deviceOpen) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    }
}

void SoundPlayer::resumeAll() {
    impl_->paused = false;
    if (impl_->deviceOpen) {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

bool SoundPlayer::isPaused() const {
    return impl_->paused;
}

std::vector<std::string> SoundPlayer::takePlayed() {
    std::vector<std::string> out;
    out.swap(impl_->played);
    return out;
}

}  // namespace engine
