// The player's side of the slot machine: spin and stop, auto-spin, the lines and the bet, the pay
// table, the chat button, and the controls going quiet while the room's player menu is out.

#include "game/slots/SlotsGamePlay.h"

#include "engine/actions/Actions.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/base/Engine.h"
#include "engine/render/TextureStore.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "game/common/Tags.h"
#include "game/core/AnimationManager.h"
#include "game/core/PlayerProfileManager.h"
#include "game/maps/ScrollMap.h"
#include "game/slots/PlaySlots.h"
#include "game/slots/Reel.h"
#include "game/slots/rules/Bets.h"

namespace {

// Tag shared by the preview actions on the line nodes, so that a new preview can find and stop the
// one before it.
constexpr int kPreviewAction = 1000;
constexpr float kPreviewSeconds = 1.5f;
constexpr float kPageFadeSeconds = 0.5f;
constexpr int kChatClose = 635;

// The popup is looked for on the running scene because checkPopus adds it there, not to this node.
// With no running scene the answer is false.
bool levelUpShowing() {
    engine::Scene* scene = engine::Engine::stage().runningScene();
    return scene && scene->findChild(Tags::TAG_LEVEL_UP_POPUP);
}

}  // namespace

// One handler serves all the tagged buttons, and acts only when a touch ends, so a press counts
// once. The first switch decides whether the press is let through, the second carries it out.
void SlotsGamePlay::buttonClicked(engine::Widget& sender, engine::TouchPhase phase) {
    if (phase != engine::TouchPhase::Ended) {
        return;
    }
    const int tag = sender.tag();
    switch (tag) {
        case kSpinButton:
        case kAutoSpinButton:
        case kFewerLines:
        case kMoreLines:
        case kHigherBet:
        case kLowerBet:
        case kPayTableButton:
        case kChatButton:
            // While the level-up popup is up these eight controls do nothing. Turning or closing a
            // pay table page and closing the chat are let through, so an open panel can still be
            // left.
            if (levelUpShowing()) {
                return;
            }
            break;
        default:
            break;
    }

    switch (tag) {
        case kSpinButton: {
            // The auto button goes back to idle before any of the early returns below, so each
            // press of spin that gets this far resets its face.
            autoButtonIdle_ = true;
            setAutoFace(false);
            resetSymbolScales();
            engine::SoundPlayer::shared().stopAllEffects();
            if (payTableOpen_) {
                return;
            }
            if (reelsIdle_ && !followUps_.empty()) {
                // What the last spin won is shown before anything else turns.
                autoSpinOn_ = false;
                // Both flags are down before the waiting rewards are dealt with, so the poll does
                // not start a spin after them. The press itself is used up: this branch charges
                // nothing.
                autoSpinWanted_ = false;
                stopOtherActions();
                return;
            }
            if (reelsIdle_) {
                initScroll();
                // initScroll can refuse, for lack of coins for one. reelsIdle_ turns false only
                // when a spin has really begun, so a refused spin stays silent.
                if (!reelsIdle_) {
                    playSpinSound(false);
                }
            } else {
                // With the reels turning, the same button means stop. The spin is still paid in
                // the usual way, through reelStopped and checkPositions.
                stopSpin();
                engine::SoundPlayer::shared().stopAllEffects();
            }
            autoSpinOn_ = false;
            autoSpinWanted_ = false;
            return;
        }
        case kAutoSpinButton:
            resetSymbolScales();
            engine::SoundPlayer::shared().stopAllEffects();
            if (payTableOpen_) {
                return;
            }
            // autoButtonIdle_ makes this button a toggle: idle means the press starts auto-spin,
            // otherwise it ends it.
            if (autoButtonIdle_) {
                autoSpinOn_ = true;
                autoSpinWanted_ = true;
                autoButtonIdle_ = false;
                setAutoFace(true);
                // If the reels are already turning, auto-spin is only armed here: checkPositions
                // finds autoSpinOn_ set once the spin is paid and schedules the poll that starts
                // the next one.
                if (reelsIdle_) {
                    if (followUps_.empty()) {
                        initScroll();
                    } else {
                        // Waiting rewards come first. The poll shows them and then calls
                        // initScroll itself, since autoSpinOn_ is set.
                        scheduleFollowUps();
                    }
                }
                // Asked again because initScroll turns auto-spin off when the coins do not cover
                // the stake, and the looping sound must not start then.
                if (autoSpinOn_) {
                    playSpinSound(true);
                }
            } else {
                turnAutoSpinOff();
            }
            return;
        case kFewerLines:
        case kMoreLines:
        case kHigherBet:
        case kLowerBet: {
            // Touching the lines or the bet ends auto-spin even when the change itself is then
            // refused because the reels are turning.
            if (autoSpinOn_) {
                turnAutoSpinOff();
            }
            // The stake stays put while the reels turn, so the texts keep showing what the running
            // spin was charged at.
            if (!reelsIdle_ || payTableOpen_) {
                return;
            }
            const int before = stake_.linesCount;
            if (tag == kFewerLines) {
                stake_ = game::slots::fewerLines(stake_);
            } else if (tag == kMoreLines) {
                stake_ = game::slots::moreLines(stake_);
            } else if (tag == kHigherBet) {
                stake_ = game::slots::higherBet(stake_, profile->getVizirCoins());
            } else {
                stake_ = game::slots::lowerBet(stake_);
            }
            if (stake_.linesCount < before) {
                for (engine::Node* node : lineNodes(before - 1)) {
                    node->setVisible(false);
                }
            }
            showBet();
            // A change of bet leaves the lines as they were, so only the two line buttons show
            // them.
            if (tag == kFewerLines || tag == kMoreLines) {
                previewLines();
            }
            return;
        }
        case kPayTableButton:
            openPayTable();
            return;
        case kPageOneNext:
            payTablePage1_->setVisible(false);
            payTablePage2_->setVisible(true);
            return;
        case kPageTwoBack:
            payTablePage2_->setVisible(false);
            payTablePage1_->setVisible(true);
            return;
        case kPageOneClose:
            closePayTable(1);
            return;
        case kPageTwoClose:
            closePayTable(2);
            return;
        case kChatButton:
            openChat();
            return;
        case kChatClose:
            closeChat();
            return;
        default:
            return;
    }
}

// The three texts are written from stake_ and do not follow it by themselves, so call this after
// each change of the stake.
void SlotsGamePlay::showBet() {
    linesText->setString(std::to_string(stake_.linesCount));
    betText->setString(std::to_string(stake_.betPerLine));
    totalBetText->setString(std::to_string(stake_.total()));
}

void SlotsGamePlay::previewLines() {
    for (int i = 0; i < stake_.linesCount; ++i) {
        for (engine::Node* node : lineNodes(i)) {
            // Without this, the hide of an earlier preview would cut the new one short: pressed
            // again after 1 second, the old action would hide the line half a second later instead
            // of 1.5.
            node->stopActionByTag(kPreviewAction);
            node->runAction(
                    engine::sequence({engine::show(), engine::delayTime(kPreviewSeconds), engine::hide()}))
                .setTag(kPreviewAction);
        }
    }
}

// Clears the wish for auto-spin as well as its present state, so it does not resume after a win
// overlay, unlike stopEveryAnimation, which leaves autoSpinWanted_ alone. Reels already turning go
// on and are paid.
void SlotsGamePlay::turnAutoSpinOff() {
    engine::SoundPlayer::shared().stopAllEffects();
    autoSpinOn_ = false;
    autoSpinWanted_ = false;
    autoButtonIdle_ = true;
    setAutoFace(false);
}

namespace {

/// The faces of the spin and auto-spin buttons in one look.
struct Faces {
    const char* spin;
    const char* stop;
    const char* autoSpin;
    // The stop face names its own source, apart from the one that the spin and auto-spin faces
    // share.
    engine::PictureSource stopSource;
    engine::PictureSource source;
};

constexpr Faces kOwnFaces{"NightSlotGamePlay/Slot slice/change_04.png", "misc/change_06.png",
                          "NightSlotGamePlay/Slot slice/change_02.png", engine::PictureSource::File,
                          engine::PictureSource::File};
constexpr Faces kSecondFaces{"Seventies 70/3/spin.png", "Seventies 70/3/stop.png",
                             "Seventies 70/3/auto_spin.png", engine::PictureSource::Frame,
                             engine::PictureSource::Frame};

}  // namespace

// Fills heldFaces_ for the look that secondLook_ selects, so it has to run again when that flag
// changes. The second look takes its faces from frames and leaves the list empty.
void SlotsGamePlay::holdFaces() {
    const Faces& faces = secondLook_ ? kSecondFaces : kOwnFaces;
    heldFaces_.clear();
    for (const auto& [face, source] :
         {std::pair{faces.spin, faces.source}, std::pair{faces.stop, faces.stopSource},
          std::pair{faces.autoSpin, faces.source}}) {
        // A sheet's frames stay with their sheet; a picture of its own stays only while held.
        if (source == engine::PictureSource::File) {
            // A picture that fails to load is left out, so the list holds no null entries.
            if (engine::TexturePtr picture = engine::TextureStore::shared().load(face)) {
                heldFaces_.push_back(std::move(picture));
            }
        }
    }
}

void SlotsGamePlay::setSpinFace(bool spinning) {
    const Faces& faces = secondLook_ ? kSecondFaces : kOwnFaces;
    const char* face = spinning ? faces.stop : faces.spin;
    const engine::PictureSource source = spinning ? faces.stopSource : faces.source;
    // Both states get the same picture, so a press does not bring back the face of the other mode.
    spinButton->loadTextureNormal(face, source);
    spinButton->loadTexturePressed(face, source);
}

void SlotsGamePlay::setAutoFace(bool running) {
    const Faces& faces = secondLook_ ? kSecondFaces : kOwnFaces;
    const char* face = running ? faces.stop : faces.autoSpin;
    const engine::PictureSource source = running ? faces.stopSource : faces.source;
    autoSpinButton->loadTextureNormal(face, source);
    autoSpinButton->loadTextureDisabled(face, source);
}

void SlotsGamePlay::openPayTable() {
    // Comes before the check for an open table; closePayTable is what gives the chat button its
    // touches back.
    chatButton->setTouchEnabled(false);
    if (autoSpinOn_) {
        turnAutoSpinOff();
    }
    if (payTableOpen_) {
        return;
    }
    // While this is set, spin, auto-spin and stake changes are refused and checkPopus holds back
    // rewards. A spin already turning is still paid.
    payTableOpen_ = true;
    payTablePage1_->setVisible(true);
    // closePayTable leaves page one at opacity 0, so making it visible is not enough: this fade
    // brings it back.
    payTablePage1_->runAction(engine::fadeIn(kPageFadeSeconds));
    if (PlaySlots* slotRoom = room()) {
        slotRoom->roomMenuButton().setVisible(false);
    }
}

void SlotsGamePlay::closePayTable(int page) {
    // Closing within the half-second fade would otherwise let the fade go on raising the opacity
    // after it is set to 0. Page one is reset whichever page was closed.
    payTablePage1_->stopAllActions();
    payTablePage1_->setOpacity(0);
    if (PlaySlots* slotRoom = room()) {
        slotRoom->roomMenuButton().setVisible(true);
    }
    payTablePage1_->setVisible(false);
    if (page == 2) {
        payTablePage2_->setVisible(false);
    }
    payTableOpen_ = false;
    chatButton->setTouchEnabled(true);
}

// What is switched off here is switched on again in closeChat, so keep the two in step. Without a
// chat panel nothing changes, and no control is left dead.
void SlotsGamePlay::openChat() {
    if (!chatPanel) {
        return;
    }
    chatPanel->setVisible(true);
    spinButton->setTouchEnabled(false);
    autoSpinButton->setTouchEnabled(false);
    dimmer->setOpacity(150);
    if (PlaySlots* slotRoom = room()) {
        slotRoom->roomMenuButton().setTouchEnabled(false);
    }
}

void SlotsGamePlay::closeChat() {
    AnimationManager* animations = AnimationManager::getInstance();
    // Emojis are dropped when the chat closes, and only if they were loaded.
    if (animations->isEmojiLoaded()) {
        animations->unloadEmojis();
    }
    if (chatPanel) {
        chatPanel->setVisible(false);
    }
    spinButton->setTouchEnabled(true);
    autoSpinButton->setTouchEnabled(true);
    dimmer->setOpacity(0);
    if (PlaySlots* slotRoom = room()) {
        slotRoom->roomMenuButton().setTouchEnabled(true);
    }
}

// Silences seven controls while the menu is out; playSlotsMenuClicked2 must follow to bring back
// the same seven. A running spin is not stopped.
void SlotsGamePlay::playSlotsMenuClicked() {
    for (int tag : {kSpinButton, kAutoSpinButton, kFewerLines, kMoreLines, kHigherBet, kLowerBet}) {
        controlPanel().child<engine::Button>(tag).setTouchEnabled(false);
    }
    payTableButton->setTouchEnabled(false);
}

void SlotsGamePlay::playSlotsMenuClicked2() {
    for (int tag : {kSpinButton, kAutoSpinButton, kFewerLines, kMoreLines, kHigherBet, kLowerBet}) {
        controlPanel().child<engine::Button>(tag).setTouchEnabled(true);
    }
    payTableButton->setTouchEnabled(true);
}

void SlotsGamePlay::inventoryBackClicked() {
    if (PlaySlots* slotRoom = room()) {
        slotRoom->closeAlbum();
    }
}

void SlotsGamePlay::playSpinSound(bool loop) {
    // A player who has never chosen a music setting counts as having it on. A looping sound lasts
    // until stopAllEffects.
    if (engine::KeyValueStore::shared().getBool("MUSIC", true)) {
        engine::SoundPlayer::shared().playEffect("sounds/Slot Spin Music.mp3", loop);
    }
}

// A pulse cut off midway leaves its symbol at an odd size and raised above the others; this puts
// both right. It also drops the callback at the end of the pulse, but not a step already waiting
// under kNextLineAction, which runs on this node and is stopped separately.
void SlotsGamePlay::resetSymbolScales() {
    for (Reel* reel : reelSymbols) {
        for (int place = 0; place < game::slots::kSymbolCount; ++place) {
            engine::Sprite& sprite = reel->spriteAt(place);
            sprite.stopAllActions();
            sprite.setScale(kSymbolScale);
            sprite.setZOrder(0);
        }
    }
}
