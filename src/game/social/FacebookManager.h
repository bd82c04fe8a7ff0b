#pragma once
// The game's one contact with the social network: the login and the logout with its sign-out
// post to the game server, the player's own identity and picture, the friends who play and those
// who can be invited, and the downloader that fetches every picture living on other hosts and
// routes it by its tag to the record that waits for it.

#include "engine/net/HttpClient.h"
#include "engine/platform/SocialPlugin.h"
#include "engine/render/Texture.h"

#include <filesystem>
#include <string>
#include <vector>

namespace engine {
class DecodedImage;
class Node;
}  // namespace engine
template <class T>
class Singleton;

class FacebookManager : public engine::SocialListener {
  public:
    /// One friend; a copy shares the friend's picture.
    struct MyFriendsInfo {
        std::string name;  ///< the first name
        std::string pictureUrl;
        std::string id;  ///< the social-network id
        bool installed = false;
        engine::TexturePtr texture;
    };

    static FacebookManager* getInstance();
    static void destroyInstance();
    ~FacebookManager() override;

    /// Whether the plug-in has an open session; asked afresh every time.
    static bool isLoggedIntoFacebook();
    /// The session's access token; never written to the log.
    static std::string accessToken();
    /// The user id that the plug-in reports for the session.
    static std::string pluginUserId();

    /// true: log in; false: log out and tell the game server.
    void onLoginClick(bool login);
    void RequestLoginServer(const std::string& body, const std::string& url, const std::string& tag);
    void onHttpRequestCompleted(const engine::HttpResponse& response);

    /// Asks the graph for the player's own id, name and picture.
    static void onGetMyInfo();
    void fetchInstalledFriends();
    void onGetMyFriends();

    // ---- The picture downloader ---------------------------------------------------------------

    /// Fetches a picture; when it arrives, its tag alone decides where it goes.
    void requestDataFromServer(const std::string& url, const std::string& tag);
    void onImageDownLoaded(const engine::HttpResponse& response);
    /// Writes a friend's picture file in the writable folder.
    void saveImage(const engine::DecodedImage& picture, const std::string& fileName);
    /// Where a picture file was written, or could not be; only logged.
    void onImageSaved(bool ok, const std::filesystem::path& path);
    /// The file that keeps a friend's picture across runs: the social id and ".png" in the writable
    /// folder. Empty for an id that cannot name a file.
    static std::filesystem::path friendPictureFile(std::string_view id);
    /// Shows friend `index` of the installed (or invitable) friends: from its file when there is
    /// one, else downloaded.
    void showFriendPicture(bool installedList, std::size_t index);
    /// A social id that may name a file: letters, digits, "-" and "_" only.
    static bool isPlainName(std::string_view id);

    // ---- Shares and invitations ----------------------------------------------------------------

    /// Captures the screen into "screen.png" and shares it, the caption as its title.
    void onCaptureScreen(engine::Node* sender, const std::string& caption);
    void afterCaptureScreen(bool ok, const std::string& path);
    /// Opens the share dialog for a picture (empty: the last one shared) with a text (empty: the
    /// capture's caption becomes the title).
    void onSharePhoto(const std::string& path, const std::string& text);
    /// Invites the friends chosen on the invite-friends screen.
    void onInviteFriends();
    /// The game's page, which share captions end with.
    static std::string storeLink();

    // ---- What the plug-in answers -------------------------------------------------------------

    void onLogin(bool ok, const std::string& message) override;
    void onAPI(const std::string& tag, const std::string& json) override;
    void onPermission(bool ok, const std::string& message) override;
    void onFetchFriends(bool ok, const std::string& message) override;
    void onGetUserInfo(const engine::SocialUser& user) override;
    void onSharedSuccess(const std::string& message) override;
    void onSharedFailed(const std::string& message) override;
    void onSharedCancel() override;
    void onRequestInvitableFriends(const std::vector<engine::SocialFriend>& friends) override;
    void onInviteFriendsWithInviteIdsResult(bool ok, const std::string& message) override;
    void onInviteFriendsResult(bool ok, const std::string& message) override;

    std::vector<std::string> inviteIds;
    std::vector<int> selectedInviteIndices;
    bool invitableFriendsFetched = false;
    std::vector<MyFriendsInfo> invitableFriends;
    std::string ownFirstName;
    std::string ownPictureUrl;
    std::string socialUserId;
    engine::TexturePtr ownPicture;
    bool fetchingInstalledFriends = false;
    std::vector<MyFriendsInfo> installedFriends;
    std::string capturedFilePath;
    /// The caption of the next capture share, its title when it has no text of its own.
    std::string stringIs;

    static constexpr const char* kSignOutTag = "USER_LOGIN_SIGNUP";

  private:
    friend class Singleton<FacebookManager>;
    FacebookManager();

    void requestFriends(const std::string& path);
    /// Puts a decoded picture where its tag says.
    void route(const std::string& tag, const engine::DecodedImage& picture);
};
