/*
 * Answers the game's HTTP requests by calling a game server object directly, translating request
 * and response between the engine's types and the server's. The server takes its time from the
 * driver's clock and its random numbers from the given seed. If it fails to open, the link still
 * exists, and handle() answers with an error.
 */
#include "LocalServerLink.h"

#include "engine/base/Engine.h"
#include "engine/base/Log.h"
#include "server/GameServer.h"

#include <cmath>

namespace drive {

namespace {

/// The server reads the driver's simulated clock.
class SharedClock final : public server::Clock {
  public:
    explicit SharedClock(const engine::Clock& clock) : clock_(clock) {}
    // Seconds become whole milliseconds, rounded: one frame of 1/60 s reads as 17.
    std::int64_t nowMillis() const override { return std::llround(clock_.now() * 1000.0); }

  private:
    const engine::Clock& clock_;
};

/// The path and query of an address: "http://host:port/Api/X/?a=1" gives "/Api/X/?a=1".
std::string pathOf(const std::string& url) {
    auto scheme = url.find("://");
    auto start = scheme == std::string::npos ? 0 : url.find('/', scheme + 3);
    return start == std::string::npos ? "/" : url.substr(start);
}

}  // namespace

struct LocalServerLink::Impl {
    // Clock and random source come before the server, which is given pointers to both.
    SharedClock clock;
    server::SeededRandom random;
    server::GameServer server;
    bool open = false;

    Impl(const engine::Clock& c, const std::filesystem::path& dataDir, std::uint64_t seed)
        : clock(c),
          random(seed * 7919 + 17),
          server({.listenAddress = "127.0.0.1:0",
                  .dataDir = dataDir,
                  .worldFile = engine::Engine::assetRoot() / "world" / "world.toml",
                  .clock = &clock,
                  .random = &random}) {}
};

LocalServerLink::LocalServerLink(const engine::Clock& clock, const std::filesystem::path& dataDir,
                                 std::uint64_t seed) {
    std::filesystem::create_directories(dataDir);
    impl_ = std::make_unique<Impl>(clock, dataDir, seed);
    std::string why = impl_->server.open();
    impl_->open = why.empty();
    if (!impl_->open) {
        engine::log::error("the local server did not start: {}", why);
    }
}

LocalServerLink::~LocalServerLink() = default;

engine::HttpResponse LocalServerLink::handle(const engine::HttpRequest& request) {
    engine::HttpResponse out;
    // The tag is copied first, so error answers carry it too.
    out.tag = request.tag;
    if (!impl_->open) {
        out.error = "the local server is not running";
        return out;
    }
    server::Request in;
    in.method = request.method == engine::HttpRequest::Method::Get ? "GET" : "POST";
    in.path = pathOf(request.url);
    in.headers = request.headers;
    in.body = request.body;
    server::Response answer = impl_->server.handle(in);
    out.status = answer.status;
    out.body = std::move(answer.body);
    return out;
}

}  // namespace drive
