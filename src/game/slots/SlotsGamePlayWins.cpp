// How a paid spin is shown: each winning line in turn, its symbols pulsing along its drawn path,
// and for a win of ten, twenty or sixty times the stake an overlay that holds the machine until
// the player goes on.

#include "game/slots/SlotsGamePlay.h"

#include "engine/actions/Actions.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/base/Log.h"
#include "engine/render/RenderTarget.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "game/core/AnimationManager.h"
#include "game/slots/PlaySlots.h"
#include "game/slots/Reel.h"

namespace {

constexpr int kPulseAction = 2000;
constexpr int kNextLineAction = 2001;
constexpr float kPulseScale = 0.6f;
constexpr float kPulseHalf = 0.3f;
constexpr unsigned kPulses = 5;
constexpr float kBetweenLines = 0.1f;
constexpr int kOverlayZ = 200;
constexpr std::uint8_t kOverlayShade = 150;
constexpr const char* kContinuePicture = "CompleteCollection/Collection/continue.png";
constexpr const char* kSharePicture = "CompleteCollection/Collection/f_share.png";
constexpr const char* kWinSound = "sounds/SlotBigWinSoundEffect.mp3";
constexpr const char* kShareFile = "screen.png";
/// Where the overlay's buttons stand on screen.
constexpr float kButtonsHeight = 110;

// One pulse takes 0.6 seconds and five take 3. It ends at the normal symbol scale, so a finished
// pulse needs no correction.
engine::FiniteActionPtr pulse() {
    return engine::repeat(engine::sequence({engine::scaleTo(kPulseHalf, kPulseScale),
                                            engine::scaleTo(kPulseHalf, SlotsGamePlay::kSymbolScale)}),
                          kPulses);
}

bool musicOn() {
    return engine::KeyValueStore::shared().getBool("MUSIC", true);
}

}  // namespace

// Walks the winning lines one after another: InternalCheck shows a line, and the end of its pulses
// calls back here with the next index. An index past the last line ends the walk, at once if
// nothing was won.
void SlotsGamePlay::imageHighLights(int index) {
    const auto& lines = lastResult_.winningLines;
    if (index < static_cast<int>(lines.size())) {
        InternalCheck(index);
        return;
    }
    // With auto-spin on, the poll is not started here, since checkPositions schedules it with its
    // own pause. Only the looping spin sound is taken up again.
    if (autoSpinOn_ && musicOn()) {
        engine::SoundPlayer::shared().stopAllEffects();
        playSpinSound(true);
    }
    // With an overlay up the poll waits for the player: animationButtonsClicked starts it.
    if (!autoSpinOn_ && !winOverlayUp()) {
        scheduleFollowUps();
    }
}

// The index must be within winningLines; imageHighLights checks it before calling.
void SlotsGamePlay::InternalCheck(int index) {
    const game::slots::LineWin& win = lastResult_.winningLines[static_cast<std::size_t>(index)];
    // 0.3 x 2 x 5 gives 3 seconds, so the drawn line disappears as the symbols finish pulsing.
    const float shown = kPulseHalf * 2 * static_cast<float>(kPulses);
    for (engine::Node* node : lineNodes(win.line)) {
        node->stopAllActions();
        node->runAction(engine::sequence({engine::show(), engine::delayTime(shown), engine::hide()}));
    }
    // A run starts at the first reel: a run of three pulses on reels 0, 1 and 2, each at the row
    // noted for that reel.
    for (int r = 0; r < win.run.count; ++r) {
        engine::Sprite& sprite =
            reelSymbols[static_cast<std::size_t>(r)]->spriteAt(win.rows[static_cast<std::size_t>(r)]);
        sprite.stopActionByTag(kPulseAction);
        sprite.setZOrder(1);
        engine::FiniteActionPtr action = pulse();
        // Only the last symbol of the run carries the step onward, so each line moves the walk on
        // once. Stopping that symbol's actions breaks the chain.
        if (r == win.run.count - 1) {
            action = engine::sequence({action, engine::callFunc([this, index] {
                                           // The step runs on this node rather than on the symbol,
                                           // so it outlives the symbol's action and can be
                                           // cancelled by its tag.
                                           runAction(engine::sequence({engine::delayTime(kBetweenLines),
                                                                       engine::callFunc([this, index] {
                                                                           resetSymbolScales();
                                                                           imageHighLights(index + 1);
                                                                       })}))
                                               .setTag(kNextLineAction);
                                       })});
        }
        sprite.runAction(action).setTag(kPulseAction);
    }
    if (winOverlayPending_) {
        // Lowered first, so the overlay is considered once a spin, with the first line. The call
        // comes last because it may cancel the pulses just started.
        winOverlayPending_ = false;
        runWinAnimations();
    }
}

void SlotsGamePlay::runWinAnimations() {
    // The win is measured against the stake the spin was paid at, not the one now selected.
    const game::slots::WinTier tier = game::slots::winTier(winAmount_, lastResult_.stake.total());
    if (tier == game::slots::WinTier::None) {
        return;
    }
    using AM = AnimationManager;
    const AM::MISC_ANIMATIONS kind = tier == game::slots::WinTier::SuperBig ? AM::SUPER_BIG_WIN
                                     : tier == game::slots::WinTier::Mega   ? AM::MEGA_WIN
                                                                            : AM::BIG_WIN;
    const bool superBig = tier == game::slots::WinTier::SuperBig;

    dimmer->setVisible(true);
    dimmer->setOpacity(kOverlayShade);
    auto overlay = engine::Sprite::create();
    overlay->setPosition(568, 320);
    overlay->setVisible(false);
    machineLayout_->addChild(overlay, kOverlayZ, kOverlayTag);
    // The overlay belongs to the machine's layout. This pointer and the two to its buttons only
    // look at it, and must be cleared when it is removed.
    winOverlay_ = overlay.get();

    auto amount = engine::Label::create("", "fonts/arial.ttf", 50);
    // It hangs below its place, under the animation's words.
    amount->setAnchorPoint({0.5f, 1.0f});
    amount->setTextColor({255, 246, 229, 255});
    amount->enableOutline({42, 20, 99, 255}, 3);
    amount->setPosition(289, 152);
    overlay->addChild(amount, 1);

    auto onItem = [this](engine::MenuItem& item) { animationButtonsClicked(item); };
    auto continueItem =
        engine::MenuItemSprite::createWithPictures(kContinuePicture, kContinuePicture, {}, onItem);
    continueItem->setTag(kContinueItem);
    auto shareItem = engine::MenuItemSprite::createWithPictures(kSharePicture, kSharePicture, {}, onItem);
    shareItem->setTag(kShareItem);
    auto menu = engine::Menu::create({continueItem, shareItem});
    menu->setPosition(0, 0);
    overlay->addChild(menu, 2, kOverlayMenu);
    continueItem_ = continueItem.get();
    shareItem_ = shareItem.get();

    disableButtons();
    bool& shown = tier == game::slots::WinTier::SuperBig ? superWinShown_
                  : tier == game::slots::WinTier::Mega   ? megaWinShown_
                                                         : bigWinShown_;
    shown = true;
    // Ends auto-spin for now but leaves autoSpinWanted_ as it is, which lets the continue button
    // take it up again.
    stopEveryAnimation();
    if (superBig) {
        overlay->setScale(1.5f);
    }
    if (tier == game::slots::WinTier::Big) {
        amount->setString(std::to_string(winAmount_));
    }
    AM::getInstance()->runMiscAnimations(kind, *overlay, true);
    if (musicOn()) {
        engine::SoundPlayer::shared().stopAllEffects();
        // Loops until the player goes on, when animationButtonsClicked stops all effects.
        engine::SoundPlayer::shared().playEffect(kWinSound, true);
    }

    // The two buttons side by side under the animation, at the same height on screen whatever the
    // overlay's scale.
    const float buttonScale = superBig ? 0.5f : 0.8f;
    // The buttons inherit the overlay's scale: 0.5 within 1.5 shows as 0.75, close to the 0.8 used
    // on an overlay that is not enlarged.
    continueItem->setScale(buttonScale);
    shareItem->setScale(buttonScale);
    const engine::Size art = overlay->contentSize();
    // The content size ignores the item's own scale, hence the factor. A picture 200 wide at 0.8
    // takes 160, so the centres lie 92 to either side and leave 24 between the buttons.
    const float width = continueItem->contentSize().width * buttonScale;
    const float gap = 12;
    // Turns a screen height into the overlay's own coordinates, its centre being at 320. At scale
    // 1 the offset is -210, at 1.5 it is -140, and both come out 210 below the centre on screen.
    const float y = (kButtonsHeight - 320) / overlay->scaleY() + art.height / 2;
    continueItem->setPosition(art.width / 2 - width / 2 - gap, y);
    shareItem->setPosition(art.width / 2 + width / 2 + gap, y);
}

// Called with the reels already at rest, where stopSpin mainly puts the button faces back. The
// pending step is cancelled as well, so no further line lights up behind the overlay.
void SlotsGamePlay::stopEveryAnimation() {
    autoSpinOn_ = false;
    stopSpin();
    stopActionByTag(kNextLineAction);
    resetSymbolScales();
}

void SlotsGamePlay::disableButtons() {
    for (int tag : {kSpinButton, kAutoSpinButton, kFewerLines, kMoreLines, kHigherBet, kLowerBet}) {
        controlPanel().child<engine::Button>(tag).setTouchEnabled(false);
    }
    payTableButton->setTouchEnabled(false);
    controlPanel().child(kPayTableGroup).child<engine::Button>(kMaxLineButton).setTouchEnabled(false);
    chatButton->setTouchEnabled(false);
    if (PlaySlots* slotRoom = room()) {
        slotRoom->roomMenuButton().setTouchEnabled(false);
    }
}

void SlotsGamePlay::enableButtons() {
    for (int tag : {kSpinButton, kAutoSpinButton, kFewerLines, kMoreLines, kHigherBet, kLowerBet}) {
        controlPanel().child<engine::Button>(tag).setTouchEnabled(true);
    }
    payTableButton->setTouchEnabled(true);
    chatButton->setTouchEnabled(true);
    if (PlaySlots* slotRoom = room()) {
        slotRoom->roomMenuButton().setTouchEnabled(true);
    }
}

// Sharing keeps the overlay up; any other item means going on.
void SlotsGamePlay::animationButtonsClicked(engine::MenuItem& item) {
    if (item.tag() == kShareItem) {
        share();
        return;
    }
    enableButtons();
    if (winOverlay_) {
        winOverlay_->stopAllActions();
        // The item that was pressed goes with the overlay, so it must not be used from here on.
        winOverlay_->removeFromParent();
        winOverlay_ = nullptr;
        continueItem_ = nullptr;
        shareItem_ = nullptr;
    }
    bigWinShown_ = megaWinShown_ = superWinShown_ = false;
    dimmer->setOpacity(0);
    engine::SoundPlayer::shared().stopAllEffects();
    // The overlay had switched auto-spin off; it resumes only if the player has not ended it in
    // the meantime.
    if (autoSpinWanted_) {
        autoSpinOn_ = true;
        autoButtonIdle_ = false;
        setAutoFace(true);
        playSpinSound(true);
    }
    // Auto-spin or not, what the spin won is shown first; the poll then goes on with auto-spin.
    scheduleFollowUps();
}

void SlotsGamePlay::share() {
    if (!shareItem_) {
        return;
    }
    shareItem_->runAction(engine::sequence(
        {engine::scaleTo(0.1f, shareItem_->scale() * 0.625f), engine::scaleTo(0.1f, shareItem_->scale())}));
    // Hidden before the capture so that the picture shows the win without the buttons.
    // afterCaptureScreenShot shows them again.
    continueItem_->setVisible(false);
    shareItem_->setVisible(false);
    // Stays disabled unless the capture fails, so the same win is not shared twice.
    shareItem_->setEnabled(false);
    // A weak reference goes along with the callback, so a capture under way does not keep the
    // machine alive.
    std::weak_ptr<const void> owner = self();
    engine::RenderTarget::captureScreen(
        kShareFile, [this](bool ok, const std::string& path) { afterCaptureScreenShot(ok, path); }, owner);
}
