/*
 * Owns the parts of the server and decides when requests reach them. open() loads the world, opens
 * the database and builds the game; startListening() puts an HTTP listener in front, whose
 * callback leads to the same handle() that in-process callers use. One mutex covers setup and
 * handling, so requests run one at a time. After listen(), they wait on a condition variable until
 * open() ends, and get a 503 if it produced no game.
 */
#include "server/GameServer.h"

#include "server/Database.h"
#include "server/Game.h"
#include "server/HttpListener.h"
#include "server/World.h"

#include <system_error>

namespace server {

GameServer::GameServer(GameServerOptions options) : options_(std::move(options)) {
    if (!options_.clock) {
        ownClock_ = std::make_unique<SystemClock>();
        options_.clock = ownClock_.get();
    }
    if (!options_.random) {
        ownRandom_ = std::make_unique<SystemRandom>();
        options_.random = ownRandom_.get();
    }
}

GameServer::~GameServer() {
    stop();
}

std::string GameServer::open() {
    std::lock_guard lock(mutex_);
    if (game_) {
        return {};
    }
    // Requests that came in while opening go on however it ends.
    struct Done {
        GameServer& server;
        // Runs on each later way out of open(), errors included. It is destroyed before `lock`, so
        // the flag changes while the mutex is still held.
        ~Done() {
            server.awaitingOpen_ = false;
            server.opened_.notify_all();
        }
    } done{*this};
    std::string error;
    auto world = World::load(options_.worldFile.string(), error);
    if (!world) {
        return error;
    }
    std::error_code ec;
    std::filesystem::create_directories(options_.dataDir, ec);
    if (ec) {
        return "cannot make the data folder " + options_.dataDir.string() + ": " + ec.message();
    }
    auto db = std::make_unique<Database>();
    if (error = db->open((options_.dataDir / "server.db").string()); !error.empty()) {
        return error;
    }
    world_ = std::make_unique<World>(std::move(*world));
    const auto colon = options_.listenAddress.rfind(':');
    std::string host =
        colon == std::string::npos ? options_.listenAddress : options_.listenAddress.substr(0, colon);
    if (host.empty() || host == "0.0.0.0" || host == "::" || host == "[::]") {
        host = "127.0.0.1";
    }
    auto game = std::make_unique<Game>(
        *world_, *db, *options_.clock, *options_.random, options_.dataDir,
        host + ":" + (colon == std::string::npos ? "8084" : options_.listenAddress.substr(colon + 1)));
    try {
        game->prepare();
    } catch (const std::exception& e) {
        return "cannot use the database in " + options_.dataDir.string() + ": " + e.what();
    }
    // Set only after prepare() has succeeded, so a failed open() leaves no game behind and can be
    // tried again. The move keeps the Database object where it is, and the game's reference to it
    // stays good.
    db_ = std::move(db);
    game_ = std::move(game);
    tellFallbackHost();
    return {};
}

std::string GameServer::start() {
    if (std::string error = open(); !error.empty()) {
        return error;
    }
    std::lock_guard lock(mutex_);
    return startListening();
}

std::string GameServer::listen() {
    std::lock_guard lock(mutex_);
    if (listener_) {
        return {};
    }
    std::string error = startListening();
    // Nothing waits if the game is already open. A request arriving before this line is held by
    // the mutex, so it sees the flag set.
    awaitingOpen_ = error.empty() && !game_;
    return error;
}

std::string GameServer::startListening() {
    if (listener_) {
        return {};
    }
    auto listener = std::make_unique<HttpListener>([this](const Request& r) { return handle(r); });
    if (std::string error = listener->start(options_.listenAddress); !error.empty()) {
        return error;
    }
    listener_ = std::move(listener);
    tellFallbackHost();
    return {};
}

// Called from both open() and startListening(), as either may finish last. The port comes from the
// listener, because the options may say 0.
void GameServer::tellFallbackHost() {
    if (game_ && listener_) {
        const auto colon = options_.listenAddress.rfind(':');
        game_->setFallbackHost(options_.listenAddress.substr(0, colon) + ":" +
                               std::to_string(listener_->port()));
    }
}

int GameServer::port() const {
    return listener_ ? listener_->port() : 0;
}

void GameServer::stop() {
    std::unique_ptr<HttpListener> listener;
    {
        std::lock_guard lock(mutex_);
        listener = std::move(listener_);
    }
    // Stopping waits for requests in flight, which take the lock themselves.
    listener.reset();
}

Response GameServer::handle(const Request& request) {
    std::unique_lock lock(mutex_);
    opened_.wait(lock, [&] { return !awaitingOpen_; });
    if (!game_) {
        return Response::error(503, "the server has not started");
    }
    return game_->handle(request);
}

void GameServer::setBlocked(int account, bool blocked) {
    std::lock_guard lock(mutex_);
    if (game_) {
        game_->setBlocked(account, blocked);
    }
}

}  // namespace server
