#include "engine/net/HttpClient.h"

#include "engine/base/Clock.h"
#include "engine/base/Engine.h"
#include "engine/base/Log.h"
#include "engine/scene/Stage.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <mutex>
#include <thread>

namespace engine {

namespace {

/// Queued requests that may be on their way at once; the rest wait in order.
constexpr std::size_t kQueuedAtOnce = 4;

/// The part of an address that is safe to log: its path, without host, query or fragment (a query
/// can hold a token).
std::string pathForLog(const std::string& url) {
    std::size_t start = url.find("://");
    start = start == std::string::npos ? 0 : url.find('/', start + 3);
    if (start == std::string::npos) {
        return "/";
    }
    std::size_t end = url.find_first_of("?#", start);
    return url.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

const char* methodName(HttpRequest::Method m) {
    return m == HttpRequest::Method::Post ? "POST" : "GET";
}

}  // namespace

struct HttpClient::Impl {
    struct Waiting {
        HttpRequest request;
        HttpCallback done;
    };
    struct Flight {
        HttpCallback done;
        bool queued = false;
        HttpRequest::Method method = HttpRequest::Method::Get;
        std::string path;
        std::string tag;
        double startedAt = 0;
    };
    /// Where transports leave finished requests, from whatever thread they finish on.
    struct Inbox {
        std::mutex mutex;
        std::vector<std::pair<std::uint64_t, HttpResponse>> items;
    };

    std::deque<Waiting> queue;
    std::map<std::uint64_t, Flight> flights;
    std::size_t queuedFlying = 0;
    std::uint64_t nextId = 1;
    std::shared_ptr<Inbox> inbox = std::make_shared<Inbox>();
    std::unique_ptr<HttpTransport> transport;  // last, so that it goes first

    HttpTransport& currentTransport() {
        if (!transport) {
            transport = makeNetworkTransport();
        }
        return *transport;
    }

    void start(HttpRequest request, HttpCallback done, bool queued) {
        std::uint64_t id = nextId++;
        Flight flight{std::move(done),         queued,      request.method,
                      pathForLog(request.url), request.tag, Engine::clock().now()};
        log::debug("http {} {} sent", methodName(flight.method), flight.path);
        flights.emplace(id, std::move(flight));
        if (queued) {
            ++queuedFlying;
        }
        std::weak_ptr<Inbox> box = inbox;
        currentTransport().start(request, [box, id](HttpResponse response) {
            if (auto b = box.lock()) {
                std::lock_guard lock(b->mutex);
                b->items.emplace_back(id, std::move(response));
            }
        });
    }

    void startWaiting(std::size_t limit) {
        while (!queue.empty() && queuedFlying < limit) {
            Waiting w = std::move(queue.front());
            queue.pop_front();
            start(std::move(w.request), std::move(w.done), true);
        }
    }

    /// Runs the completions that have arrived; answers whether there were any.
    bool runFinished() {
        std::vector<std::pair<std::uint64_t, HttpResponse>> arrived;
        {
            std::lock_guard lock(inbox->mutex);
            arrived.swap(inbox->items);
        }
        for (auto& [id, response] : arrived) {
            auto it = flights.find(id);
            if (it == flights.end()) {
                continue;  // forgotten by reset()
            }
            Flight flight = std::move(it->second);
            flights.erase(it);
            if (flight.queued) {
                --queuedFlying;
            }
            response.tag = flight.tag;
            double seconds = Engine::clock().now() - flight.startedAt;
            if (response.status == 0) {
                log::debug("http {} {} failed after {:.2f} s: {}", methodName(flight.method), flight.path,
                           seconds, response.error);
            } else {
                log::debug("http {} {} {} in {:.2f} s", methodName(flight.method), flight.path,
                           response.status, seconds);
            }
            if (flight.done) {
                flight.done(response);
            }
        }
        return !arrived.empty();
    }

    /// Every request on its way is answered as failed (its transport is going away).
    void failFlights(const std::string& why) {
        std::lock_guard lock(inbox->mutex);
        for (auto& [id, flight] : flights) {
            HttpResponse r;
            r.error = why;
            inbox->items.emplace_back(id, std::move(r));
        }
    }
};

HttpClient& HttpClient::shared() {
    static HttpClient instance;
    return instance;
}

HttpClient::HttpClient() : impl_(std::make_unique<Impl>()) {
    Engine::stage().addFrameHook([this] { deliver(); });
}

HttpClient::~HttpClient() = default;

void HttpClient::send(HttpRequest request, HttpCallback done) {
    impl_->queue.push_back({std::move(request), std::move(done)});
    impl_->startWaiting(kQueuedAtOnce);
}

void HttpClient::sendImmediate(HttpRequest request, HttpCallback done) {
    impl_->start(std::move(request), std::move(done), false);
}

void HttpClient::setTransport(std::unique_ptr<HttpTransport> transport) {
    // Completions the old transport never gives are given now, as failures, so no caller waits forever.
    impl_->failFlights("the transport was replaced");
    auto old = std::move(impl_->transport);
    impl_->transport = transport ? std::move(transport) : makeNetworkTransport();
    old.reset();
}

HttpTransport& HttpClient::transport() {
    return impl_->currentTransport();
}

void HttpClient::deliver() {
    if (impl_->flights.empty() && impl_->queue.empty()) {
        return;
    }
    impl_->currentTransport().poll();
    impl_->runFinished();
    impl_->startWaiting(kQueuedAtOnce);
}

void HttpClient::flush(double seconds) {
    using Steady = std::chrono::steady_clock;
    // A real deadline, not the game's clock: this bounds how long the window takes to close.
    auto deadline = Steady::now() + std::chrono::duration<double>(std::max(0.0, seconds));
    for (;;) {
        impl_->startWaiting(kQueuedAtOnce);
        impl_->runFinished();
        if (impl_->flights.empty() && impl_->queue.empty()) {
            return;
        }
        double left = std::chrono::duration<double>(deadline - Steady::now()).count();
        if (left <= 0) {
            break;
        }
        impl_->currentTransport().poll();
        if (!impl_->runFinished() && !impl_->currentTransport().drain(std::min(left, 0.05))) {
            // A transport that cannot wait for its own progress must not make this a busy loop.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    log::warn("http: {} requests unanswered at shutdown", impl_->flights.size() + impl_->queue.size());
}

std::size_t HttpClient::pending() const {
    return impl_->flights.size() + impl_->queue.size();
}

void HttpClient::reset() {
    impl_->queue.clear();
    impl_->flights.clear();
    impl_->queuedFlying = 0;
    std::lock_guard lock(impl_->inbox->mutex);
    impl_->inbox->items.clear();
}

}  // namespace engine
