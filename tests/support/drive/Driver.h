#pragma once
// Plays the real game through its real input path, with no window and on a simulated clock.
//
// One command in, one line of JSON out. The scenario tests use this class directly; vizir-drive
// wraps it for the command line.

#include "game/GameProbe.h"

#include "engine/net/HttpClient.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Renderer;
}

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

    /// Answers a request as the game's would be: for a player who is not playing just now.
    engine::HttpResponse handle(const engine::HttpRequest& request);

    struct Impl;
    Impl& impl() { return *impl_; }

  private:
    std::unique_ptr<Impl> impl_;
};

struct DriverOptions {
    std::string serverUrl;          ///< empty: the local server runs in-process on the simulated clock
    std::filesystem::path dataDir;  ///< empty: a fresh temporary folder, removed at the end
    std::uint64_t seed = 1;
    bool phone = false;               ///< report a 5-inch screen instead of a tablet's
    std::filesystem::path assetRoot;  ///< empty: VIZIR_ASSETS, or build/assets beside the program
    /// Draws on this renderer instead of a surface of the driver's own (a benchmark's window, or a
    /// surface of another size); the caller keeps it alive until the driver is gone.
    engine::Renderer* renderer = nullptr;
    SharedServer* sharedServer = nullptr;  ///< when set, the server and clock to use (serverUrl stays empty)
    /// Start as a player who has not been through the first-run tutorial. By default every step is
    /// stored as done before the game starts, so that its overlays do not stand in a test's way.
    bool freshPlayer = false;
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
    /// Runs one frame as a window's loop does: the clock moves on a frame, and pictures loading in
    /// the background arrive when they are ready rather than before the next frame.
    void step();
    /// Draws the current frame on the driver's renderer, without presenting it anywhere.
    void render();
    /// Nothing the game sent waits for its answer, and nothing waits to be sent.
    bool isQuiet() const;
    /// The player as a fresh start of this device would find them on the server (the game's last
    /// sign-in, sent again at once); nothing while the game has not signed in or the server refuses.
    std::optional<game::ProfileProbe> signInAgain();
    /// How many of the game's sign-ins reached the server since the driver started.
    int signIns() const;
    /// Whether the simulated network is on.
    bool isOnline() const;
    /// Real time the in-process server spent answering the game, so far; inside step(), but the
    /// server's work, not the game's.
    double serverSeconds() const;

    struct Impl;

  private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace drive
