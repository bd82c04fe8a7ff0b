/*
 * Shows a row of stars and three buttons, and keeps the chosen rating in memory while the popup
 * lives. Tapping a star sets the rating and recolours the row; one shared handler then tells the
 * buttons apart by tag, and the rate button reads that rating to choose between the review prompt
 * and a message.
 */
#include "game/popups/RateUs.h"

#include "engine/assets/Layout.h"
#include "engine/base/Log.h"
#include "engine/platform/MessageBox.h"
#include "engine/platform/ReviewPrompt.h"
#include "engine/render/TextureStore.h"
#include "engine/ui/Button.h"
#include "game/common/TapRule.h"

namespace {

constexpr const char* kLayout = "RateUs/Scene.csb";

}  // namespace

bool RateUs::init() {
    root_ = &engine::addLayout(*this, kLayout);
    engine::Node& holder = root_->child(kHolder);
    for (int i = 0; i < kStarCount; ++i) {
        stars_[static_cast<std::size_t>(i)] = holder.child(i).self();
    }
    starsClicked();
    for (int tag : {kRateButton, kResetButton, kCloseButton}) {
        holder.child<engine::Button>(tag).addTouchEventListener(
            [this](engine::Widget& sender, engine::TouchPhase phase) { buttonClicked(sender, phase); });
    }
    // The popup holds the screen: a touch that misses its buttons and stars goes no further.
    addTouchListener({.began = [](const engine::Touch&) { return true; }, .swallow = true});
    return true;
}

void RateUs::starsClicked() {
    for (const engine::NodePtr& star : stars_) {
        tap::attach(*star, {.onTap = [this](engine::Node& tapped) { rate(tapped.tag()); }});
    }
}

void RateUs::rate(int starTag) {
    // Star tags run from 0 to 4, ratings from 1 to 5, so 0 is left to mean that no star is chosen.
    // Tapping tag 2 gives a rating of 3 and turns stars 0 to 2 gold and 3 and 4 white; a lower
    // star tapped later takes the gold back.
    rating_ = starTag + 1;
    for (int i = 0; i < kStarCount; ++i) {
        stars_[static_cast<std::size_t>(i)]->setColor(i <= starTag ? kGold : kWhite);
    }
    engine::log::debug("rating is {}", rating_);
}

void RateUs::buttonClicked(engine::Widget& sender, engine::TouchPhase phase) {
    // One press is one action: acting on every phase would ask twice for one tap.
    if (phase != engine::TouchPhase::Began) {
        return;
    }
    switch (sender.tag()) {
        case kRateButton:
            if (rating_ >= 1) {
                engine::ReviewPrompt::shared().show();
            } else {
                engine::MessageBox::show("Please Provide Stars.", "Enjoying Vizir Tarv?");
            }
            break;
        case kResetButton:
            rating_ = 0;
            // Removal comes last because it may release the popup, after which no member may be
            // touched.
            removeFromParent();
            break;
        case kCloseButton:
            removeFromParent();
            break;
        default:
            break;
    }
}
