/*
 * Gives the game a social network whose requests are POSTs to the server named in the settings.
 * The session, loaded from a file at construction, holds the name, the token and the signed-in
 * mark that the other calls test and send. Login and share first ask through a dialog and then
 * post; results come back later through the listener, which may be absent and is tested before
 * use. Outside login, a 401 answer signs the player out. Callbacks from dialogs and requests act
 * only while a shared mark shows that the plugin still exists.
 */
#include "desktop/SocialNetworkPlugin.h"

#include "desktop/SocialNetworkDialogs.h"
#include "engine/base/Log.h"
#include "engine/platform/Settings.h"
#include "engine/storage/AtomicFile.h"
#include "engine/ui/Utf8.h"
#include "game/client/FormBody.h"
#include "game/client/JsonReader.h"

#include <algorithm>

namespace desktop {

namespace {

/// What the network keeps of a first name.
constexpr std::size_t kNameBytes = 32;
/// The largest picture a share sends; the network refuses larger ones.
constexpr std::uintmax_t kLargestShare = 8 * 1024 * 1024;

// Skips entries that are not objects or carry no id, since invitations name friends by id.
std::vector<engine::SocialFriend> readPeople(const JsonValue& root) {
    std::vector<engine::SocialFriend> people;
    for (const JsonValue& p : root["data"].elements()) {
        if (!p.isObject()) {
            continue;
        }
        engine::SocialFriend f;
        f.id = p["id"].text().value_or(std::string());
        f.name = p["name"].text().value_or(std::string());
        // Comes after name because it falls back on it: an entry with the name "Ana" and no first
        // name gets "Ana" here too.
        f.firstName = p["first_name"].text().value_or(f.name);
        f.pictureUrl = p["picture"]["data"]["url"].text().value_or(std::string());
        f.installed = p["installed"].isTrue();
        if (!f.id.empty()) {
            people.push_back(std::move(f));
        }
    }
    return people;
}

}  // namespace

SocialNetworkPlugin::SocialNetworkPlugin(std::filesystem::path sessionFile)
    : session_(std::move(sessionFile)) {
    session_.load();
}

// Once the members are destroyed, the weak pointers to alive_ held by open dialogs and requests
// expire, which is what their callbacks test.
SocialNetworkPlugin::~SocialNetworkPlugin() {
    *alive_ = false;
}

void SocialNetworkPlugin::init() {
    engine::log::debug("local social network: {}", session_.signedIn ? "signed in" : "signed out");
}

// Turns typed text into the name to send, or an empty string when nothing but spaces is left. "
// Ana  " has its first letter at 2 and its last at 4, so 4 - 2 + 1 = 3 bytes are kept.
std::string SocialNetworkPlugin::cleanName(std::string_view typed) {
    std::string text = engine::utf8::sanitize(typed, false);
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    std::string name(engine::utf8::prefix(text, kNameLength));
    // Bytes are limited as well, since a letter outside ASCII takes two to four of them in UTF-8.
    // A name of exactly 32 bytes stays whole.
    while (name.size() > kNameBytes) {
        engine::utf8::popBack(name);
    }
    return name;
}

// ---- The session ------------------------------------------------------------------------------

void SocialNetworkPlugin::login(const std::vector<std::string>& /*readPermissions*/) {
    // A second call while the box is open is dropped without a word to the listener.
    if (loginOpen_) {
        return;
    }
    loginOpen_ = true;
    std::weak_ptr<bool> alive = alive_;
    SocialNetworkDialogs::askName(session_.name, [this, alive](std::optional<std::string> typed) {
        // Tested before any member is touched: the answer can come after the plugin is gone.
        if (alive.expired()) {
            return;
        }
        loginOpen_ = false;
        // A cancel and a name of spaces both end up empty here; typed still tells them apart for
        // the listener's message.
        std::string name = typed ? cleanName(*typed) : std::string();
        if (name.empty()) {
            if (listener()) {
                listener()->onLogin(false, typed ? "no name was given" : "cancelled");
            }
            return;
        }
        signIn(name);
    });
}

// Sends the name, and with it the token of an earlier session when one is kept. Nothing in the
// session changes until the answer holds a valid token.
void SocialNetworkPlugin::signIn(const std::string& name) {
    FormBody body;
    body.text("firstname", name);
    if (SocialSession::isToken(session_.token)) {
        body.text("token", session_.token);
    }
    post("/Social/Login", body.str(), [this](const engine::HttpResponse& response) {
        std::optional<JsonDocument> answer =
            response.status == 200 ? JsonDocument::parse(response.body) : std::nullopt;
        const std::string token = answer ? answer->root()["token"].text().value_or("") : "";
        // One test covers a failed request, a body that is not JSON and a missing or malformed
        // token, because the first two leave token empty.
        if (!SocialSession::isToken(token)) {
            engine::log::info("the local network refused the login ({})", response.status);
            SocialNetworkDialogs::tell("The local network did not answer. Is the game server running?");
            if (listener()) {
                listener()->onLogin(false, "the local network did not answer");
            }
            return;
        }
        session_.token = token;
        session_.userId = answer->root()["id"].text().value_or("");
        session_.name = answer->root()["name"].text().value_or("");
        session_.signedIn = true;
        // A failed save does not undo the login: the player is signed in for this run, only not
        // remembered.
        if (std::string why = session_.save(); !why.empty()) {
            engine::log::warn("the social session could not be kept: {}", why);
        }
        if (listener()) {
            listener()->onLogin(true, "signed in");
        }
    });
}

// Ends the session but keeps token, id and name, so the next login can offer the name and send the
// token again. Meanwhile accessToken and userId answer with empty strings.
void SocialNetworkPlugin::logout() {
    session_.signedIn = false;
    friends_.clear();
    if (std::string why = session_.save(); !why.empty()) {
        engine::log::warn("the social session could not be kept: {}", why);
    }
}

bool SocialNetworkPlugin::isLoggedIn() const {
    return session_.signedIn;
}

std::string SocialNetworkPlugin::accessToken() const {
    return session_.signedIn ? session_.token : std::string();
}

std::string SocialNetworkPlugin::userId() const {
    return session_.signedIn ? session_.userId : std::string();
}

// Callers run this before they report, so the listener already finds the player signed out. The
// signedIn test keeps several refused requests from each saving the session again.
void SocialNetworkPlugin::forgetIfRefused(const engine::HttpResponse& response) {
    if (response.status == 401 && session_.signedIn) {
        engine::log::info("the local network no longer knows this account; signed out");
        logout();
    }
}

// ---- Requests ---------------------------------------------------------------------------------

void SocialNetworkPlugin::post(const std::string& path, const std::string& body, Answer answer,
                               std::string extraQuery) {
    engine::HttpRequest request;
    request.method = engine::HttpRequest::Method::Post;
    request.url = engine::Settings::shared().get("server") + path + extraQuery;
    // The path alone, without extraQuery, which for a share carries the access token.
    request.tag = path;
    request.body = body;
    // A non-empty query means that the body is the picture itself; otherwise the body holds form
    // fields.
    request.headers.emplace_back("Content-Type",
                                 extraQuery.empty() ? "application/x-www-form-urlencoded" : "image/png");
    // Guards the answers passed to post, which may therefore use the plugin without a test of
    // their own.
    std::weak_ptr<bool> alive = alive_;
    engine::HttpClient::shared().send(std::move(request),
                                      [alive, answer = std::move(answer)](const engine::HttpResponse& r) {
                                          if (!alive.expired()) {
                                              answer(r);
                                          }
                                      });
}

void SocialNetworkPlugin::api(const std::string& path, const std::string& /*method*/,
                              const std::map<std::string, std::string>& /*params*/, const std::string& tag) {
    // The tag decides first. Friend lists report success and failure alike through onFetchFriends;
    // another tag is served for the path "me" alone and reaches onAPI only on status 200, so a
    // failure there is silent.
    if (tag == kFriendsTag) {
        const char* route = path == "me/friends"             ? "/Social/Friends"
                            : path == "me/invitable_friends" ? "/Social/InvitableFriends"
                                                             : nullptr;
        auto told = [this](bool ok) {
            if (listener()) {
                listener()->onFetchFriends(ok, ok ? "" : "the friends did not come");
            }
        };
        if (!route || !session_.signedIn) {
            friends_.clear();
            told(false);
            return;
        }
        fetchFriends(route, told);
        return;
    }
    if (path != "me" || !session_.signedIn) {
        engine::log::debug("the local network has no answer for {}", path);
        return;
    }
    FormBody body;
    body.text("accesstoken", session_.token);
    post("/Social/Me", body.str(), [this, tag](const engine::HttpResponse& response) {
        forgetIfRefused(response);
        if (response.status == 200 && listener()) {
            listener()->onAPI(tag, response.body);
        }
    });
}

void SocialNetworkPlugin::fetchFriends(const std::string& path, std::function<void(bool ok)> done) {
    FormBody body;
    body.text("accesstoken", session_.token);
    post(path, body.str(), [this, done = std::move(done)](const engine::HttpResponse& response) {
        forgetIfRefused(response);
        std::optional<JsonDocument> answer =
            response.status == 200 ? JsonDocument::parse(response.body) : std::nullopt;
        // Replaced before done runs, so that a listener reading the list in that call finds the
        // new one. A failed answer empties it; a good answer without friends also gives an empty
        // list but counts as success.
        friends_ = answer ? readPeople(answer->root()) : std::vector<engine::SocialFriend>{};
        done(answer.has_value());
    });
}

void SocialNetworkPlugin::requestInvitableFriends(const std::map<std::string, std::string>& /*params*/) {
    if (!session_.signedIn) {
        return;
    }
    FormBody body;
    body.text("accesstoken", session_.token);
    post("/Social/InvitableFriends", body.str(), [this](const engine::HttpResponse& response) {
        forgetIfRefused(response);
        std::optional<JsonDocument> answer =
            response.status == 200 ? JsonDocument::parse(response.body) : std::nullopt;
        // Hands the people straight to the listener and leaves friends_ alone; a failure is not
        // reported.
        if (answer && listener()) {
            listener()->onRequestInvitableFriends(readPeople(answer->root()));
        }
    });
}

void SocialNetworkPlugin::inviteFriendsWithInviteIds(const std::vector<std::string>& ids,
                                                     const std::string& /*title*/,
                                                     const std::string& /*text*/) {
    auto told = [this](bool ok, const std::string& message) {
        if (listener()) {
            listener()->onInviteFriendsWithInviteIdsResult(ok, message);
        }
    };
    if (!session_.signedIn) {
        told(false, "not signed in");
        return;
    }
    std::string to;
    for (const std::string& id : ids) {
        // Puts a comma before each id but the first: "12" and "34" become "12,34".
        to += (to.empty() ? "" : ",") + id;
    }
    FormBody body;
    body.text("accesstoken", session_.token).text("to", to);
    post("/Social/Invite", body.str(), [this, told](const engine::HttpResponse& response) {
        forgetIfRefused(response);
        told(response.status == 200, response.status == 200 ? "invited" : "the invitation was refused");
    });
}

// ---- Shares -----------------------------------------------------------------------------------

void SocialNetworkPlugin::share(const engine::SocialShare& share) {
    auto failed = [this](const std::string& why) {
        if (listener()) {
            listener()->onSharedFailed(why);
        }
    };
    if (!session_.signedIn) {
        failed("not signed in");
        return;
    }
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(share.picturePath, ec);
    // The size is tested before reading, so that a huge file is not loaded. 8388608 bytes pass,
    // one more does not; an error such as a missing file ends in the same failure.
    std::optional<std::string> png =
        !ec && size <= kLargestShare ? engine::AtomicFile::read(share.picturePath) : std::nullopt;
    if (!png) {
        failed("the picture cannot be read");
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    // The share and the picture are copied, since the caller's references may be gone when the
    // player answers. What is sent is the picture that was previewed, even if the file changes
    // meanwhile.
    SocialNetworkDialogs::confirmShare(share, *png, [this, alive, share, png = *png](bool save) {
        if (alive.expired()) {
            return;
        }
        if (!save) {
            if (listener()) {
                listener()->onSharedCancel();
            }
            return;
        }
        sendShare(share, png);
    });
}

void SocialNetworkPlugin::sendShare(const engine::SocialShare& share, const std::string& png) {
    // The network keeps captions on one line.
    auto oneLine = [](const std::string& text) {
        std::string line = engine::utf8::sanitize(text, true);
        std::replace(line.begin(), line.end(), '\n', ' ');
        return line;
    };
    // The picture takes up the whole body, so the token and the captions travel in the query.
    FormBody query;
    query.text("accesstoken", session_.token)
        .text("title", oneLine(share.title))
        .text("text", oneLine(share.text));
    post(
        "/Social/Share", png,
        [this](const engine::HttpResponse& response) {
            // Comes before the listener test, so a refused token signs the player out even when
            // nobody listens.
            forgetIfRefused(response);
            if (!listener()) {
                return;
            }
            if (response.status == 200) {
                listener()->onSharedSuccess("saved on the local network");
            } else {
                engine::log::info("the local network did not keep the share ({} {})", response.status,
                                  response.error);
                listener()->onSharedFailed("the local network did not keep the picture");
            }
        },
        "?" + query.str());
}

}  // namespace desktop
