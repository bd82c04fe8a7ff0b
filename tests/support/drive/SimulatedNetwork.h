#pragma once
// Where the driver's requests go: to the in-process server or to a real one, delayed on the
// simulated clock by the latency the script sets, and refused while the network is off.

#include "engine/base/Clock.h"
#include "engine/net/HttpClient.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>

namespace drive {

class SimulatedNetwork final : public engine::HttpTransport {
  public:
    using Handler = std::function<engine::HttpResponse(const engine::HttpRequest&)>;

    /// Requests are answered by `handler` (the in-process server), or, without one, by `inner`.
    SimulatedNetwork(const engine::Clock& clock, Handler handler,
                     std::unique_ptr<engine::HttpTransport> inner);

    void setLatency(double seconds) { latency_ = seconds; }
    void setOnline(bool online) { online_ = online; }
    bool isOnline() const { return online_; }

    /// The game's last sign-in (not a sign-out), as it went out.
    const std::optional<engine::HttpRequest>& lastSignIn() const { return lastSignIn_; }
    /// How many sign-ins reached the server so far.
    int signIns() const { return signIns_; }
    /// Real time the in-process server took to answer the game's requests, so far. A window's
    /// game hears its server from other threads, so this is not the game's own work.
    double serverSeconds() const { return serverSeconds_; }
    /// Answers a request at once, past the latency and whether the network is on: what a second
    /// device would hear from the same server. A real server has up to `seconds` to answer.
    engine::HttpResponse answerNow(const engine::HttpRequest& request, double seconds = 10);

    void start(const engine::HttpRequest& request, std::function<void(engine::HttpResponse)> done) override;
    void poll() override;
    bool drain(double seconds) override;
    std::size_t inFlight() const override;

  private:
    struct Waiting {
        double due;
        engine::HttpResponse response;
        std::function<void(engine::HttpResponse)> done;
        bool answered = true;  // false while a real server has not answered yet
    };

    const engine::Clock& clock_;
    Handler handler_;
    std::unique_ptr<engine::HttpTransport> inner_;
    double latency_ = 0;
    bool online_ = true;
    std::deque<std::shared_ptr<Waiting>> waiting_;
    std::optional<engine::HttpRequest> lastSignIn_;
    int signIns_ = 0;
    double serverSeconds_ = 0;
};

}  // namespace drive
