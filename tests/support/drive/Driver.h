#pragma once
// Plays the real game through its real input path, with no window and on a simulated clock.
//
// One command in, one line of JSON out. The scenario tests use this class directly; vizir-drive
// wraps it for the command line.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace drive {

class LocalServerLink;

/// An in-process server that several drivers use one after another, on one simulated clock that
/// runs only while a driver does: players take turns on it, and the server remembers each of them.
class SharedServer {
  public:
    SharedServer(const std::filesystem::path& dataDir, std::uint64_t seed);
    ~SharedServer();
    SharedServer(const SharedServer&) = delete;
    SharedServer& operator=(const SharedServer&) = delete;

    struct Impl;
    Impl& impl() { return *impl_; }

  private:
    std::unique_ptr<Impl> impl_;
};

struct DriverOptions {
    std::string serverUrl;          ///< empty: the local server runs in-process on the simulated clock
    std::filesystem::path dataDir;  ///< empty: a fresh temporary folder, removed at the end
    std::uint64_t seed = 1;
    bool phone = false;                    ///< report a 5-inch screen instead of a tablet's
    std::filesystem::path assetRoot;       ///< empty: VIZIR_ASSETS, or build/assets beside the program
    SharedServer* sharedServer = nullptr;  ///< when set, the server and clock to use (serverUrl stays empty)
};

class Driver {
  public:
    explicit Driver(DriverOptions options);
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    /// Runs one command line and answers its JSON.
    std::string run(std::string_view line);
    /// Shuts down as the window's close button does.
    void shutDown();
    bool hasEnded() const;

    /// Runs frames for a number of simulated seconds (what "wait" does).
    void wait(double seconds);

    struct Impl;

  private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace drive
