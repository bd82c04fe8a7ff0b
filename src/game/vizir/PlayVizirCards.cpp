// The cards in play, one or several alike: daubs and marks, the experience and the meter a daub
// brings, claims, the server's confirmation, and wins and losses.

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "game/client/VizirClient.h"
#include "game/common/Tags.h"
#include "game/core/AnimationManager.h"
#include "game/core/CityDataManager.h"
#include "game/core/PlayerProfileManager.h"
#include "game/core/PowerManager.h"
#include "game/vizir/FourCard.h"
#include "game/vizir/PlayVizir.h"
#include "game/vizir/PlayVizirTags.h"
#include "game/vizir/RoomSounds.h"
#include "game/vizir/rules/Patterns.h"
#include "game/vizir/rules/RoundPayout.h"

#include <algorithm>

using game::vizir::CardStatus;
using game::vizir::TileState;

// Makes one PlayedCard per dealt card and connects its view to the room. The first loop fills the
// list completely and the second builds the views, so references to the cards are taken only after
// the list has stopped growing.
void PlayVizir::createVizirPannel(const std::vector<game::vizir::CardNumbers>& dealt) {
    using namespace engine;
    cards.clear();
    const int count = static_cast<int>(dealt.size());
    for (int k = 0; k < count; ++k) {
        PlayedCard card{.rules = game::vizir::BingoCard(dealt[static_cast<std::size_t>(k)])};
        // A lone card uses the room's own large view; two or more use the views of the cards
        // layer.
        card.view = count == 1 ? &singleCard : &cardsLayer->card(k);
        cards.push_back(std::move(card));
    }
    for (int k = 0; k < count; ++k) {
        PlayedCard& card = cards[static_cast<std::size_t>(k)];
        // The callbacks keep the card's index, not a reference, and look the card up again on each
        // tap.
        card.view->build(
            card.rules, k, [this, k](int tile) { nodeClicked(k, tile); }, [this, k] { vizirClicked(k); });
    }
    if (count == 1) {
        singleCardPanel->setVisible(true);
        // Shrinks to a tenth and grows back, 0.2 seconds each way.
        singleCardPanel->runAction(sequence({scaleTo(0.2f, 0.1f), scaleTo(0.2f, 1)}));
    } else {
        singleCardPanel->setVisible(false);
        cardsLayer->initCards(count);
        cardsLayer->setVisible(true);
    }
}

CardView::Dauber PlayVizir::dauber() const {
    return {profile_->getActiveDaubTag(), profile_->getDaubColor()};
}

bool PlayVizir::cardsTakeTaps() const {
    return FourCard::canClick;
}

// With 10 bingos available and 7 claimed, bingosLeft is 3. playerClaims counts claims when they
// are sent, not when they are confirmed.
game::vizir::RoundClaims PlayVizir::roundClaims() const {
    return {.bingosLeft = client_->getTotalAvailableBingos() - client_->getVizirClaimed(),
            .playerClaims = profile_->getTotalVizirCardsDaubbed()};
}

// Two gates come first: the room must accept touches and this card must still be in play. The
// rules then decide what the tap did, and the tile is redrawn from their answer even when it was
// no daub.
void PlayVizir::nodeClicked(int k, int tile) {
    if (!acceptsCardTouches()) {
        return;
    }
    PlayedCard& card = cards[static_cast<std::size_t>(k)];
    if (!card.rules.pannelclickAble()) {
        return;
    }
    const game::vizir::TileTouch touch = card.rules.touch(tile);
    card.view->showTile(tile, touch.state, dauber());
    if (touch.daub) {
        daubed(k, tile);
    }
}

void PlayVizir::daubed(int k, int tile) {
    room::playEffect(room::kDaubSound);
    // The six-hour bonus counts by itself, the power only when it is both active and applied. Both
    // together still pass a single true, so they do not multiply.
    const bool doubled = client_->getDoubleXpforSixHour() || (powers_->isDoubleXpActive() && doubleXpApplied);
    ++profile_->roundDaubCount;
    PlayedCard& card = cards[static_cast<std::size_t>(k)];
    animations_->playDaubAnimation(std::to_string(game::vizir::daubExperience(cityRules.xpPerDaub, doubled)),
                                   card.view->tile(tile));
    meterStep();
    if (!jockerCardActive) {
        return;
    }
    // The joker is judged against the bingos left now: it wins this card, is disarmed, or stays
    // armed for the next daub.
    switch (game::vizir::jokerDaub(true, roundClaims())) {
        case game::vizir::FreeWin::Win:
            useJokerOn(k);
            break;
        case game::vizir::FreeWin::DisarmJoker:
            disarmJoker();
            break;
        case game::vizir::FreeWin::None:
            break;
    }
}

void PlayVizir::vizirClicked(int k) {
    if (!canPlay || !FourCard::canClick || findChild(Tags::TAG_INVENTORY)) {
        engine::log::info("card {} cannot claim now", k + 1);
        return;
    }
    PlayedCard& card = cards[static_cast<std::size_t>(k)];
    if (!card.rules.pannelclickAble()) {
        return;
    }
    // Done before the claim is judged, so the card's power sprites go whatever the result.
    hidePowerSprites(k);
    const auto pattern = card.rules.claim();
    engine::log::info("card {} claims {}", k + 1,
                      pattern ? game::vizir::kWinningPatterns[*pattern].name : "nothing");
    // No pattern does not by itself mean a loss: the card is shown as lost only if the rules have
    // set it to Lost.
    if (pattern) {
        sendClaim(k);
    } else if (card.rules.status() == CardStatus::Lost) {
        youLosse(k);
    }
}

// The claim is only sent here; the win is shown when confirmIfUserWinCard finds the server's
// answer. The server's card ids start at 1, so card index 0 goes out as 1.
void PlayVizir::sendClaim(int k) {
    profile_->setTotalVizirCardsDaubbed(profile_->getTotalVizirCardsDaubbed() + 1);
    client_->callGameOverForUser(k + 1);
    schedule(room::kConfirmTimer, [this](float dt) { confirmIfUserWinCard(dt); });
}

void PlayVizir::confirmIfUserWinCard(float /*dt*/) {
    if (!client_->gameOverConfirmed) {
        return;
    }
    // Cleared before the answer is handled, so one confirmation is used once and the next can be
    // noticed.
    client_->gameOverConfirmed = false;
    // Back from the server's id to an index: id 2 is card 1. An id outside the dealt cards is
    // ignored.
    const int k = client_->wonCardId - 1;
    if (k >= 0 && k < static_cast<int>(cards.size())) {
        youWin(k);
    }
    // Another card's claim may still wait for its answer.
    const bool waiting = std::any_of(cards.begin(), cards.end(), [](const PlayedCard& c) {
        return c.rules.status() == CardStatus::Claimed;
    });
    // One timer serves all claims, so it stops only when no card is left in the Claimed state.
    if (!waiting) {
        unschedule(room::kConfirmTimer);
    }
}

void PlayVizir::youWin(int k) {
    PlayedCard& card = cards[static_cast<std::size_t>(k)];
    if (!card.rules.confirmWin()) {
        return;  // a card wins once, however often the server says so
    }
    engine::log::info("card {} won", k + 1);
    room::playEffect(room::kBingoSound);
    if (card.holdsItem) {
        cityData_->setCardCollected(true);
    }
    ++profile_->roundVizirCount;
    roundOverShown = false;
    winClaimPending = true;
    hidePowerSprites(k);
    card.view->showWon();
    const game::vizir::RoundClaims claims = roundClaims();
    // No bingo is left for the other cards, so those still in play have their claim retired in the
    // view; their rules are not changed here.
    if (claims.bingosLeft <= 0 && claims.playerClaims > 0) {
        for (PlayedCard& other : cards) {
            if (other.rules.pannelclickAble()) {
                other.view->retireClaim();
            }
        }
    }
}

// Shows the loss once per card, redraws its tiles from the rules, and ends the round if it was the
// last card to lose.
void PlayVizir::youLosse(int k) {
    PlayedCard& card = cards[static_cast<std::size_t>(k)];
    if (card.lossShown) {
        return;
    }
    card.lossShown = true;
    room::playEffect(room::kBadCallSound);
    hidePowerSprites(k);
    card.view->showLost();
    for (int t = 0; t < game::vizir::kTileCount; ++t) {
        card.view->showTile(t, card.rules.state(t), dauber());
    }
    // A won card keeps the round going: with three cards, two lost and one won, the count is 2,
    // not 3.
    if (looseCount() == static_cast<int>(cards.size())) {
        everyCardLost();
    }
}

// Counts by the rules' status, not by lossShown, so a card counts as lost before its loss is
// shown.
int PlayVizir::looseCount() const {
    return static_cast<int>(std::count_if(cards.begin(), cards.end(), [](const PlayedCard& c) {
        return c.rules.status() == CardStatus::Lost;
    }));
}

void PlayVizir::everyCardLost() {
    FourCard::gameOver = true;
    // No more balls are called once no card can use them.
    unschedule(room::kBallTimer);
    roundOverAnimation();
}
