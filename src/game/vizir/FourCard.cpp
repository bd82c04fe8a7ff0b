/*
 * Puts up to four bingo cards in one scroll view and moves it between the upper and the lower
 * pair. init loads the layout and attaches a CardView to each panel; initCards then fits the layer
 * to the number bought and starts the frame update, which keeps the arrow in step with the scroll
 * position. The flags canClick and gameOver are static, so they outlive any one layer and are
 * shared with the code around it.
 */
#include "game/vizir/FourCard.h"

#include "engine/assets/Layout.h"
#include "engine/base/Engine.h"
#include "engine/base/Log.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Stage.h"
#include "game/common/Tags.h"

#include <cmath>

namespace {

constexpr const char* kLayout = "4panel/Scene.csb";
constexpr int kScrollButton = 1121;
/// The overlay of cards 1 to 4 and, in each, the tag of its piece over tile 0 and its false-claim picture.
constexpr std::array<int, FourCard::kMaxCards> kOverlayTags{557, 586, 614, 642};
// Tags run on within a card: the 25 pieces of the first card are 560 to 584, and 585 is its
// false-claim picture.
constexpr std::array<int, FourCard::kMaxCards> kFirstPlaceholders{560, 588, 616, 644};
constexpr std::array<int, FourCard::kMaxCards> kBadCallTags{585, 613, 641, 669};
constexpr std::array<int, FourCard::kMaxCards> kWinTags{501, 502, 503, 504};
constexpr float kScrollSeconds = 1.5f;
constexpr float kTabletScale = 0.5f;
/// Screens smaller than this, across, are phones: their cards scroll rather than shrink.
constexpr double kPhoneInches = 7.0;

}  // namespace

bool FourCard::canClick = true;
bool FourCard::gameOver = false;

bool FourCard::init() {
    // The flag is static and may still hold the last round's result, so a new layer clears it.
    gameOver = false;
    rootLayout_ = &engine::addLayout(*this, kLayout);
    rootLayout_->setTag(kRootTag);
    cardsScrollView_ = &rootLayout_->child<engine::ScrollView>(kScrollViewTag);
    cardsScrollView_->setScrollBarEnabled(false);
    scrollButton_ = &rootLayout_->child<engine::Button>(kScrollButton);
    scrollButton_->setVisible(false);
    for (std::size_t k = 0; k < kMaxCards; ++k) {
        engine::Node& panel = cardsScrollView_->child(kPanelTags[k]);
        // Half the size added to the panel's position centres the win picture: a 300 by 400 panel
        // at (10, 20) gives (160, 220).
        const engine::Size size = panel.contentSize();
        cards_[k].attach({.panel = &panel,
                          .overlay = &panel.child(kOverlayTags[k]),
                          .firstPlaceholder = kFirstPlaceholders[k],
                          .badCallTag = kBadCallTags[k],
                          .winParent = cardsScrollView_,
                          .winPosition = panel.position() + engine::Vec2{size.width / 2, size.height / 2},
                          .winTag = kWinTags[k]});
    }
    return true;
}

engine::Node& FourCard::cardPanel(int index) const {
    return cardsScrollView_->child(kPanelTags[static_cast<std::size_t>(index)]);
}

bool FourCard::isMobile() {
    // The view's size in pixels over the display's density gives its diagonal in inches.
    const engine::Stage& stage = engine::Engine::stage();
    // A density of zero or less becomes 1 to avoid dividing by it; pixels then count as inches, so
    // a screen of ordinary size is taken for a tablet.
    const double dpi = stage.dotsPerInch() > 0 ? stage.dotsPerInch() : 1;
    const double w = stage.frameSize().width / dpi;
    const double h = stage.frameSize().height / dpi;
    // For example, 2048 by 1536 pixels at 264 dots per inch gives about 7.76 by 5.82 inches and a
    // diagonal of 9.70, not a phone.
    const double diagonal = std::sqrt(w * w + h * h);
    // Rounding comes before the comparison, so 6.996 becomes 7.00 and counts as a tablet.
    const double rounded = std::round(diagonal * 100) / 100;
    engine::log::debug("display size {:f}", rounded);
    return rounded < kPhoneInches;
}

void FourCard::initCards(int bought) {
    bought_ = bought;
    // With three cards bought, just index 3 is hidden; bought is also the index of the first
    // unused panel.
    for (int k = bought; k < kMaxCards; ++k) {
        cardPanel(k).setVisible(false);
    }
    // Two cards fit side by side: nothing to scroll to.
    cardsScrollView_->setTouchEnabled(bought > 2);
    cardsScrollView_->jumpToTop();
    scrollButton_->addTouchEventListener([this](engine::Widget& sender, engine::TouchPhase phase) {
        if (phase == engine::TouchPhase::Began && sender.tag() == kScrollButton) {
            moveUpMoveDown();
        }
    });
    scrollButtonActive_ = true;
    if (!isMobile() && bought >= 3) {
        // The view is widened to its whole inner area and then drawn at half scale, so all the
        // cards are in sight and neither dragging nor the arrow is needed.
        const engine::Size inner = cardsScrollView_->innerContainerSize();
        cardsScrollView_->setScale(kTabletScale);
        cardsScrollView_->setContentSize(inner);
        cardsScrollView_->setTouchEnabled(false);
        scrollButton_->setVisible(false);
        // Hiding the button is not enough, since update would show it again in the next frame
        // while this flag is true.
        scrollButtonActive_ = false;
    }
    scheduleUpdate();
}

void FourCard::moveUpMoveDown() {
    if (!canClick) {
        return;
    }
    // The room is looked for two levels up; while its inventory is open the arrow does nothing.
    const engine::Node* room = parent() ? parent()->parent() : nullptr;
    if (room && room->findChild(Tags::TAG_INVENTORY)) {
        return;
    }
    if (scrolledDown_) {
        cardsScrollView_->scrollToTop(kScrollSeconds, true);
        scrollButton_->setRotation(0);
    } else {
        cardsScrollView_->scrollToBottom(kScrollSeconds, true);
        scrollButton_->setRotation(180);
    }
    // The direction flips as soon as the scroll starts, so a press during the 1.5 seconds of
    // movement turns it back.
    scrolledDown_ = !scrolledDown_;
}

void FourCard::update(float /*dt*/) {
    if (scrollButtonActive_) {
        scrollButton_->setVisible(bought_ > 2);
    }
    if (scrollButton_->isVisible()) {
        // A drag by hand turns the arrow too, without changing where the next press goes.
        const float y = cardsScrollView_->innerContainerPosition().y;
        // The inner position runs from minPosition at the top to 0 at the bottom. The arrow turns
        // at the two ends and keeps its angle in between.
        if (y <= cardsScrollView_->minPosition().y) {
            scrollButton_->setRotation(0);
        } else if (y >= 0) {
            scrollButton_->setRotation(180);
        }
    }
    // These popups are looked for on the running scene, not on this layer, and checking each frame
    // catches them whoever opened them.
    const engine::Scene* scene = engine::Engine::stage().runningScene();
    if (scene &&
        (scene->findChild(Tags::TAG_SECOND_CHANCE_POPUP) || scene->findChild(Tags::TAG_ITEM_EARNED_POPUP))) {
        cardsScrollView_->setTouchEnabled(false);
        scrollButton_->setTouchEnabled(false);
    }
}
