#pragma once
// The player's account on the local social network, kept in the data folder between runs: the
// access token that the network gave at the first login, the player's id and name on it, and
// whether the player is signed in. Logging out keeps the token, so that the next login comes back
// to the same account.
//
// The token is a secret: the file is readable by its owner only, and nothing here logs it.

#include <filesystem>
#include <string>

namespace desktop {

class SocialSession {
  public:
    explicit SocialSession(std::filesystem::path file) : file_(std::move(file)) {}

    /// Reads the file; a missing or damaged one leaves a session that was never opened.
    void load();
    /// Writes the file (atomically); answers why it could not, or "".
    std::string save() const;

    std::string token;
    std::string userId;
    std::string name;
    bool signedIn = false;

    /// Whether a token is well formed: letters and digits only, 16 to 128 of them.
    static bool isToken(const std::string& text);

  private:
    std::filesystem::path file_;
};

}  // namespace desktop
