/*
 * Starts a LocalServer in a temporary folder, sends it a real HTTP request, then stops it and
 * checks that both its address and its answers are gone.
 */
#include "desktop/LocalServer.h"
#include "desktop/TempFolder.h"
#include "desktop/WebAddress.h"
#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>

using namespace desktop;

namespace {

/// The status the city data request gets from `base` (0: no answer).
int askCityData(const std::string& base) {
    auto& client = engine::HttpClient::shared();
    engine::HttpRequest r;
    r.url = base + "/Api/CityData/PostCityData/";
    r.method = engine::HttpRequest::Method::Post;
    r.totalTimeout = 5;
    // Stays -1 if the callback never runs, which keeps that apart from 0, a request that ended
    // without an answer. The callback writes to this local by reference, so the flush has to
    // finish the request before the function returns.
    int status = -1;
    client.sendImmediate(r, [&](const engine::HttpResponse& a) { status = a.status; });
    client.flush(5);
    return status;
}

}  // namespace

TEST(LocalServer, RunsOnALoopbackPortWithItsDatabaseInTheGivenFolderUntilStopped) {
    testing_support::TempFolder dir;
    engine::HttpClient::shared().reset();
    LocalServer server;
    ASSERT_TRUE(server.start(dir / "server"));
    auto address = WebAddress::parse(server.address());
    ASSERT_TRUE(address) << server.address();
    EXPECT_TRUE(address->isLoopback());
    // Its first request waits for the database to open.
    EXPECT_EQ(askCityData(server.address()), 200);
    EXPECT_TRUE(std::filesystem::exists(dir / "server" / "server.db"));

    // Copied before the stop, because address() is empty afterwards and the old port is still to
    // be tried.
    std::string was = server.address();
    server.stop();
    EXPECT_EQ(server.address(), "");
    EXPECT_EQ(askCityData(was), 0);
}
