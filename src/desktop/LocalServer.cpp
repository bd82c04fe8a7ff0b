/*
 * Runs a game server inside this process on a loopback port that the system picks. Starting binds
 * the port at once and leaves opening the world and the database to a thread, so the address is
 * known before the server can answer. Stopping waits for that thread, then stops the server and
 * clears the address.
 */
#include "desktop/LocalServer.h"

#include "engine/base/Engine.h"
#include "engine/base/Log.h"

#include "server/GameServer.h"

#include <thread>

namespace desktop {

namespace {

/// The world the server plays: baked beside the other assets, or in the source tree of a checkout.
std::filesystem::path worldFile() {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path baked = engine::Engine::assetRoot() / "world" / "world.toml";
    if (fs::exists(baked, ec)) {
        return baked;
    }
    // From /w/build/a/b/game this leads to /w/assets/world/world.toml.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    fs::path source = exe.parent_path() / ".." / ".." / ".." / "assets" / "world" / "world.toml";
    return fs::weakly_canonical(source, ec);
}

}  // namespace

struct LocalServer::Running {
    explicit Running(server::GameServerOptions options) : server(std::move(options)) {}
    server::GameServer server;
    // Declared after server so that it is destroyed, and joined, first: the thread uses server by
    // reference.
    std::jthread opening;
};

bool LocalServer::start(const std::filesystem::path& folder) {
    auto running = std::make_unique<Running>(server::GameServerOptions{
        .listenAddress = "127.0.0.1:0", .dataDir = folder, .worldFile = worldFile()});
    if (std::string error = running->server.listen(); !error.empty()) {
        engine::log::error("the game's own server did not start: {}", error);
        return false;
    }
    // The listen address asks for port 0, any free one, so the real number exists only once
    // listen() has succeeded.
    address_ = "http://127.0.0.1:" + std::to_string(running->server.port());
    // The world and the database open while the game starts; its first requests wait for them.
    running->opening = std::jthread([&server = running->server] {
        if (std::string error = server.open(); !error.empty()) {
            engine::log::error("the game's own server cannot answer: {}", error);
        }
    });
    // Moving the pointer leaves the Running object where it is, so the thread's reference stays
    // good.
    running_ = std::move(running);
    engine::log::info("the game's own server listens on {}", address_);
    return true;
}

void LocalServer::stop() {
    if (running_) {
        if (running_->opening.joinable()) {
            running_->opening.join();
        }
        running_->server.stop();
    }
    running_.reset();
    address_.clear();
}

// Defined here, where Running is complete, because unique_ptr must be able to destroy it.
LocalServer::LocalServer() = default;

LocalServer::~LocalServer() {
    stop();
}

}  // namespace desktop
