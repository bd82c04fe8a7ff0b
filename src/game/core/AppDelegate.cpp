/*
 * Builds the app object, runs its launch steps at once and hands ownership to the caller, whose
 * release of it sends the requests still waiting. Launch sets up the outside services and the
 * stage first, then the managers, and only then runs the first scene. The background and
 * foreground callbacks do no more than pause and resume sound.
 */
#include "game/core/AppDelegate.h"

#include "engine/audio/SoundPlayer.h"
#include "engine/base/Engine.h"
#include "engine/platform/ReviewPrompt.h"
#include "engine/platform/SocialPlugin.h"
#include "game/GameEntry.h"
#include "game/client/VizirClient.h"
#include "game/core/LoadingScene.h"
#include "game/core/PlayerProfileManager.h"
#include "game/core/VizirNativeUtils.h"
#include "game/social/FacebookManager.h"

namespace game {

std::unique_ptr<engine::AppLifecycle> launchGame() {
    auto app = std::make_unique<AppDelegate>();
    app->applicationDidFinishLaunching();
    return app;
}

}  // namespace game

bool AppDelegate::applicationDidFinishLaunching() {
    engine::SocialPlugin::shared().init();
    FacebookManager::getInstance();

    auto& prompt = engine::ReviewPrompt::shared();
    prompt.setTitle("Enjoying Vizir Tarv!");
    prompt.setMessage(
        "If you enjoy using Vizir Tarv, would you mind taking a moment to rate it? It won't take more than a "
        "minute. Thanks for your support!");
    prompt.setButtons("No, thanks", "Rate us", "Remind me later");

    engine::Stage& stage = engine::Engine::stage();
    stage.setFrameInterval(1.0 / 60.0);
    stage.setDesignSize({1136, 640});

    // The first two results are dropped on purpose: the calls are made so that the instances exist
    // before sign-in and the loading scene.
    PlayerProfileManager::getInstance();
    VizirNativeUtils::getInstance();
    VizirClient* client = VizirClient::getInstance();
    client->makeLogin_SignUpCall(true);

    stage.runScene(LoadingScene::createScene());
    return true;
}

void AppDelegate::didEnterBackground() {
    engine::SoundPlayer::shared().pauseAll();
}

void AppDelegate::willEnterForeground() {
    engine::SoundPlayer::shared().resumeAll();
}

AppDelegate::~AppDelegate() {
    VizirClient::getInstance()->sendWaitingRequests();
}
