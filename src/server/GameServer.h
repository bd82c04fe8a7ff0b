#pragma once

#include "server/Clock.h"
#include "server/HttpMessage.h"
#include "server/RandomSource.h"

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

namespace server {

class Game;
class HttpListener;
class Database;
struct World;

struct GameServerOptions {
    /// "HOST:PORT"; port 0 takes a free one. Loopback unless told otherwise: the game lets a
    /// player state their own winnings, so the server is for people who trust each other.
    std::string listenAddress = "127.0.0.1:8084";
    /// Holds the database ("server.db") and shared pictures ("shares/").
    std::filesystem::path dataDir = ".";
    std::filesystem::path worldFile;
    /// Time and chance; the system's own when not given. They must outlive the server.
    const Clock* clock = nullptr;
    RandomSource* random = nullptr;
};

/// The local game server and social network. The same code answers over HTTP and through the
/// in-process entry `handle`, which a host on a simulated clock calls directly.
///
/// ```
/// GameServer server({.listenAddress = "127.0.0.1:0", .dataDir = dir, .worldFile = world});
/// if (auto error = server.start(); !error.empty()) { fail(error); }
/// int port = server.port();
/// ```
class GameServer {
  public:
    explicit GameServer(GameServerOptions options);
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    /// Reads the world, opens the database and listens. Returns an empty text, or one line
    /// saying what stopped it (a busy port, an unreadable database or world file).
    std::string start();
    /// Reads the world and opens the database without listening, for the in-process entry only,
    /// or after listen().
    std::string open();
    /// Listens before the world and the database are open, so that the port is known at once;
    /// open() must follow. Requests wait for it, and are refused if it failed.
    std::string listen();
    /// The port it listens on; 0 before start.
    int port() const;
    void stop();

    /// Answers one request exactly as over HTTP. Safe to call from any thread.
    Response handle(const Request& request);

    /// Blocks or unblocks an account.
    void setBlocked(int account, bool blocked);

  private:
    GameServerOptions options_;
    std::unique_ptr<Clock> ownClock_;
    std::unique_ptr<RandomSource> ownRandom_;
    std::unique_ptr<World> world_;
    std::unique_ptr<Database> db_;
    std::unique_ptr<Game> game_;
    std::unique_ptr<HttpListener> listener_;
    std::mutex mutex_;
    /// Set by listen() while open() has not finished; requests wait on `opened_`.
    bool awaitingOpen_ = false;
    std::condition_variable opened_;

    /// With `mutex_` held.
    std::string startListening();
    void tellFallbackHost();
};

}  // namespace server
