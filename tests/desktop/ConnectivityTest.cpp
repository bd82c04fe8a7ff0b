/*
 * Checks when the game counts as online and how that answer travels through the native bridge.
 * Time is passed in by hand: settle gives onFrame a chosen moment, then delivers from the shared
 * HttpClient until no request is pending, so no test sits through a real probe interval. A
 * LoopbackServer plays a working network, and an address where nothing is expected to listen plays
 * a dead one. Client and bridge are shared by the whole process, hence the resets.
 */
#include "desktop/AppBridge.h"
#include "desktop/Connectivity.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/NativeBridge.h"
#include "engine/services/LoopbackServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

using namespace desktop;
using testing_support::LoopbackServer;

namespace {

// The fallback folds "no such method" into "not connected". A test that must tell the two apart
// has to call the bridge itself and look for nullopt.
bool askBridge() {
    return engine::NativeBridge::shared()
        .callBool(engine::kConnectivityClass, "isConnected", "()Z")
        .value_or(false);
}

/// Runs frames of the client until the probe has answered.
void settle(const std::shared_ptr<Connectivity>& c, double now) {
    c->onFrame(now);
    // The bound gives up after 500 rounds of 5 ms, about 2.5 seconds, so an unanswered probe leads
    // to a failed expectation and not a hang. If onFrame sent nothing, the loop ends at once.
    for (int i = 0; i < 500 && engine::HttpClient::shared().pending() > 0; ++i) {
        engine::HttpClient::shared().deliver();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

}  // namespace

TEST(Connectivity, AServerOnThisMachineIsAlwaysReachableAndNeverProbed) {
    engine::HttpClient::shared().reset();
    for (const char* server : {"", "http://127.0.0.1:8084", "http://localhost:1/", "http://[::1]:9/"}) {
        SCOPED_TRACE(server);
        auto c = Connectivity::create(server, "http://127.0.0.1:1/probe");
        EXPECT_FALSE(c->probes());
        c->onFrame(100);
        // Looking straight after the frame, with no delivery in between, shows that no request was
        // even queued, so the answer below cannot come from a probe.
        EXPECT_EQ(engine::HttpClient::shared().pending(), 0u);
        EXPECT_TRUE(c->isConnected());
    }
}

TEST(Connectivity, AFarServerIsJudgedByTheProbeNowAndThen) {
    engine::HttpClient::shared().reset();
    std::atomic<bool> answering = true;
    LoopbackServer probe([&](const auto&) { return LoopbackServer::Reply{.status = answering ? 204 : 503}; });
    // The server is never contacted: only its address is looked at.
    auto c = Connectivity::create("https://games.example/", probe.url("/up"));
    ASSERT_TRUE(c->probes());
    settle(c, 1000);
    EXPECT_TRUE(c->isConnected());
    EXPECT_EQ(probe.requests().size(), 1u);

    settle(c, 1001);  // not due yet
    EXPECT_EQ(probe.requests().size(), 1u);
    answering = false;
    settle(c, 1000 + Connectivity::kProbeInterval);
    EXPECT_TRUE(c->isConnected()) << "an error page still proves the network";

    // A refused connection brings no HTTP status at all, unlike the 503 above, and so counts as
    // offline.
    auto offline = Connectivity::create("https://games.example/", "http://127.0.0.1:1/");
    settle(offline, 1000);
    EXPECT_FALSE(offline->isConnected());
}

TEST(AppBridge, OffersBothMethodsUnderTheAppsClassesAndMissingOnesAreMissing) {
    auto& bridge = engine::NativeBridge::shared();
    bridge.reset();
    EXPECT_FALSE(askBridge());
    auto offline = Connectivity::create("https://games.example/", "http://127.0.0.1:1/");
    settle(offline, 1000);
    // The lambda holds its own shared_ptr, so the Connectivity lives as long as the stored
    // callable and is asked anew at each call.
    AppBridge::offer([offline] { return offline->isConnected(); }, "0123456789abcdef0123456789abcdef");
    EXPECT_FALSE(askBridge());
    EXPECT_EQ(bridge.callString(engine::kActivityClass, "findDeviceID", "()Ljava/lang/String;"),
              std::optional<std::string>("0123456789abcdef0123456789abcdef"));
    auto local = Connectivity::create("", "");
    // Offering again replaces the earlier methods: the same question now turns from false to true.
    AppBridge::offer([local] { return local->isConnected(); }, "x");
    EXPECT_TRUE(askBridge());
    bridge.withdraw(engine::kConnectivityClass, "isConnected");
    EXPECT_EQ(bridge.callBool(engine::kConnectivityClass, "isConnected", "()Z"), std::nullopt);
    // The method was offered under kActivityClass, so the same name under another class finds
    // nothing.
    EXPECT_EQ(bridge.callString(engine::kConnectivityClass, "findDeviceID", "()Ljava/lang/String;"),
              std::nullopt);
    bridge.reset();
}
