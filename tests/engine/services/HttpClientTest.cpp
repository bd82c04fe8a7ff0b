/*
 * Drives the process-wide HttpClient in two ways: through a fake transport whose requests finish
 * when a test calls their stored callback, and through the client's own transport against a
 * LoopbackServer. Because the client is shared, the fixture resets it and puts its own transport
 * back around each test. Answers reach callbacks from deliver() or flush(), not at the moment a
 * request finishes, so a waiting test must keep running frames. frameUntil does that, and fetch
 * builds on it to turn one request into a blocking call.
 */
#include "engine/base/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/services/LoopbackServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace engine;
using testing_support::LoopbackServer;

namespace {

/// Records what is started and finishes it when the test says so.
class FakeTransport : public HttpTransport {
  public:
    struct Started {
        HttpRequest request;
        std::function<void(HttpResponse)> done;
    };
    // The list belongs to the test, so two transports set one after the other can append to the
    // same record.
    std::vector<Started>* started;
    explicit FakeTransport(std::vector<Started>* log) : started(log) {}
    // Nothing is sent. The request stays unfinished until the test calls the kept `done`, which
    // lets it choose the order and the thread of completion.
    void start(const HttpRequest& r, std::function<void(HttpResponse)> done) override {
        started->push_back({r, std::move(done)});
    }
    bool drain(double) override { return true; }
    // The client does not take pending() from here: the first test sees eight pending while this
    // says zero.
    std::size_t inFlight() const override { return 0; }
};

HttpRequest get(std::string url, std::string tag = {}) {
    HttpRequest r;
    r.url = std::move(url);
    r.tag = std::move(tag);
    return r;
}

struct HttpFixture : ::testing::Test {
    HttpClient& client = HttpClient::shared();
    void SetUp() override {
        client.reset();
        // A null transport means the client's own one, which is how tests that set none still
        // reach the loopback server.
        client.setTransport(nullptr);
    }
    void TearDown() override {
        client.reset();
        client.setTransport(nullptr);
    }
    /// Runs frames until `done` holds or `seconds` pass.
    template <class F>
    bool frameUntil(F done, double seconds = 5) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        // The condition is tested before the clock, so an answer delivered by the last frame still
        // counts even if the time has just run out.
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) {
                return false;
            }
            // Callbacks run inside this call on the test's thread, so `done` may read plain locals
            // without a lock.
            client.deliver();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    // Goes past the queue and waits up to ten seconds, well above the short time-outs the tests
    // set. Without an answer the expectation fails and the caller gets an empty response.
    HttpResponse fetch(HttpRequest r) {
        std::optional<HttpResponse> answer;
        client.sendImmediate(std::move(r), [&](const HttpResponse& a) { answer = a; });
        EXPECT_TRUE(frameUntil([&] { return answer.has_value(); }, 10));
        return answer.value_or(HttpResponse{});
    }
};

// Packs method, target, one header and body into one string, so a single comparison checks all
// that went over the wire. The name is looked up in lower case because the server stores names
// that way. A missing header shows as "[]".
LoopbackServer::Reply echo(const LoopbackServer::Request& r) {
    LoopbackServer::Reply reply;
    reply.status = r.target.starts_with("/missing") ? 404 : 200;
    auto header = r.headers.find("x-test");
    reply.body =
        r.method + " " + r.target + " [" + (header == r.headers.end() ? "" : header->second) + "] " + r.body;
    return reply;
}

}  // namespace

TEST_F(HttpFixture, QueuedRequestsGoAFewAtOnceInOrderAndImmediateOnesGoAtOnce) {
    std::vector<FakeTransport::Started> started;
    client.setTransport(std::make_unique<FakeTransport>(&started));
    std::vector<std::string> answered;
    auto note = [&](const HttpResponse& r) { answered.push_back(r.tag); };
    for (int i = 0; i < 7; ++i) {
        client.send(get("http://game/" + std::to_string(i), "q" + std::to_string(i)), note);
    }
    client.sendImmediate(get("http://probe/", "probe"), note);
    // Of the seven queued requests q0 to q3 have started; the probe skips the queue and makes
    // five.
    ASSERT_EQ(started.size(), 5u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(started[i].request.tag, "q" + std::to_string(i));
    }
    EXPECT_EQ(started[4].request.tag, "probe");
    // Counts the waiting as well as the started: five on their way plus q4, q5 and q6.
    EXPECT_EQ(client.pending(), 8u);

    // Completions wait for the frame, and a finished queued request lets the next one go.
    HttpResponse ok;
    ok.status = 200;
    // Finished in another order than sent, probe before q1, to show that answers follow the order
    // of completion.
    started[4].done(ok);
    started[1].done(ok);
    EXPECT_TRUE(answered.empty());
    client.deliver();
    EXPECT_EQ(answered, (std::vector<std::string>{"probe", "q1"}));
    // Two requests ended but one new one started: the probe held no place in the queue, so only
    // q1's end made room.
    ASSERT_EQ(started.size(), 6u);
    EXPECT_EQ(started[5].request.tag, "q4");

    // Replacing the transport answers what was on its way instead of leaving callers waiting.
    answered.clear();
    client.setTransport(std::make_unique<FakeTransport>(&started));
    client.deliver();
    // q5 and q6 had not started on the old transport, so they get no answer here.
    EXPECT_EQ(answered, (std::vector<std::string>{"q0", "q2", "q3", "q4"}));
}

TEST_F(HttpFixture, CompletionsFromAnotherThreadRunOnTheMainThread) {
    std::vector<FakeTransport::Started> started;
    client.setTransport(std::make_unique<FakeTransport>(&started));
    std::thread::id ranOn;
    bool ran = false;
    client.sendImmediate(get("http://x/", "t"), [&](const HttpResponse& r) {
        ranOn = std::this_thread::get_id();
        ran = r.tag == "t";
    });
    ASSERT_EQ(started.size(), 1u);
    // Joining first means `done` has fully returned before the check. A callback run by the other
    // thread would already have set `ran`, and the flags need no lock.
    std::thread([&] { started[0].done(HttpResponse{.status = 204}); }).join();
    EXPECT_FALSE(ran);
    client.deliver();
    EXPECT_TRUE(ran);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(HttpFixture, GetAndPostCarryHeadersBodyAndStatus) {
    LoopbackServer server(echo);
    HttpRequest post = get(server.url("/Api/Thing/?a=1"), "post");
    post.method = HttpRequest::Method::Post;
    post.headers = {{"X-Test", "seven"}, {"Content-Type", "application/x-www-form-urlencoded"}};
    post.body = "userId=12&coins=5";
    HttpResponse a = fetch(post);
    EXPECT_EQ(a.status, 200);
    EXPECT_TRUE(a.succeeded());
    EXPECT_EQ(a.tag, "post");
    // X-Test was sent in mixed case and the body's "=" and "&" arrive unchanged.
    EXPECT_EQ(a.body, "POST /Api/Thing/?a=1 [seven] userId=12&coins=5");

    HttpResponse b = fetch(get(server.url("/missing")));
    EXPECT_EQ(b.status, 404);
    // An error status still counts as an answer: the body is delivered, and only succeeded() tells
    // it from a 200.
    EXPECT_FALSE(b.succeeded());
    EXPECT_EQ(b.body, "GET /missing [] ");
}

TEST_F(HttpFixture, TotalTimeOutEndsASilentServerWithStatusZero) {
    // The handler's reply is held back until the server is destroyed, so only the client's own
    // limit can end this request.
    LoopbackServer server([](const auto&) { return LoopbackServer::Reply{.hang = true}; });
    HttpRequest r = get(server.url("/slow"));
    r.totalTimeout = 0.3;
    auto began = std::chrono::steady_clock::now();
    HttpResponse a = fetch(r);
    double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    EXPECT_EQ(a.status, 0);
    EXPECT_FALSE(a.error.empty());
    // Ten times the time-out, to leave room for a busy machine.
    EXPECT_LT(took, 3.0);
}

TEST_F(HttpFixture, AnswerPastTheLimitIsCutOffAndReportedAsNoAnswer) {
    // 200 KiB lies between the two limits below, so the same answer is refused at 64 KiB and
    // accepted at 256 KiB.
    const std::string big(200 * 1024, 'z');
    LoopbackServer server([&](const LoopbackServer::Request& r) {
        return LoopbackServer::Reply{.body = big, .chunked = r.target == "/chunked"};
    });
    struct Case {
        const char* path;
        std::size_t limit;
        int status;
    };
    // The sized answer announces its length up front; the chunked one does not, so there the
    // client has to count the bytes as they arrive.
    for (Case c : {Case{"/sized", 64 * 1024, 0}, Case{"/chunked", 64 * 1024, 0},
                   Case{"/sized", 256 * 1024, 200}, Case{"/chunked", 256 * 1024, 200}}) {
        SCOPED_TRACE(std::string(c.path) + " limit " + std::to_string(c.limit));
        HttpRequest r = get(server.url(c.path));
        r.maxAnswerBytes = c.limit;
        HttpResponse a = fetch(r);
        EXPECT_EQ(a.status, c.status);
        if (c.status == 0) {
            EXPECT_NE(a.error.find("larger"), std::string::npos) << a.error;
            // The part received before the cut is not handed over as if it were the answer.
            EXPECT_TRUE(a.body.empty());
        } else {
            EXPECT_EQ(a.body.size(), big.size());
        }
    }
}

TEST_F(HttpFixture, SpeaksOnlyHttpAndHttps) {
    LoopbackServer server(echo);
    std::string port = std::to_string(server.port());
    // Several addresses point at the live server's port, so that a plain HTTP request sent there
    // by mistake would be recorded. The last has no scheme, which must not be taken for http.
    for (const std::string& url :
         std::vector<std::string>{"file:///etc/passwd", "ftp://127.0.0.1:" + port + "/",
                                  "gopher://127.0.0.1:" + port + "/", "dict://127.0.0.1:" + port + "/d",
                                  "telnet://127.0.0.1:" + port, std::string(), "127.0.0.1:" + port + "/"}) {
        SCOPED_TRACE(url);
        HttpResponse a = fetch(get(url));
        EXPECT_EQ(a.status, 0);
        EXPECT_FALSE(a.error.empty());
    }
    EXPECT_TRUE(server.requests().empty());
    // The scheme is matched without regard to case.
    EXPECT_EQ(fetch(get("HTTP://127.0.0.1:" + port + "/upper")).status, 200);
}

TEST_F(HttpFixture, QueueKeepsAFewOnTheWireAndFlushSendsWhatWaitsWithinItsTime) {
    LoopbackServer server([](const LoopbackServer::Request& r) {
        // The short delay makes requests overlap; without it mostAtOnce could stay low whatever
        // the client did.
        return LoopbackServer::Reply{.delay = 0.05, .hang = r.target == "/never"};
    });
    int answered = 0;
    auto sendSync = [&](int n) {
        for (int i = 0; i < n; ++i) {
            HttpRequest r = get(server.url("/sync/" + std::to_string(i)));
            r.method = HttpRequest::Method::Post;
            // Adds one for a 200 and nothing for any other status.
            client.send(r, [&](const HttpResponse& a) { answered += a.status == 200; });
        }
    };
    sendSync(9);
    EXPECT_TRUE(frameUntil([&] { return answered == 9; }));
    // An upper bound, since how many overlap depends on timing.
    EXPECT_LE(server.mostAtOnce(), 4);

    // At shutdown nobody runs frames: flush alone gets the waiting requests out.
    sendSync(6);
    client.flush(2.0);
    // The nine from before plus these six.
    EXPECT_EQ(answered, 15);
    EXPECT_EQ(server.requests().size(), 15u);
    EXPECT_EQ(client.pending(), 0u);

    client.send(get(server.url("/never")), [](const HttpResponse&) {});
    auto began = std::chrono::steady_clock::now();
    client.flush(0.3);
    double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    EXPECT_LT(took, 1.5);
    // Flush gave up after its 0.3 seconds and left the unanswered request pending.
    EXPECT_EQ(client.pending(), 1u);
}

TEST_F(HttpFixture, LogNamesMethodPathAndStatusButNeverBodyHeadersOrQuery) {
    LoopbackServer server(echo);
    log::setLevel(LogLevel::Debug);
    ::testing::internal::CaptureStderr();
    HttpRequest r = get(server.url("/Api/Login/?hash=secret-in-query"));
    r.method = HttpRequest::Method::Post;
    r.headers = {{"DevHeader", "secret-in-header"}};
    r.body = "token=secret-in-body";
    HttpResponse a = fetch(r);
    std::string logged = ::testing::internal::GetCapturedStderr();
    // The level holds for the whole process, so it goes back before later tests run.
    log::setLevel(LogLevel::Info);
    EXPECT_EQ(a.status, 200);
    EXPECT_NE(logged.find("POST /Api/Login/"), std::string::npos) << logged;
    EXPECT_NE(logged.find("200"), std::string::npos) << logged;
    // Query, header and body all carry the word "secret", so one search covers the three.
    EXPECT_EQ(logged.find("secret"), std::string::npos) << logged;
}
