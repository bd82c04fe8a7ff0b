#pragma once
// The game's social network on this desktop: the local game server's own small network, reached
// through the engine's HTTP client at the server's base address. A login asks the player for a
// first name in a box in the window and makes (or finds again) the player's account there; the
// friends are the network's other players; a share shows its picture, asks, and stores it with the
// server. Every box says plainly that nothing leaves the local network, and the login and the
// share can be cancelled.
//
// The network's paths, all POSTs of form fields answered with JSON: /Social/Login (firstname,
// token), /Social/Me, /Social/Friends, /Social/InvitableFriends, /Social/Invite (accesstoken, to)
// and /Social/Share (accesstoken in the query, the PNG as the body).

#include "desktop/SocialSession.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/SocialPlugin.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace desktop {

class SocialNetworkPlugin final : public engine::SocialPlugin {
  public:
    /// The most characters a first name may have.
    static constexpr std::size_t kNameLength = 16;

    /// `sessionFile` keeps the account between runs (in the player's data folder).
    explicit SocialNetworkPlugin(std::filesystem::path sessionFile);
    ~SocialNetworkPlugin() override;

    void init() override;
    void login(const std::vector<std::string>& readPermissions) override;
    void logout() override;
    bool isLoggedIn() const override;
    std::string accessToken() const override;
    std::string userId() const override;
    void api(const std::string& path, const std::string& method,
             const std::map<std::string, std::string>& params, const std::string& tag) override;
    const std::vector<engine::SocialFriend>& friends() const override { return friends_; }
    void requestInvitableFriends(const std::map<std::string, std::string>& params) override;
    void inviteFriendsWithInviteIds(const std::vector<std::string>& ids, const std::string& title,
                                    const std::string& text) override;
    void share(const engine::SocialShare& share) override;

    /// A first name as the network takes it: control characters and outer blanks dropped, cut to
    /// kNameLength characters and to the 32 bytes the network keeps. Empty when nothing is left.
    static std::string cleanName(std::string_view typed);

  private:
    using Answer = std::function<void(const engine::HttpResponse&)>;

    /// Posts to one of the network's paths; the answer comes on the main thread, unless the plug-in
    /// is gone by then.
    void post(const std::string& path, const std::string& body, Answer answer, std::string extraQuery = {});
    void signIn(const std::string& name);
    void fetchFriends(const std::string& path, std::function<void(bool ok)> done);
    /// An answer that says the token is unknown closes the session.
    void forgetIfRefused(const engine::HttpResponse& response);
    void sendShare(const engine::SocialShare& share, const std::string& png);

    SocialSession session_;
    std::vector<engine::SocialFriend> friends_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool loginOpen_ = false;
};

}  // namespace desktop
