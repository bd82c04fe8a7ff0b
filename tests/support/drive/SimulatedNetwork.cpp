#include "SimulatedNetwork.h"

#include <algorithm>

namespace drive {

SimulatedNetwork::SimulatedNetwork(const engine::Clock& clock, Handler handler,
                                   std::unique_ptr<engine::HttpTransport> inner)
    : clock_(clock), handler_(std::move(handler)), inner_(std::move(inner)) {}

void SimulatedNetwork::start(const engine::HttpRequest& request,
                             std::function<void(engine::HttpResponse)> done) {
    auto w = std::make_shared<Waiting>();
    w->done = std::move(done);
    w->due = clock_.now() + latency_;
    if (!online_) {
        w->response.tag = request.tag;
        w->response.error = "could not connect: the network is off";
        w->due = clock_.now();
    } else if (handler_) {
        w->response = handler_(request);
        w->response.tag = request.tag;
    } else if (inner_) {
        w->answered = false;
        inner_->start(request, [w](engine::HttpResponse r) {
            w->response = std::move(r);
            w->answered = true;
        });
    }
    waiting_.push_back(std::move(w));
}

void SimulatedNetwork::poll() {
    if (inner_) {
        inner_->poll();
    }
    double now = clock_.now();
    // Answers come in the order they are due; equal times keep the order of sending.
    std::vector<std::shared_ptr<Waiting>> ready;
    for (auto it = waiting_.begin(); it != waiting_.end();) {
        if ((*it)->answered && (*it)->due <= now + 1e-9) {
            ready.push_back(*it);
            it = waiting_.erase(it);
        } else {
            ++it;
        }
    }
    std::stable_sort(ready.begin(), ready.end(),
                     [](const auto& a, const auto& b) { return a->due < b->due; });
    for (auto& w : ready) {
        w->done(std::move(w->response));
    }
}

bool SimulatedNetwork::drain(double seconds) {
    if (inner_) {
        inner_->drain(seconds);
    }
    return waiting_.empty();
}

std::size_t SimulatedNetwork::inFlight() const {
    return waiting_.size();
}

}  // namespace drive
