// vizir-server: the game server on its own, so that several players share rooms.
#include "server/GameServer.h"

#include <spdlog/spdlog.h>
#include <CLI/CLI.hpp>

#include <unistd.h>
#include <csignal>
#include <cstdio>

namespace {

/// The world file beside a checkout or an installed tree, when none is named.
std::filesystem::path findWorld(const char* argv0) {
    std::error_code ec;
    // The link leads to the real executable even when it was started through PATH or a symbolic
    // link. With the error code, a failure does not throw, and the folder in argv[0] is used
    // instead.
    const auto exe = std::filesystem::canonical("/proc/self/exe", ec);
    const auto here = ec ? std::filesystem::path(argv0).parent_path() : exe.parent_path();
    // The first existing candidate wins. An executable in /usr/bin finds
    // /usr/share/vizir-tarv/world/world.toml through the second one.
    for (const auto& candidate :
         {here / "../../../assets/world/world.toml", here / "../share/vizir-tarv/world/world.toml",
          here / "../assets/world/world.toml", std::filesystem::path("assets/world/world.toml")}) {
        if (std::filesystem::exists(candidate, ec)) {
            return candidate.lexically_normal();
        }
    }
    // Reached when no candidate exists, so the caller still gets a path to name.
    return "assets/world/world.toml";
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{
        "The Vizir Tarv game server. It trusts what players say of their own winnings: run it for "
        "people who trust each other."};
    std::string listen = "127.0.0.1:8084";
    std::string dataDir = "vizir-server-data";
    std::string world;
    app.add_option("--listen", listen, "HOST:PORT to listen on (loopback unless told otherwise)");
    app.add_option("--data-dir", dataDir, "folder of the database and shared pictures");
    app.add_option("--world", world, "the world file");
    CLI11_PARSE(app, argc, argv);

    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // Must come before the server is made: threads inherit the mask of their creator. An unblocked
    // SIGTERM would end the process by default, without reaching server.stop().
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    server::GameServer server(
        {.listenAddress = listen,
         .dataDir = dataDir,
         .worldFile = world.empty() ? findWorld(argv[0]) : std::filesystem::path(world)});
    // An empty text means success.
    if (const std::string error = server.start(); !error.empty()) {
        std::fprintf(stderr, "vizir-server: %s\n", error.c_str());
        return 1;
    }
    spdlog::info("vizir-server listening on port {} ({}), data in {}", server.port(), listen, dataDir);
    int received = 0;
    // The main thread sleeps here until one of the blocked signals is pending, then shuts down in
    // ordinary code rather than in a signal handler.
    sigwait(&signals, &received);
    spdlog::info("vizir-server stopping");
    server.stop();
    return 0;
}
