#pragma once
// Opens a web address in the user's browser.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class UrlOpener {
  public:
    /// Answers false when the address is not http(s) or nothing could open it.
    static bool open(std::string_view url);
    /// Replaces how addresses are opened (the host's browser launcher; tests record them).
    static void setHandler(std::function<bool(std::string_view)> handler);
};

}  // namespace engine
