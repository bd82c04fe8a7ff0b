#pragma once
// Sound effects (mp3 files under the asset folder). Without a sound device everything is silent
// and every call still succeeds.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SoundPlayer {
  public:
    static SoundPlayer& shared();

    /// Opens the device; answers false (and stays silent) when there is none.
    bool open();
    /// Opens the device on a thread of its own, for a host that must not wait for it: until it is
    /// open everything is silent, and effects preloaded meanwhile are decoded on that thread.
    void openInBackground();
    void close();
    /// Whether the device is open (a background opening counts once it is taken over).
    bool isOpen() const;
    bool isSilent() const;

    /// Decodes an effect ahead of its first play, on a thread: a frame never waits for it.
    void preloadEffect(std::string_view path);
    void unloadEffect(std::string_view path);
    /// Plays an effect once (or looping); answers an id for stopEffect, 0 when nothing plays.
    int playEffect(std::string_view path, bool loop = false);
    void stopEffect(int id);
    void stopAllEffects();
    /// Pauses and resumes everything, background music included.
    void pauseAll();
    void resumeAll();
    bool isPaused() const;

    /// Effects started since the last call, oldest first (tests and the driver ask).
    std::vector<std::string> takePlayed();

    struct Impl;

  private:
    SoundPlayer();
    ~SoundPlayer();
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
