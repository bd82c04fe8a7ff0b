#include "engine/base/Engine.h"

#include "engine/base/Clock.h"
#include "engine/scene/Stage.h"

#include <memory>

namespace engine {

namespace {

struct Services {
    SystemClock systemClock;
    Clock* clock = &systemClock;
    std::filesystem::path assetRoot = "assets";
    std::filesystem::path writable = std::filesystem::temp_directory_path() / "vizir-tarv";
    // Lives until the process ends and is never torn down: scenes still on it at exit would
    // otherwise be destroyed after the stores their destructors empty.
    Stage* stage = nullptr;
};

Services& services() {
    static Services s;
    return s;
}

}  // namespace

Clock& Engine::clock() {
    return *services().clock;
}

void Engine::setClock(Clock* clock) {
    services().clock = clock ? clock : &services().systemClock;
}

const std::filesystem::path& Engine::assetRoot() {
    return services().assetRoot;
}

void Engine::setAssetRoot(std::filesystem::path root) {
    services().assetRoot = std::move(root);
}

const std::filesystem::path& Engine::writablePath() {
    return services().writable;
}

void Engine::setWritablePath(std::filesystem::path path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    services().writable = std::move(path);
}

Stage& Engine::stage() {
    auto& s = services().stage;
    if (!s) {
        static Stage* const made = new Stage();
        s = made;
    }
    return *s;
}

}  // namespace engine
