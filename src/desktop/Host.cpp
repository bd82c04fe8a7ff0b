/*
 * Runs the whole program in one function: flags, settings file, data folder, window, server, game,
 * then the frame loop until it returns, and an ordered shutdown. Each step uses what earlier ones
 * set up, so the order matters. Failures that end the program all come before the server starts,
 * so a plain return is enough there and destructors release what was taken. The locals own the
 * window, the folder lock and the game's lifecycle object, while the stage is given plain pointers
 * to some of them.
 */
#include "desktop/Host.h"

#include "desktop/AppBridge.h"
#include "desktop/AssetFolder.h"
#include "desktop/CommandLine.h"
#include "desktop/Connectivity.h"
#include "desktop/DataFolder.h"
#include "desktop/DeviceIdentity.h"
#include "desktop/FrameLoop.h"
#include "desktop/GameWindow.h"
#include "desktop/HostSettings.h"
#include "desktop/LocalServer.h"
#include "desktop/SocialNetworkPlugin.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/base/Clock.h"
#include "engine/base/Engine.h"
#include "engine/base/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Settings.h"
#include "engine/platform/SocialPlugin.h"
#include "engine/render/PictureMemory.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "game/GameEntry.h"

#include <unistd.h>

#include <cstdio>

namespace desktop {

namespace {

int fail(const std::string& line) {
    std::fprintf(stderr, "vizir-tarv: %s\n", line.c_str());
    return 1;
}

// Copies the settings into the engine's shared store, where the game can look them up, so it must
// run before the game is launched. The server and probe come as separate arguments because the
// address of the game's own server is not in the HostSettings.
void publishSettings(const HostSettings& s, const std::string& server, const std::string& probe) {
    auto& settings = engine::Settings::shared();
    settings.set("server", server);
    settings.set("probe", probe);
    // Unless the settings name other pages, the menus open the game server's own two pages.
    auto pageOf = [&](const std::string& set, const char* name) {
        // A page named in the settings wins. With no page and no server the result is empty, as
        // there is nothing to build an address from.
        return !set.empty() || server.empty() ? set : server + "/Pages/" + name;
    };
    settings.set("contact_url", pageOf(s.contactUrl, "contact.html"));
    settings.set("privacy_url", pageOf(s.privacyUrl, "privacy.html"));
    settings.set("free_chips_link", s.freeChipsLink);
    settings.set("free_coins_link", s.freeCoinsLink);
    settings.set("store_link", s.storeLink);
    settings.set("device", s.phone ? "phone" : "tablet");
    // A desktop window counts as a tablet unless the settings say phone: the game reads the
    // diagonal from these, not from the monitor.
    if (s.phone) {
        engine::Engine::stage().setDisplay({1136, 640}, 261);
    } else {
        engine::Engine::stage().setDisplay({2048, 1536}, 256);
    }
}

}  // namespace

int Host::run(int argc, char** argv) {
    engine::usePictureMemory();
    CommandLine::Outcome flags = CommandLine::parse(argc, argv);
    // No options means help, version or a bad flag: print the text and leave before any folder or
    // window is touched.
    if (!flags.options) {
        std::fputs(flags.message.c_str(), flags.exitCode == 0 ? stdout : stderr);
        return flags.exitCode;
    }
    const HostOptions& options = *flags.options;
    if (options.verbose) {
        engine::log::setLevel(engine::LogLevel::Debug);
    }

    auto loaded = HostSettings::load(HostSettings::defaultFile());
    if (auto* why = std::get_if<std::string>(&loaded)) {
        return fail(*why);
    }
    HostSettings settings = std::get<HostSettings>(loaded);
    // The flag wins over the settings file for this run only; the file is not changed.
    if (!options.server.empty()) {
        settings.server = options.server;
    }

    // Claimed before the store, identifier, server data or social session are touched, since all
    // of them live in this folder and two games must not share them.
    auto claimed = DataFolder::claim(options.dataDir.empty() ? DataFolder::defaultFolder()
                                                             : std::filesystem::path(options.dataDir));
    if (auto* why = std::get_if<std::string>(&claimed)) {
        return fail(*why);
    }
    // Moved out of the variant, so this local now holds the lock until run() returns. It is
    // declared before the window and the server and is therefore destroyed after them.
    DataFolder data = std::move(std::get<DataFolder>(claimed));

    // Set before the window opens, because the icon's path is built from it.
    engine::Engine::setAssetRoot(AssetFolder::forThisProgram());
    engine::Engine::setWritablePath(data.writableFolder());
    engine::log::debug("vizir-tarv {}: data in {}, assets in {}", VIZIR_VERSION, data.path().string(),
                       engine::Engine::assetRoot().string());

    auto opened = GameWindow::open(options.fullscreen, engine::Engine::assetRoot() / "icon" / "icon.png");
    if (auto* why = std::get_if<std::string>(&opened)) {
        return fail(*why);
    }
    std::unique_ptr<GameWindow> window = std::move(std::get<std::unique_ptr<GameWindow>>(opened));

    // Unless the settings name a server, the game's own listens at once and opens its database and
    // world while the game starts.
    LocalServer localServer;
    // The && keeps the built-in server from starting when an address is configured. If starting
    // fails, the game goes on without a server.
    const bool ownServer = settings.server.empty() && localServer.start(data.path() / "server");

    engine::KeyValueStore::shared().open(data.storeFile());
    std::string deviceId = DeviceIdentity::loadOrCreate(data.deviceIdFile());

    // Copies, so that settings.server stays as configured and Connectivity can tell the game's own
    // server from a remote one below.
    std::string server = settings.server;
    std::string probe = settings.probe;
    if (ownServer) {
        server = localServer.address();
    }
    if (probe.empty()) {
        probe = server;
    }
    engine::log::info("game server: {}", server.empty() ? "none" : server);
    publishSettings(settings, server, probe);
    engine::SocialPlugin::install(std::make_unique<SocialNetworkPlugin>(data.path() / "social-session"));

    // Takes the configured values, not the resolved ones: for the game's own server the first is
    // empty, which turns probing off.
    auto connectivity = Connectivity::create(settings.server, settings.probe);
    AppBridge::offer([connectivity] { return connectivity->isConnected(); }, deviceId);
    engine::Stage& stage = engine::Engine::stage();
    // The hook holds a weak pointer, so it does not keep the object alive; the function given to
    // AppBridge shares ownership.
    stage.addFrameHook([weak = std::weak_ptr<Connectivity>(connectivity)] {
        if (auto c = weak.lock()) {
            c->onFrame(engine::Engine::clock().now());
        }
    });

    // The sound device can take a tenth of a second to open; the title does not wait for it.
    engine::SoundPlayer::shared().openInBackground();

    // The renderer is in place before the game launches, so launch code can already find it on the
    // stage.
    stage.setRenderer(&window->renderer());
    std::unique_ptr<engine::AppLifecycle> lifecycle = game::launchGame();
    stage.setLifecycle(lifecycle.get());

    FrameLoop loop(stage, *window);
    loop.run();

    // Closing: the window goes at once, the last requests and values get their chance.
    window->hide();
    // Comes before localServer.stop(), so that last requests to the game's own server still find
    // it running.
    engine::HttpClient::shared().flush(2.0);
    engine::KeyValueStore::shared().flush();
    localServer.stop();
    engine::SoundPlayer::shared().close();
    // The stage holds only a plain pointer, so it is cleared before the lifecycle object is
    // destroyed at the end of this function.
    stage.setLifecycle(nullptr);
    // Reset here rather than at scope end, so that the window's destructor detaches the renderer
    // from the stage while the lifecycle object still exists.
    window.reset();
    engine::log::info("closed cleanly");
    return 0;
}

}  // namespace desktop
