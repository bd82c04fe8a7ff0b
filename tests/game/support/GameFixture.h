#pragma once
// A fresh game for each test: empty stores, no managers yet, a server that answers only when the
// test says so, a social network the test drives, and a device with a network and an identifier.

#include "engine/net/HttpClient.h"
#include "game/client/VizirClient.h"
#include "game/support/FakeSocialPlugin.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

/// Holds each request until the test answers it.
class HeldTransport : public engine::HttpTransport {
  public:
    struct Held {
        engine::HttpRequest request;
        std::function<void(engine::HttpResponse)> done;
        bool answered = false;
    };
    using Answerer = std::function<std::optional<engine::HttpResponse>(const engine::HttpRequest&)>;
    std::deque<Held>* held;
    Answerer* answerer;
    HeldTransport(std::deque<Held>* list, Answerer* a) : held(list), answerer(a) {}
    void start(const engine::HttpRequest& r, std::function<void(engine::HttpResponse)> done) override {
        held->push_back({r, done});
        if (*answerer) {
            if (auto response = (*answerer)(r)) {
                held->back().answered = true;
                done(*response);
            }
        }
    }
    bool drain(double) override { return true; }
    std::size_t inFlight() const override { return 0; }
};

class GameFixture : public ::testing::Test {
  protected:
    static constexpr const char* kServer = "http://game.test:8084";
    static constexpr const char* kDevice = "device-42";

    void SetUp() override;
    void TearDown() override;

    /// The client, created now if it was not yet.
    VizirClient& client();
    FakeSocialPlugin& social() { return *social_; }

    /// The requests to the game server sent so far (the connectivity probe left out).
    std::vector<HeldTransport::Held*> gameRequests();
    /// The last one sent with a tag; fails the test when there is none.
    HeldTransport::Held& last(const std::string& tag);
    /// How many were sent with a tag.
    int sent(const std::string& tag);
    /// Answers a request and runs the frame that delivers it.
    void answer(HeldTransport::Held& request, int status, const std::string& body);
    /// Answers the oldest unanswered request of a tag.
    void answer(const std::string& tag, int status, const std::string& body);
    /// Answers every request still unanswered.
    void answerAll(int status, const std::string& body);
    /// The header's value, or nothing.
    static std::optional<std::string> header(const engine::HttpRequest& r, const std::string& name);

    void setNetwork(bool on) { network_ = on; }
    /// Drops every message box waiting, answering what they said.
    std::vector<std::string> takeMessages();

    std::deque<HeldTransport::Held> held_;
    /// When set, answers each request as it starts (or leaves it held when it gives nothing).
    HeldTransport::Answerer autoAnswer_;

  private:
    FakeSocialPlugin* social_ = nullptr;
    bool network_ = true;
};
