/*
 * Plays the game from text commands: each is parsed, turned into touches, keys or frames on the
 * process-wide stage, and answered as JSON. The Driver constructor resets what an earlier game
 * left in the shared engine objects, points them at its own clock, data folder, server and
 * network, and launches the game last. Simulated time moves only in frame() and step(), so
 * commands that merely inject input or read state leave the clock alone. Stage, stores, clock and
 * HTTP client are shared by the whole process, so two drivers must not be alive together. The
 * destructor detaches those shared objects before the things they point to are destroyed.
 */
#include "Driver.h"

#include "Json.h"
#include "LocalServerLink.h"
#include "SimulatedNetwork.h"
#include "support/Headless.h"

#include "desktop/SocialNetworkPlugin.h"

#include "engine/base/Clock.h"
#include "engine/base/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/MessageBox.h"
#include "engine/platform/NativeBridge.h"
#include "engine/platform/Settings.h"
#include "engine/platform/SocialPlugin.h"
#include "engine/render/FrameStore.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureStore.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/MenuItem.h"
#include "game/GameEntry.h"
#include "game/GameProbe.h"
#include "game/client/JsonReader.h"
#include "game/popups/TutorialKeys.h"

#include <cxxabi.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <vector>

namespace drive {

namespace {

constexpr double kFrame = 1.0 / 60.0;

// The name of the node's dynamic type, since typeid looks through a polymorphic reference. If
// demangling fails, the raw mangled name stands in, and free() accepts the null buffer.
std::string className(const engine::Node& node) {
    int status = 0;
    const char* mangled = typeid(node).name();
    char* out = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && out ? out : mangled;
    std::free(out);
    // The namespace is cut at the last "::" before any template argument: "ui::List<game::Item>"
    // gives "List<game::Item>", where a plain search from the end would have given "Item>".
    auto lt = name.find('<');
    auto colon = name.rfind("::", lt == std::string::npos ? std::string::npos : lt);
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

// Writes a node and, recursively, everything below it. `extra` is listed after the node's own
// children and is not passed down, so it appears once, directly under the node of the outermost
// call.
void writeNode(Json& j, const engine::Node& node, const std::vector<engine::NodePtr>* extra = nullptr) {
    j.beginObject();
    j.key("class").value(className(node));
    j.key("tag").value(node.tag());
    j.key("name").value(node.name());
    j.key("text").value(node.describeText());
    j.key("picture").value(node.describePicture());
    j.key("visible").value(node.isVisibleOnScreen());
    engine::Rect box = node.worldBoundingBox();
    j.key("box").beginArray();
    j.value(box.origin.x).value(box.origin.y).value(box.size.width).value(box.size.height);
    j.endArray();
    j.key("children").beginArray();
    for (const auto& c : node.lookupChildren()) {
        writeNode(j, *c);
    }
    if (extra) {
        for (const auto& c : *extra) {
            writeNode(j, *c);
        }
    }
    j.endArray();
    j.endObject();
}

/// Buttons and menu entries on screen that would take a touch and tell nobody of it: something the
/// player can press to no effect, where it can be touched. A widget's first touch listener is its own.
bool isDeaf(const engine::Node& node) {
    const engine::Rect box = node.worldBoundingBox();
    const engine::Vec2 middle{box.midX(), box.midY()};
    // A widget whose centre lies outside the design area is not reported, as the player could not
    // press it there.
    if (!engine::Rect{{0, 0}, engine::Engine::stage().designSize()}.contains(middle)) {
        return false;
    }
    if (const auto* button = dynamic_cast<const engine::Button*>(&node)) {
        // The exact type is required, so subclasses of Button are left out: they can react to a
        // touch in their own code without a callback. One touch listener is tolerated because it
        // is the button's own; a second would mean somebody else listens.
        return typeid(*button) == typeid(engine::Button) && button->canTakeTouches() &&
               button->hitTest(middle) && !button->hasCallbacks() && node.touchListeners().size() <= 1;
    }
    if (const auto* item = dynamic_cast<const engine::MenuItem*>(&node)) {
        return item->canActivate() && item->hitTest(middle) && !item->hasCallback();
    }
    return false;
}

// Appends to an array the caller has already opened. A parent comes before its descendants, and
// the walk goes on below a deaf widget too.
void writeDeafButtons(Json& j, const engine::Node& node) {
    if (isDeaf(node)) {
        const engine::Rect box = node.worldBoundingBox();
        j.beginObject().key("tag").value(node.tag()).key("picture").value(node.describePicture());
        j.key("box")
            .beginArray()
            .value(box.origin.x)
            .value(box.origin.y)
            .value(box.size.width)
            .value(box.size.height);
        j.endArray().endObject();
    }
    for (const auto& c : node.lookupChildren()) {
        writeDeafButtons(j, *c);
    }
}

std::vector<std::string> words(std::string_view line) {
    std::vector<std::string> out;
    std::istringstream in{std::string(line)};
    std::string w;
    while (in >> w) {
        out.push_back(w);
    }
    return out;
}

// Accepts the word only if strtod uses all of it: "1.5" passes, "1.5x" stops at the x and fails.
// "inf" and "nan" parse but are refused as not finite, which keeps them out of frame counts and
// coordinates. `out` is written even on failure.
bool number(const std::string& s, double& out) {
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end && *end == '\0' && !s.empty() && std::isfinite(out);
}

std::string error(std::string_view why) {
    Json j;
    j.beginObject().key("error").value(why).endObject();
    return j.str();
}

const std::string kEmpty = "{}";

std::string profileJson(const game::ProfileProbe& p) {
    Json j;
    j.beginObject();
    j.key("id").value(p.id).key("coins").value(p.coins).key("chips").value(p.chips).key("level").value(
        p.level);
    j.key("powers").beginArray();
    for (int n : p.powers) {
        j.value(n);
    }
    j.endArray().endObject();
    return j.str();
}

std::filesystem::path defaultAssets() {
    if (const char* env = std::getenv("VIZIR_ASSETS")) {
        return env;
    }
    // Without the variable, the folder is found from the program's own place:
    // /w/build/tests/drive/prog gives /w/build/tests/drive/../../assets, which is /w/build/assets.
    // If the link cannot be read, the fallback depends on the current directory.
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path("build/assets") : exe.parent_path() / ".." / ".." / "assets";
}

}  // namespace

struct SharedServer::Impl {
    // Declared before the server, which keeps a reference to it: the clock is built first and
    // destroyed last.
    engine::ManualClock clock;
    LocalServerLink server;
    Impl(const std::filesystem::path& dataDir, std::uint64_t seed) : server(clock, dataDir, seed) {}
};

// The asset root has to be set before Impl is built, because LocalServerLink takes the path of its
// world file from it while constructing. A driver's own assetRoot option comes too late to affect
// this server.
SharedServer::SharedServer(const std::filesystem::path& dataDir, std::uint64_t seed) {
    // The server reads its world from the assets.
    engine::Engine::setAssetRoot(defaultAssets());
    std::filesystem::create_directories(dataDir);
    impl_ = std::make_unique<Impl>(dataDir, seed);
}

SharedServer::~SharedServer() = default;

// Goes straight to the server, past any driver's simulated network, so latency and being offline
// do not apply here.
engine::HttpResponse SharedServer::handle(const engine::HttpRequest& request) {
    return impl_->server.handle(request);
}

struct Driver::Impl {
    DriverOptions options;
    engine::ManualClock ownClock;
    engine::ManualClock* sharedClock = nullptr;
    // With a shared server the game must run on that server's clock, or the two would disagree
    // about the time. That clock also carries on from one driver to the next instead of starting
    // over.
    engine::ManualClock& clock() { return sharedClock ? *sharedClock : ownClock; }
    std::filesystem::path dataDir;
    bool ownsDataDir = false;
    SimulatedNetwork* network = nullptr;  // owned by the HTTP client
    // Set only when this driver runs its own server; it stays null with a shared server or a
    // server address.
    std::unique_ptr<LocalServerLink> server;
    std::unique_ptr<support::Headless> screen;
    engine::Renderer* renderer = nullptr;  // the caller's, when given
    std::unique_ptr<engine::AppLifecycle> app;
    bool shutDown = false;

    // One deterministic frame. The clock moves before the tick, so game code sees the new time,
    // and waiting for textures here keeps the result independent of how fast the machine loads
    // them.
    void frame() {
        clock().advance(kFrame);
        engine::Engine::stage().tick(static_cast<float>(kFrame));
        // What a frame started completes before the next one.
        engine::TextureStore::shared().finishPending();
    }

    void step() {
        clock().advance(kFrame);
        engine::Engine::stage().tick(static_cast<float>(kFrame));
    }

    void render() {
        if (screen) {
            screen->renderStage();
        } else if (renderer) {
            renderer->clear({0, 0, 0, 255});
            engine::Engine::stage().render(*renderer);
        }
    }

    // Rounds to whole frames: 0.5 s is 30 frames, 0.01 s is 0.6 of a frame and runs one, 0.008 s
    // is 0.48 and runs none. Rounding rather than truncating keeps a quotient just under a whole
    // number from losing a frame. The loop stops early once the game ends.
    void frames(double seconds) {
        long n = std::lround(seconds / kFrame);
        for (long i = 0; i < n && !engine::Engine::stage().hasEnded(); ++i) {
            frame();
        }
    }
};

Driver::Driver(DriverOptions options) : impl_(std::make_unique<Impl>()) {
    Impl& d = *impl_;
    d.options = std::move(options);
    // Must come before clock() is first used below, since this decides which clock the engine and
    // server get.
    if (d.options.sharedServer) {
        d.sharedClock = &d.options.sharedServer->impl().clock;
    }
    engine::Engine::stage().restart();
    // Boxes left by an earlier game in this process would keep the new game's waiting.
    engine::MessageBox::reset();
    game::resetGame();
    engine::Engine::setClock(&d.clock());
    engine::Random::shared().seed(d.options.seed);

    d.dataDir = d.options.dataDir;
    if (d.dataDir.empty()) {
        // mkdtemp overwrites the six X's in place, so it needs a writable buffer of our own. Only
        // a folder made here is marked as owned, and only an owned folder is deleted by the
        // destructor; one the caller named is kept.
        std::string pattern = (std::filesystem::temp_directory_path() / "vizir-drive-XXXXXX").string();
        if (char* made = mkdtemp(pattern.data())) {
            d.dataDir = made;
            d.ownsDataDir = true;
        }
    }
    std::filesystem::create_directories(d.dataDir);
    engine::Engine::setAssetRoot(d.options.assetRoot.empty() ? defaultAssets() : d.options.assetRoot);
    engine::Engine::setWritablePath(d.dataDir / "files");
    engine::KeyValueStore::shared().open(d.dataDir / "settings.store");
    // Placed after the settings store is opened on this driver's folder and before the game is
    // launched, so the marks land in the right store and are there from the first frame.
    if (!d.options.freshPlayer) {
        for (std::string_view key : tutorial::TUTORIAL_KEYS) {
            tutorial::markDone(key);
        }
        tutorial::markDone(tutorial::kEnterSlotRoomKey);
    }

    // Textures belong to the renderer that made them, so those of an earlier renderer are dropped
    // before the caller's is installed. Headless empties the stores itself in the other branch.
    if (d.options.renderer) {
        engine::TextureStore::shared().reset();
        engine::FrameStore::shared().reset();
        d.renderer = d.options.renderer;
        engine::Engine::stage().setRenderer(d.renderer);
    } else {
        d.screen = std::make_unique<support::Headless>(1136, 640);
    }

    // There are three sources of answers: the shared server, a server of this driver's own, or the
    // address in the options. In the last case `handler` stays empty and a real transport is
    // passed to the network instead.
    std::string serverUrl = d.options.serverUrl;
    SimulatedNetwork::Handler handler;
    if (d.options.sharedServer) {
        serverUrl = d.options.sharedServer->impl().server.baseUrl();
        handler = [server = &d.options.sharedServer->impl().server](const engine::HttpRequest& r) {
            return server->handle(r);
        };
    } else if (serverUrl.empty()) {
        d.server = std::make_unique<LocalServerLink>(d.clock(), d.dataDir / "server", d.options.seed);
        serverUrl = d.server->baseUrl();
        // The handler holds a plain pointer to the server, so the server has to outlive the HTTP
        // client's use of this network.
        handler = [server = d.server.get()](const engine::HttpRequest& r) { return server->handle(r); };
    }
    auto network = std::make_unique<SimulatedNetwork>(
        d.clock(), std::move(handler),
        d.options.serverUrl.empty() ? nullptr : engine::makeNetworkTransport());
    // Taken before the move below leaves `network` empty; the commands still need to reach the
    // object.
    d.network = network.get();
    engine::HttpClient::shared().setTransport(std::move(network));

    auto& settings = engine::Settings::shared();
    settings.set("server", serverUrl);
    settings.set("device", d.options.phone ? "phone" : "tablet");
    // The second argument fits pixels per inch: 1136 by 640 has a diagonal of about 1304 pixels,
    // and 1304 / 261 is about 5 inches; 2048 by 1536 has 2560, and 2560 / 256 is 10.
    if (d.options.phone) {
        engine::Engine::stage().setDisplay({1136, 640}, 261);  // a 5-inch phone
    } else {
        engine::Engine::stage().setDisplay({2048, 1536}, 256);  // a 10-inch tablet
    }

    auto& bridge = engine::NativeBridge::shared();
    bridge.offerBool(engine::kConnectivityClass, "isConnected",
                     [net = d.network] { return net->isOnline(); });
    // The device is derived from the seed: seed 7 gives "drive-7". Drivers that share a server
    // therefore need different seeds to appear as different devices, and the same seed to come
    // back as the same one.
    std::string deviceId = "drive-" + std::to_string(d.options.seed);
    bridge.offerString(engine::kActivityClass, "findDeviceID", [deviceId] { return deviceId; });

    // The same local social network as the desktop game's, its account kept in the data folder.
    engine::SocialPlugin::install(
        std::make_unique<desktop::SocialNetworkPlugin>(d.dataDir / "social-session"));

    d.app = game::launchGame();
    engine::Engine::stage().setLifecycle(d.app.get());
}

// The order matters. Pending work is flushed while the game, network and server still exist, and
// the stage lets go of the lifecycle object before that object is destroyed.
Driver::~Driver() {
    shutDown();
    Impl& d = *impl_;
    engine::Engine::stage().setLifecycle(nullptr);
    engine::Engine::stage().restart();
    d.app.reset();
    game::resetGame();
    engine::SocialPlugin::install(nullptr);
    // Done before Impl goes, because the network's handler points at the server inside it.
    engine::HttpClient::shared().reset();
    d.screen.reset();
    if (d.renderer) {
        // Another renderer may have been installed since; only the one this driver set is taken
        // away.
        if (engine::Engine::stage().renderer() == d.renderer) {
            engine::Engine::stage().setRenderer(nullptr);
        }
        engine::TextureStore::shared().reset();
        engine::FrameStore::shared().reset();
    }
    // The engine's clock may be the one inside Impl, which is destroyed right after this body.
    engine::Engine::setClock(nullptr);
    if (d.ownsDataDir) {
        // The error-code form is used because an exception leaving a destructor would end the
        // program.
        std::error_code ec;
        std::filesystem::remove_all(d.dataDir, ec);
    }
}

void Driver::shutDown() {
    Impl& d = *impl_;
    // Callers may shut down explicitly and the destructor does so again; the second call does
    // nothing.
    if (d.shutDown) {
        return;
    }
    d.shutDown = true;
    engine::HttpClient::shared().flush(2.0);
    engine::KeyValueStore::shared().flush();
}

bool Driver::hasEnded() const {
    return engine::Engine::stage().hasEnded();
}

void Driver::wait(double seconds) {
    impl_->frames(seconds);
}

void Driver::step() {
    if (!hasEnded()) {
        impl_->step();
    }
}

void Driver::render() {
    impl_->render();
}

bool Driver::isQuiet() const {
    return impl_->network->inFlight() == 0 && engine::HttpClient::shared().pending() == 0;
}

int Driver::signIns() const {
    return impl_->network->signIns();
}

double Driver::serverSeconds() const {
    return impl_->network->serverSeconds();
}

bool Driver::isOnline() const {
    return impl_->network->isOnline();
}

// Replays the stored request and reads the answer here, without handing it to the game. Id, coins,
// chips and level must all be present as integers, or there is no result.
std::optional<game::ProfileProbe> Driver::signInAgain() {
    const auto& request = impl_->network->lastSignIn();
    if (!request) {
        return std::nullopt;
    }
    engine::HttpResponse answer = impl_->network->answerNow(*request);
    auto doc = answer.succeeded() ? JsonDocument::parse(answer.body) : std::nullopt;
    if (!doc) {
        return std::nullopt;
    }
    JsonValue root = doc->root();
    auto id = root["id"].integer();
    auto coins = root["coins"].integer();
    auto chips = root["chips"].integer();
    auto level = root["experienceLevel"].integer();
    if (!id || !coins || !chips || !level) {
        return std::nullopt;
    }
    game::ProfileProbe p;
    p.id = std::to_string(*id);
    p.coins = *coins;
    p.chips = *chips;
    p.level = *level;
    auto powers = root["power"].elements();
    // Bounded by both lengths: surplus powers in the answer are ignored, and slots it does not
    // fill keep their initial value.
    for (std::size_t k = 0; k < powers.size() && k < p.powers.size(); ++k) {
        p.powers[k] = powers[k].integer().value_or(0);
    }
    return p;
}

std::string Driver::run(std::string_view line) {
    Impl& d = *impl_;
    // Checked before parsing, so after the game has ended every line, even an empty or unknown
    // one, gets this answer.
    if (hasEnded()) {
        return R"({"ended": true})";
    }
    auto w = words(line);
    if (w.empty()) {
        return error("empty command");
    }
    const std::string& cmd = w[0];
    auto& stage = engine::Engine::stage();
    double a = 0, b = 0, c = 0, e = 0;

    if (cmd == "wait") {
        if (w.size() != 2 || !number(w[1], a) || a < 0) {
            return error("usage: wait SECONDS");
        }
        d.frames(a);
        return kEmpty;
    }
    if (cmd == "tap") {
        if (w.size() != 3 || !number(w[1], a) || !number(w[2], b)) {
            return error("usage: tap X Y");
        }
        stage.touchBegan(0, {static_cast<float>(a), static_cast<float>(b)});
        // A frame runs between press and release, so the game sees the touch held for one tick.
        d.frame();
        stage.touchEnded(0, {static_cast<float>(a), static_cast<float>(b)});
        d.frame();
        return kEmpty;
    }
    if (cmd == "click") {
        // A window's mouse click: press and release reach the game in the same frame.
        if (w.size() != 3 || !number(w[1], a) || !number(w[2], b)) {
            return error("usage: click X Y");
        }
        stage.touchBegan(0, {static_cast<float>(a), static_cast<float>(b)});
        stage.touchEnded(0, {static_cast<float>(a), static_cast<float>(b)});
        d.frame();
        return kEmpty;
    }
    if (cmd == "drag") {
        if (w.size() != 5 || !number(w[1], a) || !number(w[2], b) || !number(w[3], c) || !number(w[4], e)) {
            return error("usage: drag X1 Y1 X2 Y2");
        }
        engine::Vec2 from{static_cast<float>(a), static_cast<float>(b)};
        engine::Vec2 to{static_cast<float>(c), static_cast<float>(e)};
        stage.touchBegan(0, from);
        d.frame();
        constexpr int kSteps = 18;  // 0.3 s
        // Moves in equal parts, one a frame: from x 100 to x 280 the touch goes to 110 first and
        // reaches 280 exactly at step 18. The cast keeps the fraction from being an integer
        // division, which would be 0 until the last step.
        for (int i = 1; i <= kSteps; ++i) {
            stage.touchMoved(0, from + (to - from) * (static_cast<float>(i) / kSteps));
            d.frame();
        }
        stage.touchEnded(0, to);
        d.frame();
        return kEmpty;
    }
    // No frame runs here, so whatever the game does on its next tick shows only after a wait.
    if (cmd == "back") {
        stage.keyPressed(engine::Key::Back);
        stage.keyReleased(engine::Key::Back);
        return kEmpty;
    }
    if (cmd == "type") {
        // The text is cut from the raw line, not from the split words, so its inner spaces
        // survive. Only one separating space is dropped: two spaces after the command insert one.
        auto pos = line.find("type");
        std::string_view rest = line.substr(pos + 4);
        if (!rest.empty() && rest.front() == ' ') {
            rest.remove_prefix(1);
        }
        stage.insertText(rest);
        return kEmpty;
    }
    if (cmd == "latency") {
        if (w.size() != 2 || !number(w[1], a) || a < 0) {
            return error("usage: latency SECONDS");
        }
        d.network->setLatency(a);
        return kEmpty;
    }
    if (cmd == "network") {
        if (w.size() != 2 || (w[1] != "on" && w[1] != "off")) {
            return error("usage: network on|off");
        }
        d.network->setOnline(w[1] == "on");
        return kEmpty;
    }
    if (cmd == "set") {
        if (w.size() != 3 || (w[2] != "true" && w[2] != "false")) {
            return error("usage: set KEY true|false");
        }
        engine::KeyValueStore::shared().setBool(w[1], w[2] == "true");
        return kEmpty;
    }
    if (cmd == "messages") {
        Json j;
        j.beginArray();
        for (const auto& m : engine::MessageBox::dismissAll()) {
            j.beginObject().key("title").value(m.title).key("text").value(m.text).endObject();
        }
        j.endArray();
        return j.str();
    }
    if (cmd == "tree") {
        engine::Scene* scene = stage.runningScene();
        if (!scene) {
            return error("no scene is running");
        }
        Json j;
        writeNode(j, *scene, &stage.overlay().children());
        return j.str();
    }
    if (cmd == "deaf") {
        engine::Scene* scene = stage.runningScene();
        if (!scene) {
            return error("no scene is running");
        }
        Json j;
        j.beginArray();
        // Unlike "tree", this walks the running scene alone; widgets in the stage's overlay are
        // not looked at.
        writeDeafButtons(j, *scene);
        j.endArray();
        return j.str();
    }
    if (cmd == "profile") {
        return profileJson(game::probeProfile());
    }
    // Where "profile" reports the game's own view of the player, this asks the server, so
    // comparing the two shows what has not reached it.
    if (cmd == "signin") {
        auto p = signInAgain();
        return p ? profileJson(*p) : error("the game has not signed in, or the server refused the sign-in");
    }
    if (cmd == "problems") {
        Json j;
        j.beginArray();
        for (const auto& p : engine::problems::take()) {
            j.value(p);
        }
        j.endArray();
        return j.str();
    }
    if (cmd == "shot") {
        if (w.size() < 2) {
            return error("usage: shot FILE");
        }
        // Everything after the word and one separator is the file name, so "shot my pic.png" saves
        // "my pic.png". The word count above guarantees that the cut lies inside the line.
        std::string file(line.substr(line.find("shot") + 5));
        if (!d.screen) {
            return error("the driver draws on its caller's renderer");
        }
        // Running frames only ticks the stage and draws nothing, so the picture has to be drawn
        // before it is saved.
        d.screen->renderStage();
        if (!d.screen->savePng(file)) {
            return error("cannot save " + file);
        }
        return kEmpty;
    }
    return error("unknown command: " + cmd);
}

}  // namespace drive
