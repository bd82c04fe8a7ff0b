// The power meter that daubs fill, the power-up a full meter releases onto the power icon, what
// each power-up does when played, and the joker played from its own button.

#include "engine/actions/Actions.h"
#include "engine/base/Engine.h"
#include "engine/platform/MessageBox.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Menu.h"
#include "engine/ui/ProgressTo.h"
#include "game/client/VizirClient.h"
#include "game/common/Tags.h"
#include "game/core/AnimationManager.h"
#include "game/core/PlayerProfileManager.h"
#include "game/core/PowerKind.h"
#include "game/core/PowerManager.h"
#include "game/vizir/FourCard.h"
#include "game/vizir/PlayVizir.h"
#include "game/vizir/PlayVizirTags.h"

namespace {

constexpr engine::Vec2 kMeterPosition{1063, 566};
constexpr engine::Vec2 kIconPosition{1062.28f, 567.85f};
constexpr engine::Vec2 kJokerPosition{118, 486};
constexpr float kIconScale = 1.6f;
constexpr float kMeterStepSeconds = 0.4f;
constexpr const char* kJokerPicture = "misc/joker_00000.png";
/// The icon's name says what it shows: a power-up for the tiles, or one of the round's own.
constexpr const char* kPlacedPowerName = "100";

bool roundEndPopupOpen() {
    return room::onRunningScene(Tags::TAG_SECOND_CHANCE_POPUP) ||
           room::onRunningScene(Tags::TAG_ITEM_EARNED_POPUP);
}

}  // namespace

// Builds the ring hidden and at zero; meterStep and drainMeter later move it.
void PlayVizir::createPower() {
    auto ring = engine::Sprite::create("play_menu/circle2.png");
    ring->setColor({0, 0, 255});
    progressPower = engine::RadialProgress::create(ring);
    progressPower->setPosition(kMeterPosition);
    progressPower->setPercentage(0);
    progressPower->setVisible(false);
    engine::Node& corner = roomLayout->child(room::kPowerCorner);
    // The meter's position is given in the layout's space, but the ring hangs under the corner
    // node, so the point goes through world space into the corner's own coordinates.
    progressPower->setPosition(corner.convertToNodeSpace(roomLayout->convertToWorldSpace(kMeterPosition)));
    corner.addChild(progressPower, 1);
}

// Counts a daub in the meter's rules and turns the step they return into movement of the ring;
// without a step the ring stays as it is.
void PlayVizir::meterStep() {
    using namespace engine;
    const auto step = meter.daub();
    if (!step) {
        return;
    }
    // A daub can come within the 0.4 s of the previous fill, and two progress actions must not
    // drive the ring at once. Stopping also drops any callback still waiting at the end of the
    // earlier sequence.
    progressPower->stopAllActions();
    if (step->full) {
        // The release waits in the sequence behind the fill, so the icon appears only once the
        // ring has reached its end.
        progressPower->runAction(sequence(
            {ProgressTo::create(kMeterStepSeconds, step->percent), callFunc([this] { setPowerTexture(); })}));
    } else {
        progressPower->runAction(ProgressTo::create(kMeterStepSeconds, step->percent));
    }
}

void PlayVizir::setPowerTexture() {
    using namespace engine;
    if (roundOverStarted) {
        return;  // a fill that ends after the round has nothing to release
    }
    currentPower = powers_->getRandomPower();
    meter.drawn(currentPower != nullptr);
    // The icon may still be spinning or shrinking from its last use, so its actions, angle and
    // place are reset before it gets a new picture.
    powerIcon->stopAllActions();
    powerIcon->setRotation(0);
    powerIcon->setPosition(kIconPosition);
    powerIcon->setVisible(true);
    // A missing power and an unknown kind end the same way. The kind must pass this check before
    // it serves as an index into powerKinds.
    if (!currentPower || !isPowerKind(currentPower->getPowerName())) {
        // Nothing left to release this round: the meter stays full.
        currentPower = nullptr;
        powerIcon->setPicture("misc/powerEnd.png");
        powerIcon->setScale(1);
        powerIcon->runAction(repeatForever(rotateBy(1.0f, 180)));
        return;
    }
    const int kind = currentPower->getPowerName();
    const PowerKindInfo& info = powerKinds[static_cast<std::size_t>(kind)];
    currentPowerKey = std::string(info.key);
    currentPowerText = std::string(info.displayText);
    // These three kinds act on the round and put their number in the icon's name; the others share
    // one name. usePowerIcon reads that name to choose how the icon leaves the screen.
    const bool forTheRound = kind == DOUBLE_XP || kind == DOUBLE_WIN || kind == SUPER_CHARGER;
    powerIconName = forTheRound ? std::to_string(kind) : kPlacedPowerName;
    powerIcon->setName(powerIconName);
    powerNameLabel->setString(currentPowerText);
    powerIcon->setPicture("powerUp/" + currentPowerKey + ".png");
    powerIcon->setScale(kIconScale);
    offerPowerUpsStep();
}

void PlayVizir::powerButtonClicked(const engine::Touch& touch) {
    using namespace engine;
    if (!powerIcon->worldBoundingBox().contains(touch.location) || cardCountPanel->isVisible()) {
        return;
    }
    usePowerIcon();
}

// Plays the released power for both a touch on the icon and a press in the tutorial. The result is
// false only when no power is held; a press refused for another reason still returns true.
bool PlayVizir::usePowerIcon() {
    using namespace engine;
    if (!currentPower) {
        MessageBox::show("Please purchase power Ups", "No power ups available");
        return false;
    }
    if (!cardTouchEnabled || !meter.powerClickable() || roundEndPopupOpen()) {
        // A hidden icon means the last power has been played and the next is not out yet, so the
        // player is told to wait. With the icon in view the press is ignored without a message.
        if (!powerIcon->isVisible()) {
            MessageBox::show("Please wait while power meter fills up", "Charging power");
        }
        return true;
    }
    meter.play();
    client_->updatePowersToDataBase(ClientRecords::POWER_USED, false);
    // The effect comes before drainMeter, so a super charge has already reached the meter when the
    // drain asks for its length.
    firstPannel();
    if (powerIconName == kPlacedPowerName) {
        Sprite* icon = powerIcon;
        // After 0.5 s in all the icon is hidden at scale 1; the next setPowerTexture shows it
        // again and sets its scale anew.
        powerIcon->runAction(
            sequence({delayTime(0.3f), scaleTo(0.1f, 1.2f), scaleTo(0.1f, 0.5f), callFunc([icon] {
                          icon->setVisible(false);
                          icon->setScale(1);
                      })}));
    } else {
        animations_->runPowerAnimation(currentPowerKey, *powerIcon);
    }
    powerNameLabel->runAction(sequence({fadeIn(0.3f), delayTime(0.4f), fadeOut(0.3f)}));
    drainMeter();
    return true;
}

// Runs the ring from 100 down to 0 and reports drained() only at the end, so stopping the ring's
// actions midway would lose that report.
void PlayVizir::drainMeter() {
    using namespace engine;
    progressPower->stopAllActions();
    progressPower->runAction(
        sequence({ProgressFromTo::create(static_cast<float>(meter.drainSeconds()), 100, 0),
                  callFunc([this] { meter.drained(); })}));
}

void PlayVizir::firstPannel() {
    if (!currentPower) {
        return;
    }
    const int kind = currentPower->getPowerName();
    switch (kind) {
        case SUPER_CHARGER:
            meter.superCharge();
            break;
        case DOUBLE_XP:
            doubleXpApplied = true;
            break;
        case DOUBLE_WIN:
            break;  // the results double the round's winnings
        default:
            // A tile power goes to each card whose rules still accept clicks, not just to one.
            for (int k = 0; k < static_cast<int>(cards.size()); ++k) {
                if (cards[static_cast<std::size_t>(k)].rules.pannelclickAble()) {
                    addPowerToCard(k, kind);
                }
            }
            break;
    }
}

void PlayVizir::createJoker() {
    joker = engine::MenuItemSprite::createWithPictures(kJokerPicture, kJokerPicture, {},
                                                       [this](engine::MenuItem&) { jokerClicked(); });
    joker->setPosition(kJokerPosition);
    auto menu = engine::Menu::create({joker});
    menu->setPosition(0, 0);
    // One step below the backdrop, so the backdrop is drawn over the joker when it shows.
    roomLayout->addChild(menu, panelBackdrop->zOrder() - 1);
}

// Works as a switch: the first press arms the joker, a second takes it back without spending it.
void PlayVizir::jokerClicked() {
    if (jockerCardActive) {
        disarmJoker();
        return;
    }
    jockerCardActive = true;
    if (auto* picture = dynamic_cast<engine::Sprite*>(joker->normalImage())) {
        animations_->runJokerAnimation(*picture);
    }
}

// The flag is cleared before the check for the button, so this also works where no joker was
// created.
void PlayVizir::disarmJoker() {
    jockerCardActive = false;
    if (!joker) {
        return;
    }
    if (auto* picture = dynamic_cast<engine::Sprite*>(joker->normalImage())) {
        picture->stopAllActions();
        picture->setPicture(kJokerPicture);
    }
}

// Spends the armed joker on card k, which must be a valid index into cards: the card is claimed in
// its rules and view, one joker is deducted, and the claim is sent last.
void PlayVizir::useJokerOn(int k) {
    PlayedCard& card = cards[static_cast<std::size_t>(k)];
    card.rules.claimOutright();
    card.view->retireClaim();
    disarmJoker();
    powers_->deductJokerCardCount(1);
    client_->updatePowersToDataBase(ClientRecords::POWER_USED, true);
    if (joker) {
        joker->setVisible(false);
        joker->setEnabled(false);
    }
    sendClaim(k);
}
