/*
 * Resets the shared stores, the network, the device bridge and the social plugin around each test,
 * and gives the test the means to answer requests by hand. Requests pile up in one list in the
 * order sent; the helpers search it by tag, mark entries answered and deliver the responses.
 * Managers are created on demand and destroyed at the end, so nothing they hold reaches the next
 * test.
 */
#include "game/support/GameFixture.h"

#include "engine/base/Engine.h"
#include "engine/base/Log.h"
#include "engine/platform/MessageBox.h"
#include "engine/platform/NativeBridge.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "game/core/CityDataManager.h"
#include "game/core/GameSceneManager.h"
#include "game/core/PlayerProfileManager.h"
#include "game/core/PowerManager.h"
#include "game/social/FacebookManager.h"

void GameFixture::SetUp() {
    engine::KeyValueStore::shared().reset();
    engine::Settings::shared().reset();
    // Set after the reset, which would otherwise wipe it, and before any client is created.
    engine::Settings::shared().set("server", kServer);
    engine::MessageBox::reset();
    // Drops problems logged earlier, so a test that checks the log sees its own alone.
    engine::problems::take();
    auto& http = engine::HttpClient::shared();
    http.reset();
    // The transport keeps pointers to these two members, so it must be taken out again in
    // TearDown, before the fixture dies.
    http.setTransport(std::make_unique<HeldTransport>(&held_, &autoAnswer_));
    auto& bridge = engine::NativeBridge::shared();
    bridge.reset();
    // Reads the flag at each call, so setNetwork works in the middle of a test.
    bridge.offerBool(engine::kConnectivityClass, "isConnected", [this] { return network_; });
    bridge.offerString(engine::kActivityClass, "findDeviceID", [] { return std::string(kDevice); });
    auto plugin = std::make_unique<FakeSocialPlugin>();
    // The plain pointer is taken before ownership moves away; it is good until TearDown installs
    // nothing in its place.
    social_ = plugin.get();
    engine::SocialPlugin::install(std::move(plugin));
}

void GameFixture::TearDown() {
    // The scenes go first, while the stores they free things from are still there.
    engine::Stage& stage = engine::Engine::stage();
    stage.replaceScene(engine::Scene::create());
    stage.tick(0);
    // Ten seconds pass while the managers still exist, so work due within them does not run after
    // they are gone.
    stage.tick(10);
    // The client goes before the Facebook manager, the reverse of the order in which client()
    // creates them.
    VizirClient::destroyInstance();
    FacebookManager::destroyInstance();
    SceneManager::GameSceneManager::destroyInstance();
    PowerManager::destroyInstance();
    CityDataManager::destroyInstance();
    PlayerProfileManager::destroyInstance();
    engine::SocialPlugin::install(nullptr);
    engine::HttpClient::shared().reset();
    engine::HttpClient::shared().setTransport(nullptr);
    engine::MessageBox::reset();
    engine::KeyValueStore::shared().reset();
}

VizirClient& GameFixture::client() {
    FacebookManager::getInstance();
    return *VizirClient::getInstance();
}

std::vector<HeldTransport::Held*> GameFixture::gameRequests() {
    std::vector<HeldTransport::Held*> out;
    for (auto& h : held_) {
        // The pointers handed out stay valid as more requests come in, because adding at the end
        // of a deque does not move its elements.
        if (h.request.url.starts_with(kServer)) {
            out.push_back(&h);
        }
    }
    return out;
}

HeldTransport::Held& GameFixture::last(const std::string& tag) {
    for (auto it = held_.rbegin(); it != held_.rend(); ++it) {
        if (it->request.tag == tag) {
            return *it;
        }
    }
    // Marks the test failed but does not stop it, so an empty entry is returned for the caller to
    // go on with.
    ADD_FAILURE() << "nothing was sent as " << tag;
    static HeldTransport::Held none;
    return none;
}

int GameFixture::sent(const std::string& tag) {
    return static_cast<int>(
        std::count_if(held_.begin(), held_.end(), [&](const auto& h) { return h.request.tag == tag; }));
}

void GameFixture::answer(HeldTransport::Held& request, int status, const std::string& body) {
    ASSERT_FALSE(request.answered) << request.request.tag << " was answered already";
    // Marked before the callback runs, because the callback may send new requests or look at the
    // list; the same entry cannot be answered twice.
    request.answered = true;
    engine::HttpResponse response;
    response.status = status;
    response.body = body;
    auto done = request.done;
    done(response);
    engine::HttpClient::shared().deliver();
}

void GameFixture::answer(const std::string& tag, int status, const std::string& body) {
    for (std::size_t i = 0; i < held_.size(); ++i) {
        if (held_[i].request.tag == tag && !held_[i].answered) {
            answer(held_[i], status, body);
            return;
        }
    }
    ADD_FAILURE() << "no unanswered " << tag;
}

void GameFixture::answerAll(int status, const std::string& body) {
    // Counts by index because a callback may add requests, which invalidates a deque's iterators.
    // The size is read again each time, so requests caused by an answer are answered too; an
    // answer that always leads to another request would never end.
    for (std::size_t i = 0; i < held_.size(); ++i) {
        if (!held_[i].answered) {
            answer(held_[i], status, body);
        }
    }
}

std::optional<std::string> GameFixture::header(const engine::HttpRequest& r, const std::string& name) {
    for (const auto& [key, value] : r.headers) {
        // The name must match exactly, capitals included, and the first match wins.
        if (key == name) {
            return value;
        }
    }
    return std::nullopt;
}

std::vector<std::string> GameFixture::takeMessages() {
    std::vector<std::string> out;
    for (const auto& box : engine::MessageBox::dismissAll()) {
        out.push_back(box.title + " | " + box.text);
    }
    return out;
}
