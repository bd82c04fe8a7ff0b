/*
 * Takes each folder from its environment variable when that holds an absolute path, and otherwise
 * from a fixed path below the home folder.
 */
#include "desktop/XdgFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace desktop {

namespace {

std::filesystem::path fromEnvironment(const char* name, const char* fallbackBelowHome) {
    const char* value = std::getenv(name);
    if (value && value[0] == '/') {
        return value;
    }
    return XdgFolders::home() / fallbackBelowHome;
}

}  // namespace

std::filesystem::path XdgFolders::home() {
    if (const char* h = std::getenv("HOME"); h && h[0] == '/') {
        return h;
    }
    // Without an absolute HOME, the password database entry of the real user id decides, and "/"
    // is the last resort.
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) {
        return pw->pw_dir;
    }
    return "/";
}

std::filesystem::path XdgFolders::config() {
    return fromEnvironment("XDG_CONFIG_HOME", ".config");
}

std::filesystem::path XdgFolders::data() {
    return fromEnvironment("XDG_DATA_HOME", ".local/share");
}

}  // namespace desktop
