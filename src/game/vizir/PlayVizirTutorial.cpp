// The first-run tutorial in the bingo room: the power-up step when the meter first releases a
// power, and the place-bid step once a run of the game, while the cards can be bought.

#include "engine/actions/Actions.h"
#include "game/common/Tags.h"
#include "game/popups/TutorialLayer.h"
#include "game/vizir/PlayVizir.h"
#include "game/vizir/PlayVizirTags.h"

namespace {

constexpr int kPlaceBidStep = 11;
constexpr int kPowerUpsStep = 3;
constexpr float kPlaceBidDelay = 2;
// The four buttons have consecutive tags from 225, so the one for four cards is 228.
constexpr int kFourCards = room::kBuyOne + 3;

}  // namespace

void PlayVizir::offerPowerUpsStep() {
    // In both steps a true answer ends the offer, and the overlay is built only on false.
    if (TutorialLayer::canTutorialShow(kPowerUpsStep)) {
        return;
    }
    auto overlay = engine::make<TutorialLayer>();
    addChild(overlay, Tags::Z_TUTORIAL);
    overlay->showTutorialPopup(kPowerUpsStep);
}

void PlayVizir::offerPlaceBidStep() {
    if (findChild(Tags::TAG_TUTORIAL) || TutorialLayer::isBidCardSelected ||
        TutorialLayer::canTutorialShow(kPlaceBidStep)) {
        return;
    }
    auto overlay = engine::make<TutorialLayer>();
    addChild(overlay, Tags::Z_TUTORIAL, Tags::TAG_TUTORIAL);
    // The action belongs to the overlay, so its callback takes a plain pointer; an owning one
    // would make the layer keep itself alive.
    TutorialLayer* layer = overlay.get();
    overlay->runAction(engine::sequence(
        {engine::delayTime(kPlaceBidDelay), engine::callFunc([layer] { layer->placeBid(); })}));
    // Set at once and not after the 2 s delay, so a call in between is turned away too. The flag
    // is static and outlasts this room.
    TutorialLayer::isBidCardSelected = true;
}

engine::Node* PlayVizir::tutorialControl(TutorialControl control) {
    switch (control) {
        case TutorialControl::FourCards:
            return cardCountPanel ? cardCountPanel->findChild(kFourCards) : nullptr;
        case TutorialControl::PowerIcon:
            return powerIcon;
        default:
            return nullptr;
    }
}

// Passes a press in the tutorial on to the real control. The four-card press counts as handled
// even if its button is missing, while the icon's result is false when no power is held.
bool PlayVizir::tutorialPress(TutorialControl control, engine::Node& /*proxy*/) {
    switch (control) {
        case TutorialControl::FourCards:
            if (engine::Node* real = tutorialControl(control)) {
                onButtonClickUi(*real);
            }
            return true;
        case TutorialControl::PowerIcon:
            return usePowerIcon();
        default:
            return false;
    }
}
