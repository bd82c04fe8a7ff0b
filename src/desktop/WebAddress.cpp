/*
 * Takes an address apart from left to right: scheme, then the authority up to the path, then host
 * and port. Only the scheme and host are kept; the port is checked for form and dropped. The
 * loopback test works on the stored host text alone and looks up no names.
 */
#include "desktop/WebAddress.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>

namespace desktop {

namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

}  // namespace

std::optional<WebAddress> WebAddress::parse(std::string_view text) {
    if (std::any_of(text.begin(), text.end(), [](char c) {
            auto u = static_cast<unsigned char>(c);
            return u <= 0x20 || u == 0x7f;
        })) {
        return std::nullopt;
    }
    std::size_t colon = text.find("://");
    if (colon == std::string_view::npos) {
        return std::nullopt;
    }
    WebAddress a;
    a.scheme_ = lower(text.substr(0, colon));
    if (a.scheme_ != "http" && a.scheme_ != "https") {
        return std::nullopt;
    }
    std::string_view rest = text.substr(colon + 3);
    // With no path, query or fragment the search gives npos, and substr then takes the whole rest.
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    // Whatever stands before the last '@' is user information. In "localhost@example" the host is
    // "example", so the loopback test must not see the first part.
    if (std::size_t at = authority.rfind('@'); at != std::string_view::npos) {
        authority.remove_prefix(at + 1);
    }
    std::string_view host;
    std::string_view port;
    // An IPv6 host holds colons itself, so the brackets mark its end: "[::1]:8080" gives host
    // "::1" and port "8080".
    if (authority.starts_with('[')) {
        std::size_t close = authority.find(']');
        if (close == std::string_view::npos) {
            return std::nullopt;
        }
        host = authority.substr(1, close - 1);
        std::string_view after = authority.substr(close + 1);
        if (!after.empty() && !after.starts_with(':')) {
            return std::nullopt;
        }
        port = after.empty() ? after : after.substr(1);
    } else {
        std::size_t c = authority.find(':');
        host = authority.substr(0, c);
        port = c == std::string_view::npos ? std::string_view() : authority.substr(c + 1);
    }
    // An empty port passes, so "host:" is accepted like "host".
    if (host.empty() || !std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
        port.size() > 5) {
        return std::nullopt;
    }
    a.host_ = lower(host);
    return a;
}

bool WebAddress::isLoopback() const {
    // The leading dot keeps a name such as "notlocalhost" from matching.
    if (host_ == "localhost" || host_.ends_with(".localhost")) {
        return true;
    }
    in_addr v4{};
    if (inet_pton(AF_INET, host_.c_str(), &v4) == 1) {
        return (ntohl(v4.s_addr) >> 24) == 127;
    }
    in6_addr v6{};
    if (inet_pton(AF_INET6, host_.c_str(), &v6) == 1) {
        return IN6_IS_ADDR_LOOPBACK(&v6);
    }
    return false;
}

}  // namespace desktop
