/*
 * Connects the social plugin to the game's client: calls go out through the plugin, and its
 * answers come back through the listener methods. A successful login and an answered sign-out end
 * alike, with a new login call and a fresh front scene. Friends are loaded in two rounds, first
 * installed and then invitable, and fetchingInstalledFriends tells onFetchFriends which round an
 * answer belongs to.
 */
#include "game/social/FacebookManager.h"

#include "engine/base/Engine.h"
#include "engine/base/Log.h"
#include "engine/platform/MessageBox.h"
#include "engine/scene/Stage.h"
#include "game/client/FormBody.h"
#include "game/client/JsonReader.h"
#include "game/client/VizirClient.h"
#include "game/core/FrontScene.h"
#include "game/core/Singleton.h"
#include "game/core/VizirNativeUtils.h"

namespace {

const std::map<std::string, std::string> kFriendFields{
    {"limit", "5000"}, {"fields", "name,picture,email,id,user_friends,first_name"}};

}  // namespace

FacebookManager* FacebookManager::getInstance() {
    return Singleton<FacebookManager>::get();
}

void FacebookManager::destroyInstance() {
    Singleton<FacebookManager>::destroy();
}

FacebookManager::FacebookManager() {
    // The plugin keeps a plain pointer to this object, so the destructor has to take it back.
    engine::SocialPlugin::shared().setListener(this);
}

FacebookManager::~FacebookManager() {
    // A listener that someone else has set in the meantime is left in place.
    if (engine::SocialPlugin::shared().listener() == this) {
        engine::SocialPlugin::shared().setListener(nullptr);
    }
}

bool FacebookManager::isLoggedIntoFacebook() {
    return engine::SocialPlugin::shared().isLoggedIn();
}

std::string FacebookManager::accessToken() {
    return engine::SocialPlugin::shared().accessToken();
}

std::string FacebookManager::pluginUserId() {
    return engine::SocialPlugin::shared().userId();
}

void FacebookManager::onLoginClick(bool login) {
    auto& plugin = engine::SocialPlugin::shared();
    if (login) {
        // Nothing more happens here on login; the flow continues in onLogin when the plugin
        // answers.
        plugin.login({"user_friends", "public_profile", "email"});
        return;
    }
    plugin.logout();
    FormBody body;
    body.text("accesstoken", plugin.accessToken())
        .text("deviceid", VizirNativeUtils::getInstance()->getDeviceIdentifier())
        .text("loginstatus", "0");
    // The scene does not change yet; that waits for the server's answer in onHttpRequestCompleted.
    RequestLoginServer(body.str(), VizirClient::serverUrl("/Api/Facebook/PostfbloginNew"), kSignOutTag);
}

void FacebookManager::RequestLoginServer(const std::string& body, const std::string& url,
                                         const std::string& tag) {
    engine::HttpRequest http;
    http.method = engine::HttpRequest::Method::Post;
    http.url = url;
    http.tag = tag;
    http.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
    http.body = body;
    engine::HttpClient::shared().send(std::move(http), [](const engine::HttpResponse& response) {
        // The answer can arrive after destroyInstance, and is then dropped. Capturing this instead
        // could leave a dangling pointer.
        if (Singleton<FacebookManager>::exists()) {
            getInstance()->onHttpRequestCompleted(response);
        }
    });
}

void FacebookManager::onHttpRequestCompleted(const engine::HttpResponse& response) {
    // On any status other than 200 the player gets a message and stays on the current scene.
    if (response.status != 200) {
        engine::log::info("the sign-out was answered {} {}", response.status, response.error);
        engine::MessageBox::show("Unable to connect", "Please try again");
        return;
    }
    VizirClient* client = VizirClient::getInstance();
    // The flag is cleared before the login call, so an update from the previous session does not
    // count for the new one.
    client->setGotUpdateFromServer(false);
    client->makeLogin_SignUpCall(true);
    engine::Engine::stage().replaceScene(FrontScene::createScene());
}

void FacebookManager::onLogin(bool ok, const std::string& /*message*/) {
    // A failed or cancelled login changes nothing: the session and the scene stay as they are.
    if (!ok) {
        return;
    }
    VizirClient* client = VizirClient::getInstance();
    client->setGotUpdateFromServer(false);
    client->makeLogin_SignUpCall(true);
    client->callGiftDailyNotificationAPI();
    engine::Engine::stage().replaceScene(FrontScene::createScene());
}

void FacebookManager::onGetMyInfo() {
    engine::log::debug("##FB {}", "onGetMyInfo");
    engine::SocialPlugin::shared().api("me", "GET", {{"fields", "id,name,picture,installed,first_name"}},
                                       "me");
}

void FacebookManager::fetchInstalledFriends() {
    engine::log::debug("Get my Friends Request Invitable Friends Installed Call");
    // The flag must be set before the request, since the answer is sorted by it alone.
    fetchingInstalledFriends = true;
    requestFriends("me/friends");
}

void FacebookManager::onGetMyFriends() {
    fetchingInstalledFriends = false;
    requestFriends("me/invitable_friends");
}

void FacebookManager::requestFriends(const std::string& path) {
    // Both rounds use the same tag and fields, so only the path differs between them.
    engine::SocialPlugin::shared().api(path, "GET", kFriendFields, engine::SocialPlugin::kFriendsTag);
}

void FacebookManager::onFetchFriends(bool /*ok*/, const std::string& /*message*/) {
    // The list is chosen by the flag's value when the answer arrives, so a second request started
    // before that would redirect it.
    std::vector<MyFriendsInfo>& list = fetchingInstalledFriends ? installedFriends : invitableFriends;
    if (!fetchingInstalledFriends) {
        invitableFriendsFetched = true;
    }
    // Each answer replaces its list, so a repeated fetch leaves no duplicates.
    list.clear();
    for (const engine::SocialFriend& f : engine::SocialPlugin::shared().friends()) {
        list.push_back(
            {.name = f.firstName, .pictureUrl = f.pictureUrl, .id = f.id, .installed = f.installed});
    }
    // After the installed friends this starts the second round. That round sets
    // invitableFriendsFetched above, which ends the chain instead of asking again.
    if (!invitableFriendsFetched) {
        onGetMyFriends();
    }
}

void FacebookManager::onAPI(const std::string& /*tag*/, const std::string& json) {
    std::optional<JsonDocument> document = JsonDocument::parse(json);
    // An answer that is not a JSON object leaves the stored profile untouched.
    if (!document || !document->root().isObject()) {
        return;
    }
    const JsonValue me = document->root();
    // The id may come as text or as a number; both are stored as text, so 42 becomes "42".
    if (auto id = me["id"].text()) {
        socialUserId = *id;
    } else if (auto number = me["id"].integer()) {
        socialUserId = std::to_string(*number);
    }
    if (auto name = me["first_name"].text()) {
        ownFirstName = *name;
    }
    // Each field is taken on its own, so a missing picture does not cost the name or the id, and
    // no download starts without an address.
    if (auto url = me["picture"]["data"]["url"].text()) {
        ownPictureUrl = *url;
        requestDataFromServer(ownPictureUrl, "MY_PICK");
    }
}

void FacebookManager::onPermission(bool ok, const std::string& message) {
    engine::log::debug("social permission {} {}", ok, message);
}

void FacebookManager::onGetUserInfo(const engine::SocialUser& user) {
    engine::log::debug("social user {}", user.firstName);
}
