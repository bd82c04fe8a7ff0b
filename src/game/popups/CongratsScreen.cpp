#include "game/popups/CongratsScreen.h"

#include "engine/actions/Actions.h"
#include "engine/assets/Layout.h"
#include "engine/render/TextureStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/popups/PopupParts.h"

namespace {

constexpr const char* kLayout = "congratulations/congrats.csb";
constexpr const char* kSharePicture = "CompleteCollection/Collection/f_share.png";
constexpr int kCard = 90;
constexpr int kShareButton = 214;
constexpr int kCloseButton = 215;
constexpr int kSecondCloseButton = 224;
constexpr int kRankLine = 845;
constexpr float kStepSeconds = 0.2f;

}  // namespace

std::string podiumText(int place) {
    const char* suffix = place == 1 ? "st" : place == 2 ? "nd" : place == 3 ? "rd" : "";
    return "You won " + std::to_string(place) + suffix + " place in VIZIR Game!";
}

std::shared_ptr<CongratsScreen> CongratsScreen::initWithRank(int rank) {
    return engine::make<CongratsScreen>(rank);
}

CongratsScreen::~CongratsScreen() {
    engine::TextureStore::shared().removeAll();
    engine::TextureStore::shared().removeUnused();
}

bool CongratsScreen::init() {
    setTag(kTag);
    popups::addShade(*this);
    layoutRoot_ = &engine::addLayout(*this, kLayout);
    engine::Node& card = layoutRoot_->child(kCard);
    closeButton_ = &card.child<engine::Button>(kCloseButton);
    secondCloseButton_ = &card.child<engine::Button>(kSecondCloseButton);
    shareButton_ = &card.child<engine::Button>(kShareButton);
    shareButton_->loadTextures(kSharePicture, kSharePicture, kSharePicture);
    card.child<engine::Label>(kRankLine).setString(podiumText(rank_));

    auto onEnded = [](engine::Button& button, std::function<void()> action) {
        button.addTouchEventListener([action = std::move(action)](engine::Widget&, engine::TouchPhase phase) {
            if (phase == engine::TouchPhase::Ended) {
                action();
            }
        });
    };
    onEnded(*secondCloseButton_, [this] { closeWith(*secondCloseButton_, 1.3f, 1.5f); });
    onEnded(*closeButton_, [this] { closeWith(*closeButton_, 0.8f, 1.0f); });
    // Sharing the picture is the social features' part; the button answers the press.
    onEnded(*shareButton_, [this] {
        shareButton_->runAction(
            engine::sequence({engine::scaleTo(kStepSeconds, 0.8f), engine::scaleTo(kStepSeconds, 1.0f)}));
    });

    card.setScale(0.3f);
    card.runAction(engine::easeBackOut(engine::scaleTo(0.4f, 1.0f)));
    card.child(93).runAction(engine::repeatForever(engine::rotateBy(8.0f, 360)));
    return true;
}

void CongratsScreen::closeWith(engine::Node& button, float firstScale, float secondScale) {
    button.runAction(engine::sequence({engine::scaleTo(kStepSeconds, firstScale),
                                       engine::scaleTo(kStepSeconds, secondScale),
                                       engine::callFunc([this] { removeFromParent(); })}));
}
