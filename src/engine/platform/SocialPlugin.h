#pragma once
// The social network as the game reaches it: a session opened with read permissions, the
// session's access token and user id, graph requests, the player's friends, invitations and a
// photo share dialog. Every answer comes to the one registered listener, on the main thread.
//
// The host installs the plug-in that talks to its network. Until one is installed, the shared
// plug-in is one without a network: never logged in, and every login fails.

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// One friend as the network lists it.
struct SocialFriend {
    std::string id;
    std::string name;
    std::string firstName;
    std::string pictureUrl;
    bool installed = false;  ///< the friend has the app
};

/// The player as the network describes them.
struct SocialUser {
    std::string id;
    std::string name;
    std::string firstName;
    std::string pictureUrl;
};

/// What a share dialog posts.
struct SocialShare {
    enum class Kind { Photo };
    Kind kind = Kind::Photo;
    std::string link;
    std::string title;
    std::string text;
    std::string picturePath;  ///< a full path
};

/// The answers of the plug-in. Every callback has an empty default.
class SocialListener {
  public:
    virtual ~SocialListener() = default;
    virtual void onLogin(bool /*ok*/, const std::string& /*message*/) {}
    virtual void onSharedSuccess(const std::string& /*message*/) {}
    virtual void onSharedFailed(const std::string& /*message*/) {}
    virtual void onSharedCancel() {}
    /// A graph request's answer (JSON text).
    virtual void onAPI(const std::string& /*tag*/, const std::string& /*json*/) {}
    virtual void onPermission(bool /*ok*/, const std::string& /*message*/) {}
    /// A friend-list request finished; the friends are in SocialPlugin::friends().
    virtual void onFetchFriends(bool /*ok*/, const std::string& /*message*/) {}
    virtual void onRequestInvitableFriends(const std::vector<SocialFriend>& /*friends*/) {}
    virtual void onInviteFriendsWithInviteIdsResult(bool /*ok*/, const std::string& /*message*/) {}
    virtual void onInviteFriendsResult(bool /*ok*/, const std::string& /*message*/) {}
    virtual void onGetUserInfo(const SocialUser& /*user*/) {}
    virtual void onRequestGiftResult(bool /*ok*/, const std::string& /*message*/) {}
    virtual void onSendGiftResult(bool /*ok*/, const std::string& /*message*/) {}
};

class SocialPlugin {
  public:
    /// The graph request tag that a plug-in answers as a friend list (onFetchFriends).
    static constexpr const char* kFriendsTag = "__fb_me_friends__";

    virtual ~SocialPlugin() = default;

    /// The installed plug-in, or the one without a network.
    static SocialPlugin& shared();
    /// Replaces the plug-in (nullptr: the one without a network). The listener carries over.
    static void install(std::unique_ptr<SocialPlugin> plugin);

    /// Readies the plug-in at launch.
    virtual void init() {}
    void setListener(SocialListener* listener) { listener_ = listener; }
    SocialListener* listener() const { return listener_; }

    virtual void login(const std::vector<std::string>& readPermissions) = 0;
    virtual void logout() = 0;
    virtual bool isLoggedIn() const = 0;
    /// Empty without a session.
    virtual std::string accessToken() const = 0;
    virtual std::string userId() const = 0;

    /// A graph request; a request tagged kFriendsTag is answered by onFetchFriends, others by onAPI.
    virtual void api(const std::string& path, const std::string& method,
                     const std::map<std::string, std::string>& params, const std::string& tag) = 0;
    /// The friends of the last friend-list request.
    virtual const std::vector<SocialFriend>& friends() const = 0;
    virtual void requestInvitableFriends(const std::map<std::string, std::string>& params) = 0;
    virtual void inviteFriendsWithInviteIds(const std::vector<std::string>& ids, const std::string& title,
                                            const std::string& text) = 0;
    virtual void share(const SocialShare& share) = 0;

  private:
    SocialListener* listener_ = nullptr;
};

}  // namespace engine
