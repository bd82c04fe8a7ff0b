#include "LoopbackClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace server::testing {

LoopbackClient::~LoopbackClient() {
    disconnect();
}

bool LoopbackClient::connect() {
    if (socket_ >= 0) {
        return true;
    }
    socket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port_));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        disconnect();
        return false;
    }
    const int yes = 1;
    ::setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    // A silent server makes recv fail after ten seconds instead of hanging the test; send counts
    // that as a failed attempt.
    timeval timeout{10, 0};
    ::setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    return true;
}

void LoopbackClient::disconnect() {
    if (socket_ >= 0) {
        ::close(socket_);
        socket_ = -1;
    }
}

LoopbackClient::Answer LoopbackClient::post(const std::string& path, const std::string& body,
                                            const std::vector<std::pair<std::string, std::string>>& headers) {
    return send("POST", path, body, headers, "application/x-www-form-urlencoded");
}

LoopbackClient::Answer LoopbackClient::get(const std::string& path) {
    return send("GET", path, "", {}, nullptr);
}

LoopbackClient::Answer LoopbackClient::send(const std::string& method, const std::string& path,
                                            const std::string& body,
                                            const std::vector<std::pair<std::string, std::string>>& headers,
                                            const char* contentType) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!connect()) {
            return {};
        }
        std::string request =
            method + " " + path + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port_) + "\r\n";
        if (contentType) {
            request += std::string("Content-Type: ") + contentType + "\r\n";
        }
        for (const auto& [key, value] : headers) {
            request += key + ": " + value + "\r\n";
        }
        request += "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
        std::size_t sent = 0;
        while (sent < request.size()) {
            // MSG_NOSIGNAL turns a write to a closed connection into an error return, where
            // SIGPIPE would by default end the test process. A short write only moves sent
            // forward.
            const ssize_t n = ::send(socket_, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) {
                break;
            }
            sent += static_cast<std::size_t>(n);
        }
        std::string in;
        char buffer[16384];
        std::size_t headerEnd = std::string::npos;
        std::size_t length = 0;
        bool failed = sent < request.size();
        while (!failed) {
            if (headerEnd == std::string::npos) {
                headerEnd = in.find("\r\n\r\n");
                if (headerEnd != std::string::npos) {
                    const auto at = in.find("Content-Length:");
                    const auto lower = in.find("content-length:");
                    const auto where = at != std::string::npos ? at : lower;
                    // The 15 skips the header name with its colon, and strtoul skips the space
                    // after it. A match beyond headerEnd lies in the body, so it counts as no
                    // length and the body is taken as empty.
                    length = where == std::string::npos || where > headerEnd
                                 ? 0
                                 : std::strtoul(in.c_str() + where + 15, nullptr, 10);
                }
            }
            // The 4 is the blank line that ends the headers: with headerEnd at 120 and a length of
            // 30, the answer is complete at 154 bytes.
            if (headerEnd != std::string::npos && in.size() >= headerEnd + 4 + length) {
                Answer answer;
                // The status code follows the nine characters of "HTTP/1.1 ".
                answer.status = std::atoi(in.c_str() + 9);
                answer.body = in.substr(headerEnd + 4, length);
                return answer;
            }
            const ssize_t n = ::recv(socket_, buffer, sizeof buffer, 0);
            if (n <= 0) {
                failed = true;
                break;
            }
            in.append(buffer, static_cast<std::size_t>(n));
        }
        // The server may have closed an idle connection; one fresh try.
        disconnect();
        // Once part of an answer has arrived the server has acted on the request, and repeating a
        // POST could apply it twice. Only an attempt that brought back nothing is repeated.
        if (!in.empty()) {
            break;
        }
    }
    return {};
}

}  // namespace server::testing
