#include "desktop/LocalServer.h"

#include "engine/base/Log.h"

namespace desktop {

/// What the server library hands back while it runs.
struct LocalServer::Running {};

LocalServer::LocalServer() = default;

LocalServer::~LocalServer() {
    stop();
}

bool LocalServer::start(const std::filesystem::path& folder) {
    (void)folder;
    engine::log::warn(
        "this build has no game server of its own; set \"server\" in the settings file to play");
    return false;
}

void LocalServer::stop() {
    running_.reset();
    address_.clear();
}

}  // namespace desktop
