#pragma once
// The host's settings as the game sees them: named texts, set once at start-up.
//
// Keys the game reads: "server" (the game server's base address), "probe" (the address whose answer
// tells whether the network is up), "contact_url", "privacy_url", "free_chips_link", "free_coins_link",
// "store_link" (the game's page, which share captions end with).
// A key that was never set reads "".

#include <map>
#include <string>
#include <string_view>

namespace engine {

class Settings {
  public:
    static Settings& shared();
    std::string get(std::string_view key) const;
    void set(std::string_view key, std::string value);
    void reset() { values_.clear(); }

  private:
    Settings() = default;
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace engine
