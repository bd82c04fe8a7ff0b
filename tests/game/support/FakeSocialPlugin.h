/*
 * Keeps what the game asks of the social network in public lists, in the order asked, and answers
 * queries from fields the test sets. No call here reports back to the game; a test plays the
 * network's answer itself. GameFixture installs a new one for each test, so the lists start empty.
 */
#pragma once
// A social network that a test drives: it records what the game asks and answers when told.

#include "engine/platform/SocialPlugin.h"

#include <map>
#include <string>
#include <vector>

class FakeSocialPlugin : public engine::SocialPlugin {
  public:
    struct ApiCall {
        std::string path;
        std::string method;
        std::map<std::string, std::string> params;
        std::string tag;
    };

    bool loggedIn = false;
    std::string token;
    std::string user;
    // What accessToken returns once logout has run; set it beforehand to try a token that outlives
    // the session.
    std::string tokenAfterLogout;
    std::vector<std::vector<std::string>> logins;
    int logouts = 0;
    std::vector<ApiCall> calls;
    std::vector<engine::SocialFriend> friendList;
    std::vector<engine::SocialShare> shares;
    struct Invitation {
        std::vector<std::string> ids;
        std::string title;
        std::string text;
    };
    std::vector<std::map<std::string, std::string>> invitableRequests;
    std::vector<Invitation> invitations;

    // Only notes the permissions asked for; loggedIn and token stay as they are until the test
    // changes them.
    void login(const std::vector<std::string>& permissions) override { logins.push_back(permissions); }
    // Unlike login, this takes effect at once, so the game sees the new state as soon as the call
    // returns.
    void logout() override {
        ++logouts;
        loggedIn = false;
        token = tokenAfterLogout;
    }
    bool isLoggedIn() const override { return loggedIn; }
    std::string accessToken() const override { return token; }
    std::string userId() const override { return user; }
    void api(const std::string& path, const std::string& method,
             const std::map<std::string, std::string>& params, const std::string& tag) override {
        calls.push_back({path, method, params, tag});
    }
    // Returns the list itself, so a change the test makes later shows through a reference the game
    // still holds.
    const std::vector<engine::SocialFriend>& friends() const override { return friendList; }
    void requestInvitableFriends(const std::map<std::string, std::string>& params) override {
        invitableRequests.push_back(params);
    }
    void inviteFriendsWithInviteIds(const std::vector<std::string>& ids, const std::string& title,
                                    const std::string& text) override {
        invitations.push_back({ids, title, text});
    }
    void share(const engine::SocialShare& s) override { shares.push_back(s); }
};
