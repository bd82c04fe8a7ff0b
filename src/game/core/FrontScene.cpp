#include "game/core/FrontScene.h"

#include "engine/audio/SoundPlayer.h"
#include "engine/base/Engine.h"
#include "engine/base/Log.h"
#include "engine/platform/MessageBox.h"
#include "engine/render/FrameStore.h"
#include "engine/render/TextureStore.h"
#include "engine/scene/Stage.h"
#include "game/client/VizirClient.h"
#include "game/common/ConnectingCircle.h"
#include "game/core/GameSceneManager.h"
#include "game/core/PlayerProfileManager.h"
#include "game/social/FacebookManager.h"

namespace {

constexpr const char* kSheet = "front_bg/front_bgUI.plist";
constexpr const char* kSheetPicture = "front_bg/front_bgUI.jpg";
constexpr const char* kPoll = "checkServerResponseStatus";

}  // namespace

bool FrontScene::logginIntoFacebook = false;

engine::ScenePtr FrontScene::createScene() {
    return engine::Scene::with(engine::make<FrontScene>());
}

FrontScene::FrontScene() : facebook_(FacebookManager::getInstance()), client_(VizirClient::getInstance()) {
    engine::SoundPlayer::shared().stopAllEffects();
}

bool FrontScene::init() {
    setTag(kTag);
    live_ = true;
    if (engine::FrameStore::shared().hasSheet(kSheet)) {
        scheduleOnce(
            "loadingCompleted", [this](float) { loadingCompleted(kSheetPicture); }, 0.05f);
    } else {
        std::weak_ptr<FrontScene> self = std::static_pointer_cast<FrontScene>(shared_from_this());
        engine::TextureStore::shared().loadAsync(
            kSheetPicture,
            [self](engine::TexturePtr) {
                if (auto screen = self.lock()) {
                    screen->loadingCompleted(kSheetPicture);
                }
            },
            self);
    }
    return true;
}

FrontScene::~FrontScene() {
    live_ = false;
    if (!logginIntoFacebook) {
        engine::FrameStore::shared().removeSheet(kSheet);
        engine::TextureStore::shared().removeAll();
        engine::TextureStore::shared().removeUnused();
    }
}

void FrontScene::startPoll() {
    schedule(
        kPoll, [this](float dt) { checkServerResponseStatus(dt); }, kPollInterval);
}

void FrontScene::stopCircle(bool remove) {
    if (!circle_) {
        return;
    }
    circle_->setVisible(false);
    circle_->stop();
    if (remove) {
        circle_->removeFromParent();
        circle_.reset();
    }
}

void FrontScene::checkServerResponseStatus(float /*dt*/) {
    if (client_->getUserAccessBlocked()) {
        engine::MessageBox::show(
            "Due to some suspecious activity on your account, Access is denied please contact game "
            "administrators "
            "with your game USERID :-" +
                std::to_string(PlayerProfileManager::getInstance()->getPlayerUserID()) +
                " at SUPPORT_EMAIL_TO_BE_PROVIDED",
            "Error:- Access to account is Blocked!");
        stopCircle(true);
        unschedule(kPoll);
        return;
    }
    if (client_->getLogginDenied()) {
        engine::MessageBox::show(
            "Looks like you have already logged in from a different Device, please log out of it to "
            "continuing "
            "playing with this Device",
            "Error:- Logged In from multiple devices!");
        stopCircle(false);
        unschedule(kPoll);
        return;
    }
    elapsed_ += kPollInterval;
    if (elapsed_ == kSignInAgainAt) {
        client_->makeLogin_SignUpCall(true);
    }
    if (elapsed_ > kGiveUpAfter) {
        engine::MessageBox::show("Check your network connection", "Connection Problem");
        unschedule(kPoll);
        stopCircle(false);
        return;
    }
    if (client_->getGotUpdateFromServer()) {
        waiting_ = false;
        stopCircle(false);
        elapsed_ = 0;
        if (FacebookManager::isLoggedIntoFacebook() && introDone_) {
            unschedule(kPoll);
            moveOn();
        }
    } else if (!waiting_) {
        waiting_ = true;
        if (circle_) {
            circle_->setVisible(true);
            circle_->spin(1.0f);
        }
    }
}

void FrontScene::moveOn() {
    logginIntoFacebook = false;
    client_->sceneManager->loadScene(SceneManager::GameSceneManager::VIZIR_MAP, true, 0, 0);
}

void FrontScene::loadingCompleted(const std::string& path) {
    if (!live_) {
        return;
    }
    const std::string sheet = path.substr(0, path.size() >= 3 ? path.size() - 3 : 0) + "plist";
    engine::FrameStore::shared().addSheet(sheet);
    if (!engine::FrameStore::shared().hasSheet(sheet)) {
        return;
    }
    circle_ = ConnectingCircle::create();
    circle_->setVisible(false);
    addChild(circle_, 1000);
    buildIntro();
    addKeyListener({.released = [this](engine::Key) {
        if (layoutBuilt_) {
            engine::Engine::stage().end();
        }
    }});
    layoutBuilt_ = true;
    startPoll();
}

void FrontScene::buildIntro() {}

void FrontScene::onButtonClick(engine::Node& /*sender*/) {}
