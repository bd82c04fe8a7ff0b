#pragma once

#include "server/HttpMessage.h"

#include <functional>
#include <string>

struct MHD_Daemon;

namespace server {

/// Serves HTTP with libmicrohttpd on one thread that waits with epoll, handing each whole
/// request to a function and sending back its answer.
class HttpListener {
  public:
    using Handler = std::function<Response(const Request&)>;

    explicit HttpListener(Handler handler) : handler_(std::move(handler)) {}
    ~HttpListener();
    HttpListener(const HttpListener&) = delete;
    HttpListener& operator=(const HttpListener&) = delete;

    /// Binds "HOST:PORT" and starts serving. Returns an empty text or the reason it could not.
    std::string start(const std::string& address);
    void stop();
    int port() const { return port_; }

    /// The most body bytes a request may carry; more is refused with 413.
    static constexpr std::size_t kMostBodyBytes = 9 * 1024 * 1024;

    // Called by libmicrohttpd.
    Response answer(const Request& request) { return handler_(request); }

  private:
    Handler handler_;
    MHD_Daemon* daemon_ = nullptr;
    int socket_ = -1;
    int port_ = 0;
};

}  // namespace server
