#pragma once

#include <string>
#include <utility>
#include <vector>

namespace server {

/// One request as the server sees it, whether it came over HTTP or from the in-process entry.
struct Request {
    std::string method = "POST";
    /// The path with its query, as sent: "/Api/Room/PostStatus/" or "/Social/Share?accesstoken=..".
    std::string path;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    /// The first header of that name, compared without regard to case; empty when absent.
    std::string header(const std::string& name) const;
    bool hasHeader(const std::string& name) const;
};

/// One answer: status, headers and body bytes.
struct Response {
    int status = 200;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    static Response json(std::string body, int status = 200);
    static Response error(int status, const std::string& message);
    static Response bytes(std::string body, const std::string& contentType);
};

}  // namespace server
