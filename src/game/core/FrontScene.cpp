/*
 * Builds the title screen once its picture is there and runs two activities side by side on it.
 * loadingCompleted creates the layout from the sheet's frames, starts the background animation and
 * starts the poll; buildIntro then moves the controls into place. The two meet in a pair of flags:
 * the intro sets introDone_, and the poll sets waiting_ while the client has no update and clears
 * it when one comes. With a session the poll itself calls moveOn once both are ready; without one,
 * the guest button does, and only while waiting_ is false.
 */
#include "game/core/FrontScene.h"

#include "engine/actions/Actions.h"
#include "engine/assets/Layout.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/base/Engine.h"
#include "engine/base/Log.h"
#include "engine/platform/MessageBox.h"
#include "engine/render/FrameStore.h"
#include "engine/render/TextureStore.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "game/client/VizirClient.h"
#include "game/common/ConnectingCircle.h"
#include "game/core/GameSceneManager.h"
#include "game/core/PlayerProfileManager.h"
#include "game/social/FacebookManager.h"
#include "game/social/Fb_Popups.h"

namespace {

constexpr const char* kSheet = "front_bg/front_bgUI.plist";
constexpr const char* kPoll = "checkServerResponseStatus";
constexpr const char* kLayout = "front_scene/MainScene.csb";
constexpr int kIntroFrames = 14;
constexpr float kMove = 0.3f;  ///< every move, scaling and fade of the intro

// Children of the layout.
constexpr int kBackground = 0;
// These numbers must agree with the layout: its children are fetched by them and onButtonClick
// compares the touched widget's tag with one. The balls must stay a gapless run, 4 to 8, because
// buildIntro loops over it.
constexpr int kLogo = 1;
constexpr int kFacebookButton = 2;
constexpr int kGuestButton = 3;
constexpr int kFirstBall = 4;
constexpr int kLastBall = 8;
constexpr int kCard = 9;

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
        // The load may finish after the screen has gone, so the callback holds only a weak pointer
        // and does nothing when it can't be locked. shared_from_this needs an owning shared_ptr,
        // so this can't move into the constructor.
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
    // layoutBuilt_ is still false if the picture never arrived or its sheet could not be
    // registered; layout_ may then be null.
    if (layoutBuilt_) {
        layout_->removeFromParent();
    }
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

// With `remove` the pointer is dropped too, so later calls return at the null test and the poll no
// longer spins the circle. Without it the circle is only hidden, and the next wait shows it again.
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

// The order of the tests matters: a blocked or denied account ends the poll before any time is
// counted, and the time limit is tested before the update, so an update first seen on the tick
// that passes the limit is not acted on.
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
    // Equality works on this float because steps of 0.5 are exact: the 70th tick without an update
    // gives exactly 35.0, so the second sign-in goes out once. An interval such as 0.1 could step
    // past the value.
    if (elapsed_ == kSignInAgainAt) {
        client_->makeLogin_SignUpCall(true);
    }
    // The first value above 65 is 65.5, reached on the 131st tick in a row without an update.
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
        // Without a session the poll keeps running here, so waiting_ follows the client until the
        // guest presses. With one, an unfinished intro just delays the move to a later tick.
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
    // Cleared before the switch, so that this screen's destructor releases its sheet and the
    // textures.
    logginIntoFacebook = false;
    client_->sceneManager->loadScene(SceneManager::GameSceneManager::VIZIR_MAP, true, 0, 0);
}

void FrontScene::loadingCompleted(const std::string& path) {
    if (!live_) {
        return;
    }
    // Swaps the three-letter extension: "front_bg/front_bgUI.jpg" gives
    // "front_bg/front_bgUI.plist", which equals kSheet.
    const std::string sheet = path.substr(0, path.size() >= 3 ? path.size() - 3 : 0) + "plist";
    engine::FrameStore::shared().addSheet(sheet);
    if (!engine::FrameStore::shared().hasSheet(sheet)) {
        return;
    }
    layout_ = engine::Layout::load(kLayout);
    if (!layout_) {
        layout_ = engine::Node::create();
        layout_->setSource(kLayout);
    }
    addChild(layout_);

    circle_ = ConnectingCircle::create();
    circle_->setVisible(false);
    addChild(circle_, 1000);

    std::vector<std::string> frames;
    for (int i = 0; i < kIntroFrames; ++i) {
        frames.push_back("front_bg/bg" + std::to_string(i) + ".png");
    }
    intro_ = engine::Animation::fromFrameNames(frames, 0.1f);

    // The button pointers stay null when there is a session, so code that uses them must make the
    // same test. The layout owns the buttons.
    if (!FacebookManager::isLoggedIntoFacebook()) {
        guestButton_ = &layout_->child<engine::Button>(kGuestButton);
        guestButton_->setZOrder(100);
        facebookButton_ = &layout_->child<engine::Button>(kFacebookButton);
        for (engine::Button* button : {guestButton_, facebookButton_}) {
            button->addTouchEventListener([this](engine::Widget& sender, engine::TouchPhase phase) {
                if (phase == engine::TouchPhase::Began) {
                    onButtonClick(sender);
                }
            });
        }
    }
    introDone_ = false;
    layout_->child(kBackground)
        .runAction(engine::sequence(
            {engine::animate(intro_), engine::delayTime(0.5f), engine::callFunc([this] { buildIntro(); })}));

    addKeyListener({.released = [](engine::Key) { engine::Engine::stage().end(); }});
    layoutBuilt_ = true;
    engine::log::debug("title screen shown");
    startPoll();
}

void FrontScene::buildIntro() {
    using namespace engine;
    // The session is read again here, after the background animation, and decides which branch
    // sets introDone_: with a session it is set when the logo arrives, after 0.3 s.
    const bool session = FacebookManager::isLoggedIntoFacebook();
    layout_->child(kLogo).runAction(sequence({moveTo(kMove, {319, 478}), callFunc([this, session] {
                                                  if (session) {
                                                      introDone_ = true;
                                                  }
                                              })}));
    if (!session) {
        Node* guest = guestButton_;
        // The guest button starts only when the other button's sequence ends: 0.3 + 0.2 + 0.3 +
        // 0.3 + 0.2 = 1.3 s. Its own move and pause add 0.5 s, so introDone_ is set about 1.8 s
        // after this method starts.
        auto guestArrives = callFunc([this, guest] {
            guest->runAction(
                sequence({moveTo(kMove, {234, 136}), delayTime(0.2f), callFunc([this, guest] {
                              introDone_ = true;
                              guest->runAction(sequence({scaleTo(kMove, 1.0f), scaleTo(kMove, 0.8f)}));
                          })}));
        });
        facebookButton_->runAction(sequence({moveTo(kMove, {234, 280}), delayTime(0.2f), scaleTo(kMove, 1.0f),
                                             scaleTo(kMove, 0.8f), delayTime(0.2f), guestArrives}));
    }
    layout_->child(kCard).runAction(moveTo(kMove, {841, 288}));
    for (int tag = kFirstBall; tag <= kLastBall; ++tag) {
        layout_->child(tag).runAction(fadeIn(kMove));
    }
}

void FrontScene::onButtonClick(engine::Node& sender) {
    using namespace engine;
    auto press = [&sender](std::function<void()> then) {
        sender.runAction(
            sequence({scaleTo(0.1f, 0.6f), scaleTo(0.1f, 0.8f), delayTime(0.1f), callFunc(std::move(then))}));
    };
    if (sender.tag() == kFacebookButton) {
        press([this] {
            layout_->addChild(Fb_Popups::initPopUpWithData(true), 100);
            // The count starts again, so the connection gets the full time before the retry and
            // the limit, even if an earlier poll had given up.
            elapsed_ = 0;
            startPoll();
        });
        return;
    }
    if (waiting_ || guestPressed_) {
        return;
    }
    guestPressed_ = true;
    press([this] {
        // The press animation lasts 0.3 s and a poll tick may fall within it, so waiting_ is
        // tested again before leaving.
        if (!waiting_) {
            moveOn();
        }
    });
}
