/*
 * Keeps the session as one key=value line per field and reads it back the same way. Loading fills
 * a separate object and moves it over this one only once the token, id and name pass their checks,
 * so a damaged file leaves an empty, signed-out session bound to the same path. Saving hands any
 * failure back to the caller as text.
 */
#include "desktop/SocialSession.h"

#include "engine/base/Log.h"
#include "engine/storage/AtomicFile.h"

#include <algorithm>
#include <sstream>

namespace desktop {

namespace {

constexpr std::size_t kShortestToken = 16;
constexpr std::size_t kLongestToken = 128;
constexpr std::size_t kLongestField = 64;

// The cast matters where char is signed: bytes of accented UTF-8 letters would be negative there
// and count as control characters.
bool plain(const std::string& text) {
    return text.size() <= kLongestField && std::none_of(text.begin(), text.end(), [](char c) {
               return static_cast<unsigned char>(c) < 0x20;
           });
}

}  // namespace

bool SocialSession::isToken(const std::string& text) {
    return text.size() >= kShortestToken && text.size() <= kLongestToken &&
           std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
           });
}

void SocialSession::load() {
    *this = SocialSession(file_);
    std::string why;
    std::optional<std::string> text = engine::AtomicFile::read(file_, &why);
    if (!text) {
        // No text and no reason passes silently. In both cases the session stays reset.
        if (!why.empty()) {
            engine::log::info("the social session cannot be read: {}", why);
        }
        return;
    }
    SocialSession read(file_);
    std::istringstream lines(*text);
    std::string line;
    while (std::getline(lines, line)) {
        // Only the first '=' splits, so "name=a=b" gives the value "a=b". Unknown keys are
        // ignored, and the last of repeated keys wins.
        const auto eq = line.find('=');
        if (eq == std::string::npos) {
            continue;
        }
        const std::string key = line.substr(0, eq);
        const std::string value = line.substr(eq + 1);
        if (key == "token") {
            read.token = value;
        } else if (key == "user") {
            read.userId = value;
        } else if (key == "name") {
            read.name = value;
        } else if (key == "signed-in") {
            read.signedIn = value == "yes";
        }
    }
    // A file without a token line fails here, as the empty token is too short; an empty id or name
    // passes.
    if (!isToken(read.token) || !plain(read.userId) || !plain(read.name)) {
        engine::log::info("the social session file is damaged; the player is signed out");
        return;
    }
    *this = std::move(read);
}

std::string SocialSession::save() const {
    std::string text = "token=" + token + "\nuser=" + userId + "\nname=" + name +
                       "\nsigned-in=" + (signedIn ? "yes" : "no") + "\n";
    return engine::AtomicFile::write(file_, text, 0600);
}

}  // namespace desktop
