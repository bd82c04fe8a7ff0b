/*
 * Shows a card with the player's place and lets the player share it or close it. The place must be
 * given at construction, because init writes it on the card through podiumText. init also wires
 * the three buttons, each of which hands its action to playPulse, and both close buttons end in
 * close. The destructor empties the texture cache when the screen goes.
 */
#include "game/popups/CongratsScreen.h"

#include "engine/actions/Actions.h"
#include "engine/assets/Layout.h"
#include "engine/render/TextureStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/common/PressAnimation.h"
#include "game/popups/PopupParts.h"
#include "game/social/SharePicture.h"

namespace {

constexpr const char* kLayout = "congratulations/congrats.csb";
constexpr const char* kSharePicture = "CompleteCollection/Collection/f_share.png";
constexpr int kCard = 90;
constexpr int kShareButton = 214;
constexpr int kCloseButton = 215;
constexpr int kSecondCloseButton = 224;
constexpr int kRankLine = 845;
/// The close button pulses; the second close button grows away.
constexpr Pulse kClosePulse{0.8f, 0.2f, 1.0f, 0.2f};
constexpr Pulse kGrowPulse{1.3f, 0.2f, 1.5f, 0.2f};

}  // namespace

std::string podiumText(int place) {
    // The tests run from left to right, so place 2 fails the first, takes "nd" and gives "You won
    // 2nd place in VIZIR Game!".
    const char* suffix = place == 1 ? "st" : place == 2 ? "nd" : place == 3 ? "rd" : "";
    return "You won " + std::to_string(place) + suffix + " place in VIZIR Game!";
}

std::shared_ptr<CongratsScreen> CongratsScreen::initWithRank(int rank) {
    return engine::make<CongratsScreen>(rank);
}

CongratsScreen::~CongratsScreen() {
    popups::emptyTextureCache();
}

bool CongratsScreen::init() {
    setTag(kTag);
    popups::addShade(*this);
    layoutRoot_ = &engine::addLayout(*this, kLayout);
    // The card and its buttons belong to the layout under this screen, so the plain pointers and
    // the captured reference last as long as the screen does.
    engine::Node& card = layoutRoot_->child(kCard);
    closeButton_ = &card.child<engine::Button>(kCloseButton);
    secondCloseButton_ = &card.child<engine::Button>(kSecondCloseButton);
    shareButton_ = &card.child<engine::Button>(kShareButton);
    shareButton_->loadTextures(kSharePicture, kSharePicture, kSharePicture);
    card.child<engine::Label>(kRankLine).setString(podiumText(rank_));

    // Shared by all three buttons: an action runs only when the touch ends on its button, and not
    // while a social login is open.
    auto onEnded = [](engine::Button& button, std::function<void()> action) {
        button.addTouchEventListener([action = std::move(action)](engine::Widget&, engine::TouchPhase phase) {
            if (phase == engine::TouchPhase::Ended && !popups::socialLoginOpen()) {
                action();
            }
        });
    };
    onEnded(*secondCloseButton_, [this] { playPulse(*secondCloseButton_, kGrowPulse, [this] { close(); }); });
    onEnded(*closeButton_, [this] { playPulse(*closeButton_, kClosePulse, [this] { close(); }); });
    onEnded(*shareButton_, [this, &card] {
        playPulse(*shareButton_, kClosePulse, [this, &card] {
            SharePicture::shareCardOnce(card, *shareButton_, SharePicture::wonItemCaption());
        });
    });

    // The card starts at 0.3 of its size, and the back easing carries it a little past full size
    // before it settles.
    card.setScale(0.3f);
    card.runAction(engine::easeBackOut(engine::scaleTo(0.4f, 1.0f)));
    // One full turn every 8 seconds, for as long as the card is up.
    card.child(93).runAction(engine::repeatForever(engine::rotateBy(8.0f, 360)));
    return true;
}

void CongratsScreen::close() {
    // This may release the last reference to the screen, so no member may be used after it.
    removeFromParent();
}
