#pragma once
// Asynchronous HTTP: requests go out in the background and their completions come back on the main
// thread, at the start of a frame. Only http and https are spoken; answers are limited in size and
// requests in total time.
//
// Where the bytes actually go is a Transport: the network for the game, or an in-process server on
// a simulated clock for the driver and the scenario tests.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct HttpRequest {
    enum class Method { Get, Post };
    Method method = Method::Get;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    std::string tag;             ///< the caller's name for the request, handed back with the answer
    double connectTimeout = 30;  ///< seconds
    double totalTimeout = 60;    ///< seconds
    std::size_t maxAnswerBytes = 8 * 1024 * 1024;
};

struct HttpResponse {
    std::string tag;
    int status = 0;  ///< HTTP status; 0 when no answer came (no connection, time-out, refused)
    std::string body;
    std::string error;  ///< why there is no answer, for the log
    bool succeeded() const { return status >= 200 && status < 300; }
};

using HttpCallback = std::function<void(const HttpResponse&)>;

/// Carries requests somewhere. Implementations call `done` from any thread; the client moves the
/// completion to the main thread.
class HttpTransport {
  public:
    virtual ~HttpTransport() = default;
    virtual void start(const HttpRequest& request, std::function<void(HttpResponse)> done) = 0;
    /// Gives the transport a chance to make progress (called every frame on the main thread).
    virtual void poll() {}
    /// Waits up to `seconds` for what is in flight; answers whether everything finished.
    virtual bool drain(double seconds) = 0;
    /// Requests still in flight.
    virtual std::size_t inFlight() const = 0;
};

class HttpClient {
  public:
    static HttpClient& shared();

    /// Queues a request; at most a few run at once, the rest wait their turn in order.
    void send(HttpRequest request, HttpCallback done);
    /// Starts a request at once, ahead of the queue.
    void sendImmediate(HttpRequest request, HttpCallback done);

    /// Replaces where requests go (nullptr: the network).
    void setTransport(std::unique_ptr<HttpTransport> transport);
    HttpTransport& transport();

    /// Runs finished completions (the stage calls this every frame).
    void deliver();
    /// At shutdown: lets what is waiting go out, for at most `seconds`.
    void flush(double seconds = 2.0);
    std::size_t pending() const;
    void reset();

    struct Impl;

  private:
    HttpClient();
    ~HttpClient();
    std::unique_ptr<Impl> impl_;
};

/// The network, through libcurl.
std::unique_ptr<HttpTransport> makeNetworkTransport();

}  // namespace engine
