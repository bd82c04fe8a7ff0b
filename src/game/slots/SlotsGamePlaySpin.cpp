// A spin: it is charged as it starts, the five reels turn and stop, and once all five stand still
// it is paid, exactly once, at the stake it was charged at.

#include "game/slots/SlotsGamePlay.h"

#include "engine/actions/Actions.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/platform/MessageBox.h"
#include "game/client/VizirClient.h"
#include "game/core/CityDataManager.h"
#include "game/core/PlayerProfileManager.h"
#include "game/slots/PlaySlots.h"
#include "game/slots/Reel.h"
#include "game/slots/Slots.h"
#include "game/slots/rules/ReelStops.h"

#include <algorithm>

namespace {

// Must equal the constant of the same name in SlotsGamePlayWins.cpp: the step to the next winning
// line is started there and cancelled here.
constexpr int kNextLineAction = 2001;

}  // namespace

void SlotsGamePlay::initScroll() {
    // A new charge needs the last one settled and every reel at rest, so two spins never overlap.
    if (!spinEvaluated() ||
        std::any_of(reelSymbols.begin(), reelSymbols.end(), [](const Reel* r) { return r->isTurning(); })) {
        return;
    }
    winAmount_ = 0;
    showWin();
    const std::optional<int> left = ledger_.charge(stake_, profile->getVizirCoins());
    // Without a charge no reel moves and reelsIdle_ stays true, which is how buttonClicked learns
    // of the refusal.
    if (!left) {
        engine::MessageBox::show("", "OUT OF COINS");
        turnAutoSpinOff();
        return;
    }
    profile->setVizirCoins(*left);
    showCoins();

    // What the last spin showed gives way to the new one.
    stopActionByTag(kNextLineAction);
    resetSymbolScales();
    for (int line = 0; line < game::slots::kPaylineCount; ++line) {
        for (engine::Node* node : lineNodes(line)) {
            node->setVisible(false);
        }
    }
    // Emptied only after the pending step is cancelled. A step left over would find no lines and
    // could start the reward poll in the middle of the spin.
    lastResult_ = {};
    setSpinFace(true);
    reelsIdle_ = false;

    // Where each reel comes to rest if the player lets it: its stop rules, decided as it starts.
    engine::Random& random = engine::Random::shared();
    game::slots::Reels landing{};
    for (int r = 0; r < game::slots::kReelCount; ++r) {
        // Each landing starts as the reel's present strip, and spinReels then works on it with the
        // draw, before anything turns.
        landing[static_cast<std::size_t>(r)] = reelSymbols[static_cast<std::size_t>(r)]->strip();
    }
    const game::slots::SpinDraw draw = game::slots::drawSpin(random);
    engine::log::debug("wild chance {}", draw.wildChance);
    game::slots::spinReels(landing, draw, random);
    for (int r = 0; r < game::slots::kReelCount; ++r) {
        const auto i = static_cast<std::size_t>(r);
        // All five reels share one callback, and each has its own stopping time.
        reelSymbols[i]->spin(draw.reelStopTicks[i], landing[i], [this](Reel&) { reelStopped(); });
    }
    ++spinsCharged_;
    postUpdateOnServer(0, 0, -stake_.total());
}

// Only asks the reels to stop; payment follows when they report in. The auto-spin flags are left
// to the caller.
void SlotsGamePlay::stopSpin() {
    for (Reel* reel : reelSymbols) {
        reel->stopEarly();
    }
    setSpinFace(false);
    autoButtonIdle_ = true;
    setAutoFace(false);
}

// Runs once for each reel. While another still turns it does nothing, so with staggered stops the
// fifth call is the one that pays.
void SlotsGamePlay::reelStopped() {
    if (std::any_of(reelSymbols.begin(), reelSymbols.end(), [](const Reel* r) { return r->isTurning(); })) {
        return;
    }
    checkPositions();
}

// Reads the strips as they stand now, not the landings planned in initScroll, so a spin stopped
// early is paid by what is on the reels.
void SlotsGamePlay::checkPositions() {
    game::slots::Window window{};
    for (int r = 0; r < game::slots::kReelCount; ++r) {
        const game::slots::ReelStrip& strip = reelSymbols[static_cast<std::size_t>(r)]->strip();
        for (int row = 0; row < game::slots::kRowCount; ++row) {
            window[static_cast<std::size_t>(r)][static_cast<std::size_t>(row)] =
                strip[static_cast<std::size_t>(row)];
        }
    }
    std::optional<game::slots::SpinResult> result = ledger_.settle(window, payTable_);
    // No result means nothing to settle, and leaving here keeps coins from being added a second
    // time.
    if (!result) {
        return;
    }
    lastResult_ = *result;
    ++spinsPaid_;
    winAmount_ = result->win;
    profile->setVizirCoins(profile->getVizirCoins() + winAmount_);
    showCoins();
    postUpdateOnServer(0, 0, winAmount_);
    // The cards are the player's from this moment; showing them can wait.
    for (int card : result->cards) {
        // Only a card that was saved locally is reported to the server.
        if (cityData->saveInventoryCardCount(Slots::slotCityTag, card)) {
            client->syncCitiesInventoryPlayDataToServer(card, 0, -1, -1, false);
        }
    }
    followUps_.add(*result);

    showWin();
    // Set before the highlights start, because the first winning line uses it up. A big win raises
    // its overlay inside imageHighLights(0) and clears autoSpinOn_, so the checks below must come
    // after that call.
    winOverlayPending_ = true;
    reelsIdle_ = true;
    imageHighLights(0);
    if (!autoSpinOn_ && !winOverlayUp()) {
        engine::SoundPlayer::shared().stopAllEffects();
    }
    setSpinFace(false);
    if (autoSpinOn_) {
        // The poll started after this pause shows any rewards and then begins the next spin.
        runAction(
            engine::sequence({engine::delayTime(static_cast<float>(game::slots::autoSpinPause(*result))),
                              engine::callFunc([this] { scheduleFollowUps(); })}));
    }
}

void SlotsGamePlay::showWin() {
    winText->setString(std::to_string(winAmount_));
    winText->setFontSize(winAmount_ >= 10000 && winAmount_ <= 99998 ? 77 : 80);
    engine::log::debug("FONT SIZE IS {} ", static_cast<int>(winText->fontSize()));
}

// Reads the balance from the profile, so the profile must be updated first. Either text may be
// absent.
void SlotsGamePlay::showCoins() {
    const std::string coins = std::to_string(profile->getVizirCoins());
    if (coinsText) {
        coinsText->setString(coins);
    }
    if (PlaySlots* slotRoom = room()) {
        slotRoom->roomCoinsText().setString(coins);
    }
}
