/*
 * Shows the fixed prizes of one event in a modal popup. The event type given to the factory
 * chooses both the four amounts and the icon beside them. Init first fetches the amounts, then
 * builds the layout, stacks the information lines and fills the four rows, so the amounts must be
 * there before the rows are painted. Closing takes the popup out of the scene by its tag.
 */
#include "game/social/PrizeScreen.h"

#include "engine/assets/Layout.h"
#include "engine/base/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureStore.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/social/SocialRules.h"

namespace {

constexpr const char* kLayout = "leaderBoard/prizes.csb";
constexpr int kHidden = 329, kPanel = 181, kClose = 182, kRows = 183;
constexpr int kRowIcon = 1, kRowAmount = 2;
constexpr const char* kFont = "leaderBoard/UI/impact.ttf";
constexpr float kTextWidth = 790;
constexpr float kTextTop = 500;
constexpr float kTextGap = 8;

const std::array<std::string, 4> kInformation{
    std::string("The Weekly Challenges rankings reset ") + "Monday" + " at " + "03:00 am server time. " +
        " Your rank will be logged" + "\n" + " daily at " + "03:00 am server time.",
    std::string("Rewards will be sent out every ") + "Monday" + " at " + "03:00 am server time. ",
    std::string("The Monthly Challenges rankings reset ") + "Monday" + " at " + "03:00 am server time. " +
        " Your rank will be logged" + "\n" + " daily at " + "03:00 am server time. ",
    std::string("Rewards will be sent out every ") + "Monday" + " at " + "03:00 am server time. ",
};

}  // namespace

std::shared_ptr<PrizeScreen> PrizeScreen::initWthEventName(int eventType) {
    return engine::make<PrizeScreen>(eventType);
}

PrizeScreen::~PrizeScreen() {
    engine::TextureStore::shared().removeUnused();
}

bool PrizeScreen::init() {
    setTag(kTag);
    populatePrizes(eventType_);
    root_ = &engine::addLayout(*this, kLayout);
    root_->child(kHidden).setVisible(false);
    engine::Node& panel = root_->child(kPanel);
    // The popup closes as soon as its button is touched, and nothing under it takes a touch.
    panel.child<engine::Button>(kClose).addTouchEventListener(
        [this](engine::Widget&, engine::TouchPhase phase) {
            if (phase == engine::TouchPhase::Began) {
                buttonClicked();
            }
        });
    engine::TouchListener modal;
    // The listener sits on the whole layer and claims each touch that reaches it, which keeps the
    // map below from reacting while the popup is up.
    modal.swallow = true;
    modal.began = [](const engine::Touch&) { return true; };
    addTouchListener(std::move(modal));

    // The lines stand one under the other, each as high as its text needs.
    float top = kTextTop;
    for (const std::string& text : kInformation) {
        auto label = engine::Label::create(text, kFont, 18, {kTextWidth, 0}, engine::TextAlign::Left,
                                           engine::TextVAlign::Top);
        label->setTextColor({42, 20, 99, 255});
        // With the anchor at the upper left corner, `top` is the upper edge of the text, so the
        // next line can be placed by subtracting the height. A first label 40 high at 500 puts the
        // second at 500 - 40 - 8 = 452.
        label->setAnchorPoint({0, 1});
        label->setPosition(60, top);
        panel.addChild(label);
        top -= label->contentSize().height + kTextGap;
    }
    setPrizeAmountImage();
    return true;
}

void PrizeScreen::populatePrizes(int eventType) {
    PrizeDetailsLocal = SocialRules::prizes(eventType);
}

void PrizeScreen::setPrizeAmountImage() {
    engine::Node& rows = root_->child(kPanel).child(kRows);
    const bool coins = SocialRules::prizesAreCoins(eventType_);
    // `place` counts from 0 and serves twice, as the tag of the row in the layout and as the index
    // of its prize.
    for (int place = 0; place < 4; ++place) {
        engine::Node& row = rows.child(place);
        auto& icon = row.child<engine::Sprite>(kRowIcon);
        if (coins) {
            icon.setPicture("powerUp/MoneySquare.png");
            // This multiplies the scale the icon already has, so the method should run once per
            // popup: a second run would give 1.69 times the layout's scale instead of 1.3.
            icon.setScale(1.3f * icon.scale());
        } else {
            icon.setPicture("misc/Vizir-icon.png");
        }
        row.child<engine::Label>(kRowAmount).setString(PrizeDetailsLocal[static_cast<std::size_t>(place)]);
    }
}

void PrizeScreen::buttonClicked() {
    engine::Scene* scene = engine::Engine::stage().runningScene();
    // Removal may drop the last other reference to the popup, and parent() is still read
    // afterwards, so `keep` holds it alive to the end of the method.
    engine::NodePtr keep = self();
    if (scene) {
        scene->removeChildByTag(kTag);
    }
    // Still having a parent here means the removal by tag did not take out this popup, for
    // instance because it hangs under another node than the scene.
    if (parent()) {
        removeFromParent();
    }
}
