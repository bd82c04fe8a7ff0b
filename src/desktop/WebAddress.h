#pragma once
// An http or https address taken apart as far as the host needs: to check a setting, and to tell
// whether the server it names is on this machine.

#include <optional>
#include <string>
#include <string_view>

namespace desktop {

class WebAddress {
  public:
    /// Nothing unless `text` is an http or https address with a host and no spaces or control bytes.
    static std::optional<WebAddress> parse(std::string_view text);

    const std::string& scheme() const { return scheme_; }
    /// Lower case; an IPv6 host without its brackets.
    const std::string& host() const { return host_; }
    /// True for localhost names and the loopback addresses (127.0.0.0/8, ::1).
    bool isLoopback() const;

  private:
    std::string scheme_;
    std::string host_;
};

}  // namespace desktop
