/*
 * Runs a repeating timer on the node; each tick sends the sync request first and then checks the
 * login flags and the network, replacing the running scene with the title when a check fails.
 */
#include "game/core/SchedClass.h"

#include "engine/base/Engine.h"
#include "engine/platform/MessageBox.h"
#include "engine/scene/Stage.h"
#include "game/client/VizirClient.h"
#include "game/core/FrontScene.h"
#include "game/core/VizirNativeUtils.h"

bool SchedClass::init() {
    schedule(
        "updateRunning", [this](float dt) { updateRunning(dt); }, kInterval);
    return true;
}

void SchedClass::updateRunning(float /*dt*/) {
    VizirClient* client = VizirClient::getInstance();
    client->callGiftDailyNotificationAPI();
    engine::Stage& stage = engine::Engine::stage();
    if (client->getLogginDenied() || client->getUserAccessBlocked()) {
        stage.replaceScene(FrontScene::createScene());
    }
    // This is also false when the platform gives no answer, so the message can appear for that
    // reason too.
    if (!VizirNativeUtils::getInstance()->isInternetAvailable()) {
        engine::MessageBox::show("Please check your Network Connection", "No Network Available");
        stage.replaceScene(FrontScene::createScene());
    }
}
