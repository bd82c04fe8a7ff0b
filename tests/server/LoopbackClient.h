#pragma once

#include <string>
#include <utility>
#include <vector>

namespace server::testing {

/// A small blocking HTTP/1.1 client that keeps one connection to a server on this machine.
/// Tests and the load benchmark speak to the server through it, as the game does.
class LoopbackClient {
  public:
    struct Answer {
        int status = 0;
        std::string body;
    };

    explicit LoopbackClient(int port) : port_(port) {}
    ~LoopbackClient();
    LoopbackClient(const LoopbackClient&) = delete;
    LoopbackClient& operator=(const LoopbackClient&) = delete;

    Answer post(const std::string& path, const std::string& body,
                const std::vector<std::pair<std::string, std::string>>& headers = {});
    Answer get(const std::string& path);
    /// Sends any method; the body goes with a form content type.
    Answer send(const std::string& method, const std::string& path, const std::string& body,
                const std::vector<std::pair<std::string, std::string>>& headers, const char* contentType);

  private:
    bool connect();
    void disconnect();
    int port_;
    int socket_ = -1;
};

}  // namespace server::testing
