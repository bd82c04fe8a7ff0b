// The balls of a round: their order, the rack of called balls across the top, the board of called
// numbers, and a call every five seconds, catching up with the server's clock when behind.

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureStore.h"
#include "game/client/VizirClient.h"
#include "game/core/PlayerProfileManager.h"
#include "game/vizir/PlayVizir.h"
#include "game/vizir/PlayVizirTags.h"
#include "game/vizir/RoomSounds.h"
#include "game/vizir/rules/BallCalls.h"

#include <algorithm>

namespace {

// The rack's height, the distance a ball travels per call, its scale, and the seconds one slide
// takes. Start positions in createBalls and the slide in callNextBall share kRackStep, so the
// balls stop at the same places on each call.
constexpr float kRackY = 594;
constexpr float kRackStep = 200;
constexpr float kRackScale = 0.59f;
constexpr float kRackSlide = 0.5f;
/// The balls the rack shows; the one pushed past them would stand half behind the power meter,
/// cut by the screen's edge, so it fades as it goes.
constexpr int kRackShown = 5;
constexpr const char* kCalledNumberPicture = "vizir/tileBG-hd.png";

/// A ball's picture in the rack; a blank call has none.
std::string ballFrame(int ball) {
    return game::vizir::isBall(ball) ? game::vizir::ballName(ball) + "-hd.png" : std::string();
}

// A blank call has no frame to set, so the sprite's picture is left as it was; the name is set
// either way.
void showBall(engine::Sprite& sprite, int ball) {
    const std::string frame = ballFrame(ball);
    if (!frame.empty()) {
        sprite.setFrameName(frame);
    }
    sprite.setName(game::vizir::ballName(ball));
}

}  // namespace

// Builds ballOrder and ballRack side by side: the sprite at index i shows the ball at index i of
// the order. callNextBall and reloadServerOrder index both lists with the same number, so neither
// may be reordered alone.
void PlayVizir::createBalls() {
    using namespace game::vizir;
    ballOrder = callOrder(profile_->getVizirPanelCompositionData().balls, engine::Random::shared());
    // One below the menu button, so the balls pass under it.
    const int z = roomLayout->child(room::kMenuButton).zOrder() - 1;
    ballRack.clear();
    for (int i = 0; i < kBallCount; ++i) {
        auto ball = engine::Sprite::create();
        showBall(*ball, ballOrder[static_cast<std::size_t>(i)]);
        ball->setScale(kRackScale);
        // Balls queue leftwards from the screen's edge: ball 0 at -56, ball 1 at -256. With one
        // step of 200 per call, ball i reaches 144 on its own call.
        ball->setPosition(-56 - kRackStep * static_cast<float>(i), kRackY);
        roomLayout->addChild(ball, z);
        ballRack.push_back(ball);
    }
}

void PlayVizir::goneBalls() {
    // The numbers called so far, column by column; kept off screen as the round's record.
    auto board = engine::Node::create();
    board->setPosition(1136, 0);
    board->setContentSize({368, 550});
    board->setOpacity(1);
    addChild(board);
    auto back = engine::Sprite::create("vizir/349.png");
    back->setPosition(183, 253);
    back->setScale(0.5f, 0.6f);
    board->addChild(back);
    auto header = engine::Sprite::create("vizir/Bingopad-hd.png");
    header->setPosition(184, 550);
    header->setScaleX(0.7f);
    board->addChild(header);
    constexpr float columnX[] = {52, 119, 186, 249, 314};
    calledNumbersBoard.clear();
    // Loaded with the board, ahead of the first call that puts this picture on a number.
    calledNumberPicture = engine::TextureStore::shared().load(kCalledNumberPicture);
    for (int ball = 1; ball <= game::vizir::kBallCount; ++ball) {
        const int column = game::vizir::ballColumn(ball);
        // Ball 1 gives row 0 at height 515, ball 2 row 1 at 479; the remainder starts again at 0
        // for the next column.
        const int row = (ball - 1) % game::vizir::kBallsPerColumn;
        auto button = engine::Button::create("vizir/Tile-hd.png");
        button->setScale(0.6f);
        button->setPosition(columnX[column], 515.0f - 36.0f * static_cast<float>(row));
        button->setTitleFontSize(35);
        button->setTitleColor({0, 0, 0, 255});
        button->setTitleText(std::to_string(ball));
        button->setName(game::vizir::ballName(ball));
        board->addChild(button);
        // Pushed in number order, so ball n is at index n - 1, which callNextBall relies on.
        calledNumbersBoard.push_back(button);
    }
}

// Runs on the ball timer. One ball is called in any case; if that leaves ballIndex at 4 while the
// server's clock is at 7, the loop calls 5, 6 and 7 in the same tick.
void PlayVizir::moveAction(float /*dt*/) {
    callNextBall();
    // A room that started late or lost time calls what the server has called already, at once.
    const int due = game::vizir::ballIndexDue(client_->getGameElapsedInSeconds());
    // Each pass raises ballIndex by one, so the loop ends at the due ball, at the end of the
    // balls, or when the server's game stops.
    while (!firstCall && ballIndex < due && ballIndex < game::vizir::kBallCount &&
           client_->getIsGameInstanceRunning()) {
        callNextBall();
    }
}

void PlayVizir::callNextBall() {
    using namespace game::vizir;
    // The first call takes the ball at the starting index; raising the index here would skip it.
    if (firstCall) {
        firstCall = false;
    } else {
        ++ballIndex;
    }
    if (asksForOrderAgain(ballIndex)) {
        client_->requestRemainingBalls();
    }
    // Tried on every call, because the requested order may arrive some calls later. It must come
    // before ballOrder is read, so that this ball is already the corrected one.
    reloadServerOrder();
    // Keeps the index inside ballOrder once the last ball has been called.
    if (ballIndex >= kBallCount) {
        endOfBalls();
        return;
    }
    const int ball = ballOrder[static_cast<std::size_t>(ballIndex)];
    if (isBall(ball)) {
        room::playVoice("NumberVoice/" + ballName(ball) + ".mp3");
    }
    // The rack moves for a blank call too, otherwise the sprites would fall out of step with
    // ballIndex.
    for (std::size_t i = 0; i < ballRack.size(); ++i) {
        ballRack[i]->runAction(engine::moveBy(kRackSlide, {kRackStep, 0}));
        // At ballIndex 5 ball 0 fades, leaving balls 1 to 5 on show.
        if (static_cast<int>(i) + kRackShown == ballIndex) {
            ballRack[i]->runAction(engine::fadeOut(kRackSlide));
        }
    }
    if (!isBall(ball)) {
        return;
    }
    calledNumbersBoard[static_cast<std::size_t>(ball - 1)]->loadTextureNormal(kCalledNumberPicture);
    for (PlayedCard& card : cards) {
        if (auto tile = card.rules.call(ball)) {
            card.freeTilePositions.setOccupiedTile(*tile);
            card.view->blink(*tile);
        }
    }
    const bool anyInPlay = std::any_of(cards.begin(), cards.end(),
                                       [](const PlayedCard& c) { return c.rules.pannelclickAble(); });
    // With no cards at all anyInPlay is false as well, so the empty check keeps that case from
    // ending the round.
    if (!cards.empty() && !anyInPlay) {
        hideAllPowerSprites();
        roundOverAnimation();
    }
}

// Takes over the server's order once the record is marked as resynced and the current index still
// allows it. Repeating it is harmless, as entries that already agree are skipped.
void PlayVizir::reloadServerOrder() {
    using namespace game::vizir;
    const auto record = profile_->getVizirPanelCompositionData();
    if (!record.ballsResynced || !takesOrderAgain(ballIndex)) {
        return;
    }
    const std::vector<int> fresh = callOrder(record.balls, engine::Random::shared());
    // Only as many entries as the record holds are replaced; beyond them the present order stays.
    // The cap at kBallCount keeps the index inside the rack.
    const std::size_t taken = std::min<std::size_t>(record.balls.size(), kBallCount);
    for (std::size_t i = 0; i < taken; ++i) {
        if (ballOrder[i] != fresh[i]) {
            ballOrder[i] = fresh[i];
            showBall(*ballRack[i], fresh[i]);
        }
    }
}

void PlayVizir::endOfBalls() {
    // Stopped before the check below, so the timer ends even when the round is already closing.
    unschedule(room::kBallTimer);
    if (roundOverStarted) {
        return;
    }
    room::playEffect(room::kBadCallSound);
    for (PlayedCard& card : cards) {
        card.rules.endOfBalls();
        // lossShown is shared with youLosse, so a card whose loss was shown earlier is not shown
        // losing again.
        if (card.rules.status() == game::vizir::CardStatus::Lost && !card.lossShown) {
            card.lossShown = true;
            card.view->showLost();
        }
    }
    hideAllPowerSprites();
    roundOverAnimation();
}
