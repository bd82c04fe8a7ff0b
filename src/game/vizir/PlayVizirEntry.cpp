// The first half of a round: waiting for the server to give the room, the joining countdown on the
// server's clock, buying cards, and the moment the round starts for the player.

#include "engine/actions/Actions.h"
#include "engine/base/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/platform/MessageBox.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "game/client/VizirClient.h"
#include "game/common/ConnectingCircle.h"
#include "game/core/CityDataManager.h"
#include "game/core/FrontScene.h"
#include "game/core/PlayerProfileManager.h"
#include "game/vizir/FourCard.h"
#include "game/vizir/PlayVizir.h"
#include "game/vizir/PlayVizirTags.h"
#include "game/vizir/rules/BallCalls.h"
#include "game/vizir/rules/CardDeal.h"

namespace {

/// The countdown takes the player into a round from its start until the last joinable ball.
constexpr int kLastJoinCountdown = -(game::vizir::kJoinableBalls * game::vizir::kSecondsPerBall);
/// Countdown ticks without card data before the deal is asked for again, and before giving up.
constexpr int kAskAgainTick = 4;
constexpr int kGiveUpTick = 16;
// Seconds measured against playStatusElapsed, the time summed up by scheduleCheckForPlayStatus.
constexpr float kAskForRoomAgainAfter = 7;
constexpr float kAskForRoomOnceMoreAfter = 15;

// Reads the state from the circle's own spin timer, so no separate flag has to be kept in step
// with it.
bool spinning(const ConnectingCircle& circle) {
    return circle.isScheduled("spin");
}

}  // namespace

// Waits for the server to give a room. When it has, this timer removes itself and hands over to
// the countdown, the status panel and the winners' panel, each on its own timer.
void PlayVizir::scheduleCheckForPlayStatus(float dt) {
    playStatusElapsed += dt;
    if (client_->getAquiredNewRoomInstance()) {
        unschedule(room::kPlayStatusTimer);
        connectingCircle->stop();
        connectingCircle->setVisible(false);
        schedule(
            room::kCountdownTimer, [this](float t) { newGameTimer(t); }, room::kTick);
        schedule(
            room::kStatusTimer, [this](float t) { UpdateLeaderBoardPannel(t); }, room::kTick);
        schedule(
            room::kWinnersTimer, [this](float t) { UpdateLeaderBoardUI(t); }, room::kTick);
    }
    if (!spinning(*connectingCircle)) {
        statusLabel->setString("Choose your cards to start the Game");
        // Not over the room's opening, which names the city where the text stands.
        statusLabel->setVisible(roomIntroDone);
    }
    if (playStatusElapsed > kAskForRoomAgainAfter) {
        client_->callUserPlayClicked();
    }
    if (playStatusElapsed > kAskForRoomOnceMoreAfter) {
        client_->callUserPlayClicked();
    }
}

// One tick of the joining phase: works out the countdown, refreshes the text, then waits for
// bought cards, for their data and for the start, in that order. Each missing condition returns
// early and is tried again on the next tick.
void PlayVizir::newGameTimer(float /*dt*/) {
    offerPlaceBidStep();
    // Positive before the round starts, 0 at its start and negative after it: five seconds into
    // the round it is -5. showJoinText prints this value, so it has to be set first.
    countdown = game::vizir::kJoinSeconds - client_->getGameElapsedInSeconds();
    showJoinText();
    // Nothing to start without bought cards, or after the last joinable ball. A countdown above
    // kJoinSeconds means the elapsed time is negative, so the clock cannot be used yet.
    if (noofpannel == 0 || countdown < kLastJoinCountdown || countdown > game::vizir::kJoinSeconds) {
        return;
    }
    if (!hasCardData()) {
        ++noDataTicks;
        // A tick that finds the circle still only starts it and returns; asking again and giving
        // up are left to later ticks. That tick is already counted in noDataTicks.
        if (!spinning(*connectingCircle)) {
            connectingCircle->setVisible(true);
            connectingCircle->spin(1.0f);
            return;
        }
        // Tested for equality, so the request is not repeated on each later tick while the data is
        // still on its way.
        if (noDataTicks == kAskAgainTick) {
            client_->startGame(0, 0);
        }
        if (noDataTicks >= kGiveUpTick) {
            giveUpWithoutCards();
        }
        return;
    }
    connectingCircle->stop();
    connectingCircle->setVisible(false);
    // The cards have arrived early; they wait for the start. A player who joins late has a
    // countdown of 0 or less and goes straight on.
    if (countdown > 0) {
        return;
    }
    startRoundForPlayer();
}

// Picks the text by phase: game not yet running, countdown to the start, balls left to join, or
// bingos left until the next round. The order of the tests matters, since each one assumes that
// those before it failed.
void PlayVizir::showJoinText() {
    const int e = client_->getGameElapsedInSeconds();
    // Drops what the previous round left behind; a leftover confirmation would otherwise be read
    // by confirmIfUserWinCard as an answer to a claim of the new round.
    auto clearLastRound = [this] {
        client_->gameOverConfirmed = false;
        client_->winnerList.clear();
    };
    statusLabel->setVisible(roomIntroDone);
    if (client_->getAquiredNewRoomInstance() && !client_->getIsGameInstanceRunning()) {
        statusLabel->setString("Choose your cards to start the Game");
    } else if (e < game::vizir::kJoinSeconds) {
        statusLabel->setString("Choose your cards the Game will start in : \n" + std::to_string(countdown) +
                               " seconds");
        clearLastRound();
    } else if (game::vizir::joinPhase(e) == game::vizir::JoinPhase::Running) {
        statusLabel->setString("Choose Cards now to join current game before : \n" +
                               std::to_string(game::vizir::ballsLeftToJoin(e)) + " balls passes");
        clearLastRound();
    } else {
        const int left = client_->getTotalAvailableBingos() - client_->getVizirClaimed();
        // Hidden once no bingo is left, so the text never announces a new round after 0 bingos.
        statusLabel->setVisible(roomIntroDone && left != 0);
        statusLabel->setString("New Round will start After : \n" + std::to_string(left) + " BINGOS");
    }
}

// Looks at the B column alone as the sign that a deal has arrived. Whether all five columns can be
// read is decided by dealCards in startRoundForPlayer.
bool PlayVizir::hasCardData() const {
    return !profile_->getVizirPanelCompositionData().B.empty();
}

void PlayVizir::buttonClicked(int count) {
    using namespace engine;
    if (panelBackdrop->isVisible() || charges.cards() > 0) {
        return;  // a panel covers the buttons, or this round's cards are bought already
    }
    // Set before the payment is checked; verifyVizirCoinsAvailability puts it back to 0 when the
    // credits do not suffice, so newGameTimer does not wait for cards that were never bought.
    noofpannel = count;
    profile_->setSelectedCardCount(count);
    if (!verifyVizirCoinsAvailability(count)) {
        return;
    }
    // The four buy buttons have consecutive tags, so a count of 1 is kBuyOne and 4 is kBuyOne + 3.
    auto& button = cardCountPanel->child<Button>(room::kBuyOne + count - 1);
    // All four are disabled, not just the pressed one, so no second purchase can be started from
    // them.
    for (int n = 0; n < 4; ++n) {
        cardCountPanel->child<Button>(room::kBuyOne + n).setEnabled(false);
    }
    // A mark from an earlier purchase goes first, so only one carries this tag.
    cardCountPanel->removeChildByTag(room::kDoneMark);
    Button* pressed = &button;
    // The button comes back at the size the layout gives it.
    const float size = button.scale();
    button.runAction(
        sequence({spawn({scaleTo(0.3f, 0.1f), rotateBy(0.3f, 360)}), callFunc([this, pressed, size] {
                      pressed->setScale(size);
                      pressed->setRotation(0);
                      auto done = Sprite::create("misc/done.png");
                      done->setPosition(pressed->position());
                      done->setScale(0.1f);
                      cardCountPanel->addChild(done, 10, room::kDoneMark);
                      done->runAction(scaleTo(0.2f, 1));
                  })}));
    // The deal is asked for only with at least one second of joining time left: if the last
    // countdown were -50, then -49 would still ask and -50 would not.
    if (countdown >= kLastJoinCountdown + 1) {
        client_->startGame(0, 0);
    }
}

// Takes the price from the player's credits on the device; the server is charged later, in
// startRoundForPlayer. If the credits do not suffice they stay untouched, and the purchase state
// is reset so the player can choose again.
bool PlayVizir::verifyVizirCoinsAvailability(int count) {
    resetWinnerList();
    auto left = charges.buy(count, cardPrice, profile_->getVizirCredits());
    if (!left) {
        engine::MessageBox::show("YOU DON'T HAVE ENOUGH BINGOS", "Can't Play Here");
        noofpannel = 0;
        waitingForRound = false;
        buyArmed = true;
        return false;
    }
    profile_->setVizirCredits(*left);
    // Remembers what the server has still to be told about; startRoundForPlayer sets it back to 0
    // after the charge.
    cardCostToBeDeductedFromServer = charges.taken();
    refreshTopBar();
    return true;
}

// Turns the dealt numbers into a running round, once per round. The deal is read before anything
// else changes, so an unreadable one can still go to giveUpWithoutCards with the round unstarted
// and the purchase not yet charged.
void PlayVizir::startRoundForPlayer() {
    using namespace engine;
    if (roundStarted) {
        return;
    }
    const auto record = profile_->getVizirPanelCompositionData();
    const auto dealt = game::vizir::dealCards({record.B, record.I, record.N, record.G, record.O}, noofpannel);
    if (!dealt) {
        engine::log::warn("the dealt cards cannot be read");
        giveUpWithoutCards();
        return;
    }
    roundStarted = true;
    KeyValueStore::shared().setBool("key_slot_show", true);
    client_->setUserExitsCurrentGameInstance(false);
    // The cards are charged once, now that they are dealt, however late the player joined.
    if (auto delta = charges.dealt()) {
        // Only the change in chips is sent, and only when dealt() returns one.
        VizirClient::PLAYER_SERVER_PROFILE_DATA charge;
        charge.chips = *delta;
        client_->updatePlayerProfileDataToServer(charge, VizirClient::GAMEPLAY_DATA);
    }
    cardCostToBeDeductedFromServer = 0;
    unschedule(room::kCountdownTimer);

    // Cards, ball order, rack and number board must all exist before the ball timer is scheduled,
    // because callNextBall uses every one of them.
    createVizirPannel(*dealt);
    prepareParachutes();
    createBalls();
    goneBalls();
    roomLayout->removeChildByTag(room::kTopBar);
    schedule(
        room::kBallTimer, [this](float dt) { moveAction(dt); }, room::kBallSeconds);
    cardCountPanel->setVisible(false);
    roomLayout->child(room::kPowerCorner).setVisible(true);
    progressPower->setVisible(true);
    // Touches are let through only now that the cards have been built.
    cardTouchEnabled = true;
    showRoundItem();
}

// Reached when the card data does not come in time or cannot be read. The countdown stops first,
// so it cannot start the round or give up a second time.
void PlayVizir::giveUpWithoutCards() {
    unschedule(room::kCountdownTimer);
    engine::MessageBox::show("Please try again, or check your connectivity", "Couldn't connect to Vizir");
    connectingCircle->stop();
    connectingCircle->setVisible(false);
    // Uncharged chips go back before the room's scene is replaced.
    giveBackUnchargedChips();
    engine::Engine::stage().replaceScene(FrontScene::createScene());
}

void PlayVizir::resetWinnerList() {
    if (!winnersList) {
        return;
    }
    // The smaller of the two sizes, so item(i) stays within the rows the list really has; rows
    // beyond the winners are left as they are.
    const std::size_t rows = std::min(client_->winnerList.size(), winnersList->items().size());
    for (std::size_t i = 0; i < rows; ++i) {
        engine::Node& row = *winnersList->item(i);
        row.child<engine::Label>(1).setString("");
        row.child<engine::Label>(3).setString("0");
        row.child<engine::Label>(4).setString("0");
    }
}
