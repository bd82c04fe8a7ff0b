/*
 * Decides once, at creation, whether the server needs probing, then keeps one yes-or-no answer
 * current from the frame hook. An empty probe_ is the switch: onFrame() then does nothing and the
 * answer stays true. Otherwise each response updates connected_ and clears asking_, which lets the
 * next probe go out.
 */
#include "desktop/Connectivity.h"

#include "desktop/WebAddress.h"
#include "engine/base/Log.h"
#include "engine/net/HttpClient.h"

namespace desktop {

std::shared_ptr<Connectivity> Connectivity::create(std::string server, std::string probe) {
    std::shared_ptr<Connectivity> c(new Connectivity());
    auto address = WebAddress::parse(server);
    // A loopback server is not probed even if a probe address is set. An address that does not
    // parse counts as remote.
    bool local = server.empty() || (address && address->isLoopback());
    if (!local) {
        c->probe_ = probe.empty() ? server : probe;
    }
    return c;
}

void Connectivity::onFrame(double now) {
    if (probe_.empty() || asking_ || now < nextAt_) {
        return;
    }
    asking_ = true;
    // Counted from sending, not from the answer: a probe sent at 100 makes the next due at 115.
    nextAt_ = now + kProbeInterval;
    engine::HttpRequest request;
    request.url = probe_;
    request.tag = "connectivity";
    request.connectTimeout = 3;
    request.totalTimeout = 5;
    request.maxAnswerBytes = 4 * 1024 * 1024;
    // The request may outlive this object, so the callback holds it weakly and drops a late
    // answer.
    std::weak_ptr<Connectivity> self = weak_from_this();
    engine::HttpClient::shared().sendImmediate(std::move(request), [self](const engine::HttpResponse& r) {
        auto c = self.lock();
        if (!c) {
            return;
        }
        c->asking_ = false;
        // Any answer at all means the network carries; only no answer means it is down.
        bool up = r.status != 0;
        if (up != c->connected_) {
            engine::log::info("network {}", up ? "is back" : "seems down: " + r.error);
        }
        c->connected_ = up;
    });
}

}  // namespace desktop
