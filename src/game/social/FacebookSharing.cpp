// Shares and invitations: a picture in the writable folder goes to the social network's share
// dialog, whose outcome the player is told; the friends chosen on the invite-friends screen are
// invited, and the outcome is only logged.

#include "engine/base/Log.h"
#include "engine/platform/MessageBox.h"
#include "engine/platform/Settings.h"
#include "engine/render/RenderTarget.h"
#include "game/core/Singleton.h"
#include "game/social/FacebookManager.h"
#include "game/social/SharePicture.h"

#include <filesystem>

namespace {

// Stands in while the settings hold no "store_link".
constexpr const char* kDefaultStoreLink = "vizirtarv://game";

// The error code keeps an unreadable path from throwing; it simply counts as no file.
bool isFile(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

}  // namespace

std::string FacebookManager::storeLink() {
    std::string link = engine::Settings::shared().get("store_link");
    return link.empty() ? kDefaultStoreLink : link;
}

// The caption has to be kept in stringIs before the capture, because afterCaptureScreen() shares
// with an empty text and onSharePhoto() then takes the title from there.
void FacebookManager::onCaptureScreen(engine::Node* /*sender*/, const std::string& caption) {
    stringIs = caption;
    engine::RenderTarget::captureScreen(SharePicture::kFile, [](bool ok, const std::string& path) {
        if (Singleton<FacebookManager>::exists()) {
            getInstance()->afterCaptureScreen(ok, path);
        }
    });
}

void FacebookManager::afterCaptureScreen(bool ok, const std::string& path) {
    if (!ok) {
        return;
    }
    capturedFilePath = path;
    // The empty path is no file, so onSharePhoto() keeps the capture stored just above; the empty
    // text selects the caption as title.
    onSharePhoto("", "");
}

void FacebookManager::onSharePhoto(const std::string& path, const std::string& text) {
    // A path that is no file is not an error: the picture shared last is used again. Only a real
    // file replaces it, made absolute so that it no longer depends on the working directory.
    if (isFile(path)) {
        capturedFilePath = std::filesystem::absolute(path).string();
    }
    if (capturedFilePath.empty()) {
        engine::log::debug("nothing to share yet");
        return;
    }
    // Checked again because the remembered picture may have been deleted since it was stored.
    if (!isFile(capturedFilePath)) {
        engine::log::debug("the share picture {} is gone", capturedFilePath);
        return;
    }
    engine::SocialShare share;
    share.kind = engine::SocialShare::Kind::Photo;
    share.link = storeLink();
    share.picturePath = capturedFilePath;
    if (text.empty()) {
        share.text = "Hey! Hoe are you?";
        share.title = stringIs;
    } else {
        // A text of the caller's own goes out without a title, so an old caption in stringIs does
        // not slip in.
        share.text = text;
    }
    engine::SocialPlugin::shared().share(share);
}

// This and the two other outcomes show a fixed text; the plug-in's own message is not passed on to
// the player.
void FacebookManager::onSharedSuccess(const std::string& /*message*/) {
    engine::MessageBox::show("Posted On Your Facebook Wall", "Share Success");
}

void FacebookManager::onSharedFailed(const std::string& /*message*/) {
    engine::MessageBox::show("Please try later", "Share Failed");
}

void FacebookManager::onSharedCancel() {
    engine::MessageBox::show("Canceled by player or Don't Have permissions", "Share Cancel");
}

// Only the first half of an invitation: the sending waits for the plug-in's answer in
// onRequestInvitableFriends().
void FacebookManager::onInviteFriends() {
    engine::SocialPlugin::shared().requestInvitableFriends({{"fields", "id,name,picture"}, {"limit", "10"}});
}

// The answer serves as the signal to send; its list is not read. The receivers are those in
// inviteIds, which must be filled by then.
void FacebookManager::onRequestInvitableFriends(const std::vector<engine::SocialFriend>& /*friends*/) {
    engine::SocialPlugin::shared().inviteFriendsWithInviteIds(
        inviteIds, "please play this game", "Hi friends i just got #1000 in this game, can you beat me!");
}

void FacebookManager::onInviteFriendsWithInviteIdsResult(bool ok, const std::string& message) {
    engine::log::info("invitation {}: {}", ok ? "ok" : "error", message);
}

void FacebookManager::onInviteFriendsResult(bool ok, const std::string& message) {
    engine::log::info("invitation {}: {}", ok ? "ok" : "error", message);
}
