#pragma once
// The game server on this machine, run inside the game's own process when the settings name no
// server, so that a fresh install plays with nothing sent beyond this machine.
//
// It listens on a free loopback port, so other programs on this machine could reach it too, and
// keeps its database in a folder of the player's data.

#include <filesystem>
#include <memory>
#include <string>

namespace desktop {

class LocalServer {
  public:
    LocalServer();
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    /// Starts the server with its files in `folder`; answers whether one now runs.
    bool start(const std::filesystem::path& folder);
    /// Its base address ("http://127.0.0.1:<port>"), empty while none runs.
    const std::string& address() const { return address_; }
    /// Stops it, after the game has sent its last requests.
    void stop();

    struct Running;

  private:
    std::unique_ptr<Running> running_;
    std::string address_;
};

}  // namespace desktop
