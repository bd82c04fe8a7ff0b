#include "engine/platform/UrlOpener.h"

#include "engine/base/Log.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <thread>

extern char** environ;

namespace engine {

namespace {

bool isWebAddress(std::string_view url) {
    auto startsWith = [&](std::string_view prefix) {
        return url.size() > prefix.size() &&
               std::equal(prefix.begin(), prefix.end(), url.begin(), [](char wanted, char c) {
                   return std::tolower(static_cast<unsigned char>(c)) == wanted;
               });
    };
    if (!startsWith("http://") && !startsWith("https://")) {
        return false;
    }
    // Spaces and control characters have no place in an address; refusing them keeps odd input out
    // of the browser's command line.
    return std::none_of(url.begin(), url.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
}

/// Hands the address to the desktop's opener as one argument, with no shell in between.
bool launchBrowser(std::string_view url) {
    std::string address(url);
    char program[] = "xdg-open";
    char* argv[] = {program, address.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", 0, 0);
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        log::warn("cannot start xdg-open: {}", std::strerror(rc));
        return false;
    }
    // The opener may outlive this call; reap it in the background so it leaves no zombie.
    std::thread([pid] {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

std::function<bool(std::string_view)>& handler() {
    static std::function<bool(std::string_view)> h = launchBrowser;
    return h;
}

}  // namespace

bool UrlOpener::open(std::string_view url) {
    if (!isWebAddress(url)) {
        log::warn("refused to open an address that is not http or https");
        return false;
    }
    auto& h = handler();
    return h && h(url);
}

void UrlOpener::setHandler(std::function<bool(std::string_view)> h) {
    handler() = h ? std::move(h) : std::function<bool(std::string_view)>(launchBrowser);
}

}  // namespace engine
