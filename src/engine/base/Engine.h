#pragma once
// The engine's process-wide services, set up by the host (or by a test) and reached from anywhere.
// Each is created on first use with a default that needs no window: a system clock, an asset folder
// named by the host, and so on.

#include <filesystem>
#include <string>

namespace engine {

class Clock;
class Stage;

class Engine {
  public:
    /// The clock that timers, the key-value store's users and the random seed read.
    static Clock& clock();
    /// Replaces the clock; the caller keeps it alive. nullptr restores the system clock.
    static void setClock(Clock* clock);

    /// The folder that asset paths are relative to.
    static const std::filesystem::path& assetRoot();
    static void setAssetRoot(std::filesystem::path root);

    /// The writable folder (friend pictures, snapshots). Created when set.
    static const std::filesystem::path& writablePath();
    static void setWritablePath(std::filesystem::path path);

    /// The frame loop, scenes and input. Exists once the host or a test has created it.
    static Stage& stage();
};

}  // namespace engine
