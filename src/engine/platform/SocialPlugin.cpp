/*
 * Holds the current plug-in in a single slot that starts with one lacking a network and is
 * refilled with such a one when null is installed. On that plug-in, login, share and invitations
 * by id report failure to the listener before they return, while graph requests and the
 * invitable-friends query give no callback, so callers cannot wait for one.
 */
#include "engine/platform/SocialPlugin.h"

namespace engine {

namespace {

/// No network: nobody is ever logged in, and what is asked fails.
class NoNetwork final : public SocialPlugin {
  public:
    void login(const std::vector<std::string>&) override {
        if (listener()) {
            listener()->onLogin(false, "no social network");
        }
    }
    void logout() override {}
    bool isLoggedIn() const override { return false; }
    std::string accessToken() const override { return {}; }
    std::string userId() const override { return {}; }
    void api(const std::string&, const std::string&, const std::map<std::string, std::string>&,
             const std::string&) override {}
    const std::vector<SocialFriend>& friends() const override { return none_; }
    void requestInvitableFriends(const std::map<std::string, std::string>&) override {}
    void inviteFriendsWithInviteIds(const std::vector<std::string>&, const std::string&,
                                    const std::string&) override {
        if (listener()) {
            listener()->onInviteFriendsWithInviteIdsResult(false, "no social network");
        }
    }
    void share(const SocialShare&) override {
        if (listener()) {
            listener()->onSharedFailed("no social network");
        }
    }

  private:
    // Stays empty; it exists because friends() returns a reference and needs an object that
    // outlives the call.
    std::vector<SocialFriend> none_;
};

std::unique_ptr<SocialPlugin>& slot() {
    static std::unique_ptr<SocialPlugin> plugin = std::make_unique<NoNetwork>();
    return plugin;
}

}  // namespace

SocialPlugin& SocialPlugin::shared() {
    return *slot();
}

void SocialPlugin::install(std::unique_ptr<SocialPlugin> plugin) {
    // Read before the swap, because the assignment destroys the old plug-in; references taken
    // earlier from shared() end with it.
    SocialListener* listener = slot()->listener();
    slot() = plugin ? std::move(plugin) : std::make_unique<NoNetwork>();
    slot()->setListener(listener);
}

}  // namespace engine
