/*
 * Queues the game's requests and hands back their answers when the simulated clock reaches their
 * due time. start() gets or asks for the answer and puts an entry in the waiting list; poll()
 * takes out the entries that are both answered and due and calls their callbacks. Time therefore
 * moves for the game only as the clock is advanced and poll() is called. answerNow() goes around
 * that list and returns its answer directly.
 */
#include "SimulatedNetwork.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace drive {

SimulatedNetwork::SimulatedNetwork(const engine::Clock& clock, Handler handler,
                                   std::unique_ptr<engine::HttpTransport> inner)
    : clock_(clock), handler_(std::move(handler)), inner_(std::move(inner)) {}

void SimulatedNetwork::start(const engine::HttpRequest& request,
                             std::function<void(engine::HttpResponse)> done) {
    // Both marks must be there: the address alone would also match a sign-out. The request is
    // remembered even while the network is off, but counted only when it goes through.
    if (request.url.find("/Api/Facebook/PostfbloginNew") != std::string::npos &&
        request.body.find("loginstatus=1") != std::string::npos) {
        lastSignIn_ = request;
        signIns_ += online_ ? 1 : 0;
    }
    auto w = std::make_shared<Waiting>();
    w->done = std::move(done);
    // The due time is fixed at sending, so a later setLatency() does not move requests already
    // under way.
    w->due = clock_.now() + latency_;
    if (!online_) {
        w->response.tag = request.tag;
        w->response.error = "could not connect: the network is off";
        // A refusal skips the latency but still waits for the next poll(), so the callback never
        // runs inside start().
        w->due = clock_.now();
    } else if (handler_) {
        const auto began = std::chrono::steady_clock::now();
        // The server acts at the moment of sending; only its answer is held back until due.
        w->response = handler_(request);
        serverSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        w->response.tag = request.tag;
    } else if (inner_) {
        // Keeps the entry in the list past its due time until the real answer is in. The callback
        // shares ownership of the entry it fills.
        w->answered = false;
        inner_->start(request, [w](engine::HttpResponse r) {
            w->response = std::move(r);
            w->answered = true;
        });
    }
    waiting_.push_back(std::move(w));
}

void SimulatedNetwork::poll() {
    // Polled first, so that an answer arriving now can still be delivered in this same call.
    if (inner_) {
        inner_->poll();
    }
    double now = clock_.now();
    // Answers come in the order they are due; equal times keep the order of sending.
    std::vector<std::shared_ptr<Waiting>> ready;
    for (auto it = waiting_.begin(); it != waiting_.end();) {
        // The small slack keeps rounding in summed times from holding an answer back for one more
        // poll.
        if ((*it)->answered && (*it)->due <= now + 1e-9) {
            ready.push_back(*it);
            it = waiting_.erase(it);
        } else {
            ++it;
        }
    }
    std::stable_sort(ready.begin(), ready.end(),
                     [](const auto& a, const auto& b) { return a->due < b->due; });
    // The entries have left the waiting list by now, so a callback may start a new request without
    // disturbing this loop.
    for (auto& w : ready) {
        w->done(std::move(w->response));
    }
}

bool SimulatedNetwork::drain(double seconds) {
    if (inner_) {
        inner_->drain(seconds);
    }
    // Draining calls no callbacks here: answered entries stay in the list until poll() delivers
    // them, and until then the result is false.
    return waiting_.empty();
}

engine::HttpResponse SimulatedNetwork::answerNow(const engine::HttpRequest& request, double seconds) {
    if (handler_) {
        engine::HttpResponse r = handler_(request);
        r.tag = request.tag;
        return r;
    }
    engine::HttpResponse out;
    out.tag = request.tag;
    if (!inner_) {
        out.error = "no server to ask";
        return out;
    }
    // Shared with the callback, so that an answer arriving after the time is up still has a place
    // to be written.
    auto answer = std::make_shared<std::optional<engine::HttpResponse>>();
    inner_->start(request, [answer](engine::HttpResponse r) { *answer = std::move(r); });
    // The answer's wait is real time: a real server does not run on the simulated clock.
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!answer->has_value() && std::chrono::steady_clock::now() < until) {
        inner_->poll();
        if (!answer->has_value()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    if (!answer->has_value()) {
        out.error = "the server did not answer in time";
        return out;
    }
    return std::move(**answer);
}

std::size_t SimulatedNetwork::inFlight() const {
    return waiting_.size();
}

}  // namespace drive
