// The room's status, asked for every second: the players and bingos in the status box, the round's
// winners on the podium and in the leaderboard panel, the ranking bonus for the player's own
// place, and starting over when the round went by without the player.

#include "engine/actions/Actions.h"
#include "engine/base/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Menu.h"
#include "game/client/VizirClient.h"
#include "game/common/PowerShop.h"
#include "game/common/Tags.h"
#include "game/common/TapRule.h"
#include "game/core/FrontScene.h"
#include "game/core/PlayerProfileManager.h"
#include "game/vizir/GameOver.h"
#include "game/vizir/PlayVizir.h"
#include "game/vizir/PlayVizirTags.h"
#include "game/vizir/rules/BallCalls.h"
#include "game/vizir/rules/RankingBonus.h"

#include <algorithm>

namespace {

constexpr int kPodiumPlaces = 3;
constexpr int kLayoutRows = 4;
/// A round that has gone this far without the player is left for the next one.
constexpr int kRoundGoneBy = 70;
constexpr float kTopBarY = 597;
constexpr float kTopBarRaisedY = 700;
constexpr float kHiddenPanelX = -375;
constexpr float kSlide = 0.2f;

// Children of a winner's row.
constexpr int kRowPicture = 0;
// Looked up under the picture and not under the row, so it can share its number with the name.
constexpr int kRowRank = 1;
constexpr int kRowName = 1;
constexpr int kRowFlag = 2;
constexpr int kRowChips = 3;
constexpr int kRowCoins = 4;

/// A picture of any size shown in the space of the node it replaces.
void showPicture(engine::Sprite& sprite, const engine::TexturePtr& texture, float side) {
    sprite.setTexture(texture);
    const engine::Size size = sprite.contentSize();
    // The longer side decides one scale for both directions, which keeps the proportions: 200 by
    // 100 with a side of 40 gets 0.2 and shows as 40 by 20. An empty size leaves the scale alone
    // instead of dividing by zero.
    const float longest = std::max(size.width, size.height);
    if (longest > 0) {
        sprite.setScale(side / longest);
    }
}

std::string rankText(std::size_t rank) {
    return std::to_string(rank) + "th";
}

}  // namespace

void PlayVizir::leaderBoard() {
    using namespace engine;
    Node& box = roomLayout->child(room::kStatusBox);
    for (int i = 0; i < kPodiumPlaces; ++i) {
        auto& picture = box.child(i).child<Sprite>(0);
        // Kept so that showWinners can change the faces each second without looking them up; the
        // nodes belong to the layout and must stay in it.
        podiumPictures[static_cast<std::size_t>(i)] = &picture;
        // The faces of the first three winners open the panel too.
        tap::attach(picture, {.onTap = [this](Node&) { leaderBoardClickedMethod(); }});
    }
    // The box keeps its touch, so that the room does not take it for one beside the panel.
    box.addTouchListener(
        {.began = [this, &box](const Touch& t) { return leaderBoardClicked(box, t); }, .swallow = true});
}

// Claims a touch inside the visible box even when leaderBoardClickedMethod declines to open the
// panel.
bool PlayVizir::leaderBoardClicked(engine::Node& box, const engine::Touch& touch) {
    if (box.isVisibleOnScreen() && box.worldBoundingBox().contains(touch.location)) {
        leaderBoardClickedMethod();
        return true;
    }
    return false;
}

// Finds the panel and its list, then lengthens the list to one row per player. It may be called
// repeatedly, as UpdateLeaderBoardUI does.
void PlayVizir::leadeboardTopTen() {
    leaderboardPanel = &roomLayout->child(room::kLeaderboard);
    winnersList = &leaderboardPanel->child<engine::ListView>(room::kWinnersList);
    const int players = client_->getCurrentPlayersPlaying();
    if (players <= kLayoutRows) {
        return;
    }
    // The layout brings four rows. With six players there are two passes and the list grows from 4
    // to 6; on a later call the size check in each pass finds it long enough and adds nothing.
    for (int i = 0; i < players - kLayoutRows; ++i) {
        if (static_cast<int>(winnersList->items().size()) < client_->getCurrentPlayersPlaying()) {
            addLastElement();
        }
    }
}

void PlayVizir::addLastElement() {
    engine::Node* templateRow = winnersList->item(0);
    if (!templateRow) {
        return;
    }
    engine::NodePtr row = templateRow->clone();
    // Ranks count from 1, so with four rows present the new one is 5 and reads "5th".
    const std::size_t rank = winnersList->items().size() + 1;
    row->setTag(static_cast<int>(rank));
    row->child(kRowPicture).child<engine::Label>(kRowRank).setString(rankText(rank));
    // The clone carries the texts of the first row, which may already show a winner, so they are
    // emptied.
    for (int text : {kRowName, kRowChips, kRowCoins}) {
        row->child<engine::Label>(text).setString("");
    }
    winnersList->pushBackItem(row);
}

// Keeps adding rows while players arrive. A matching count stops the timer only after the 45
// seconds of joining, because before that more players can still raise it.
void PlayVizir::UpdateLeaderBoardUI(float /*dt*/) {
    if (static_cast<int>(winnersList->items().size()) == client_->getCurrentPlayersPlaying() &&
        client_->getGameElapsedInSeconds() > game::vizir::kJoinSeconds) {
        unschedule(room::kWinnersTimer);
        return;
    }
    leadeboardTopTen();
}

// One tick of the room's status. Title, winners and bonus are drawn before this tick's request, so
// they rest on what the client already holds. Either restart ends the tick early, ahead of the
// request.
void PlayVizir::UpdateLeaderBoardPannel(float /*dt*/) {
    showRoomTitle();
    showWinners();
    updateRankingBonus();

    const bool running = client_->getIsGameInstanceRunning();
    const int elapsed = client_->getGameElapsedInSeconds();
    // The limit of 70 s is where joinPhase turns to Closed: 45 + 5 * 5. At least one request must
    // have gone out since the last restart, or the room would judge by old values; clearing
    // statusPolled makes the next restart wait for that again.
    if (!running && elapsed > kRoundGoneBy && statusPolled && !waitingForRound &&
        profile_->getVizirPanelCompositionData().balls.empty()) {
        statusPolled = false;
        restartRoom();
        return;
    }
    // Applies only to cards whose charge has not been posted. Clearing the server flag and the
    // card count keeps the next tick from restarting the room again.
    if (noofpannel >= 1 && !charges.serverChargePosted() && client_->getCurrentPlayersPlaying() == 0 &&
        elapsed == 0 && !running && client_->getGameStartedOnServer()) {
        // The server started the room afresh: what was bought for it is void.
        client_->setGameStartedOnServer(false);
        noofpannel = 0;
        restartRoom();
        return;
    }
    statusPolled = true;
    client_->requestGameLobbySyncData();
    // A denied login leaves the room for the front scene, so the status box is not updated any
    // more.
    if (client_->getLogginDenied()) {
        engine::Engine::stage().replaceScene(FrontScene::createScene());
        return;
    }
    showStatusBox();
}

void PlayVizir::showWinners() {
    const auto& winners = client_->winnerList;
    // The podium faces are updated even while the panel is closed. A picture not yet loaded is
    // skipped, leaving the old one until a later tick finds it.
    for (std::size_t i = 0; i < winners.size() && i < kPodiumPlaces; ++i) {
        if (winners[i].pictureLoaded && winners[i].picture) {
            showPicture(*podiumPictures[i], winners[i].picture, 40);
        }
    }
    if (!leaderboardPanel->isVisible()) {
        return;
    }
    const int players = client_->getCurrentPlayersPlaying();
    // Winners and rows can differ in number, so the shorter of the two sets the end.
    for (std::size_t i = 0; i < winners.size() && i < winnersList->items().size(); ++i) {
        const auto& winner = winners[i];
        engine::Node& row = *winnersList->item(i);
        // A winner without a name is shown by id, so "42" becomes "Guest_42".
        row.child<engine::Label>(kRowName).setString(winner.name.empty() ? "Guest_" + winner.id
                                                                         : winner.name);
        if (winner.pictureLoaded && winner.picture) {
            showPicture(row.child(kRowPicture).child<engine::Sprite>(0), winner.picture, 80);
        }
        if (winner.flagLoaded && winner.flagTexture) {
            showPicture(row.child<engine::Sprite>(kRowFlag), winner.flagTexture, 40);
        }
        // Places count from 1 while the index starts at 0. The multiplier scales the city's
        // prices: 3 with a card cost of 10 shows 30 chips.
        const int m = game::vizir::rankingMultiplier(players, static_cast<int>(i) + 1);
        row.child<engine::Label>(kRowChips).setString(std::to_string(m * cityRules.costPerCard));
        row.child<engine::Label>(kRowCoins).setString(std::to_string(m * cityRules.coinsPerCoinSquareDaub));
    }
}

void PlayVizir::updateRankingBonus() {
    // The player earns the bonus of the best place one of the player's own cards took.
    std::vector<std::string> ids;
    // The ids keep the order of the winner list, since the place is worked out from it; the
    // player's number is turned into text to compare with them.
    for (const auto& winner : client_->winnerList) {
        ids.push_back(winner.id);
    }
    const auto place = game::vizir::ownBestPlace(ids, std::to_string(profile_->getPlayerUserID()));
    const game::vizir::RankingBonus bonus = game::vizir::rankingBonus(
        client_->getCurrentPlayersPlaying(), place, cityRules.costPerCard, cityRules.coinsPerCoinSquareDaub);
    GameOver::extraCoinsFromLeaderBoardWin = bonus.chips;
    GameOver::extraChipsFromLeaderBoardWin = bonus.coins;
}

void PlayVizir::showStatusBox() {
    using namespace engine;
    Node& box = roomLayout->child(room::kStatusBox);
    auto& number = box.child<Label>(room::kStatusNumber);
    auto& caption = box.child<Label>(room::kStatusCaption);
    // During the countdown each call swaps the box between the players and the bingos on offer, so
    // both take turns tick by tick.
    if (countdown >= 1 && countdown <= game::vizir::kJoinSeconds) {
        if (statusShowsBingos) {
            number.setString(std::to_string(client_->getTotalAvailableBingos()));
            caption.setString("Vizir");
        } else {
            number.setString(std::to_string(client_->getCurrentPlayersPlaying()));
            caption.setString("Players");
        }
        statusShowsBingos = !statusShowsBingos;
        return;
    }
    // Must run once per round: the offsets and the larger font are added to the current values,
    // and a second pass would shift and enlarge them again.
    if (waitingForRound) {
        // The round has begun: from now on the box counts the bingos left, in larger figures.
        waitingForRound = false;
        number.setPosition(number.position() + Vec2{10, 35});
        number.setFontSize(number.fontSize() + 20);
        caption.setPosition(caption.position() + Vec2{20, 10});
    }
    const int left = client_->getTotalAvailableBingos() - client_->getVizirClaimed();
    // The figure pops only for the last five and only on a change: 12 bingos with 7 claimed leave
    // 5, which pops if 6 was shown before. A negative shown value means no count yet, so the first
    // one appears quietly. The steps of zero length restore size and opacity at once.
    if (left <= 5 && left != shownBingosLeft && shownBingosLeft >= 0) {
        number.runAction(sequence({spawn({scaleTo(0.3f, 1.5f), fadeOut(0.3f)}), scaleTo(0, 1), fadeIn(0)}));
    }
    shownBingosLeft = left;
    number.setString(std::to_string(left));
    caption.setString("Remaining\n    Bingos");
    // No bingos left is not enough: the game must also have stopped running and the player must
    // not be leaving it.
    if (left < 1 && !client_->getUserExitsCurrentGameInstance() && !client_->getIsGameInstanceRunning()) {
        roundOverAnimation();
    }
}

// Opens the panel unless a popup, the ways to win, the top buttons or the panel itself is already
// open; that last check also prevents a second cover.
void PlayVizir::leaderBoardClickedMethod() {
    using namespace engine;
    if (room::onRunningScene(Tags::TAG_SECOND_CHANCE_POPUP) ||
        room::onRunningScene(Tags::TAG_ITEM_EARNED_POPUP) || !wayToWinPanel || wayToWinPanel->isVisible() ||
        topButtonsPanel->isOpen() || leaderboardPanel->isVisible()) {
        return;
    }
    leaderboardPanel->setPositionX(0);
    leaderboardPanel->setVisible(true);
    if (Node* bar = roomLayout->findChild(room::kTopBar); bar && bar->isVisible()) {
        bar->runAction(moveTo(kSlide, {bar->position().x, kTopBarRaisedY}));
    }
    // An invisible button, enlarged to cover the room, closes the panel when the player taps
    // beside it.
    auto cover =
        MenuItemSprite::createWithPictures("scroll_scene/blacktrans.png", "scroll_scene/blacktrans.png", {},
                                           [this](MenuItem&) { transButtonClicked(); });
    cover->setCascadeOpacity(true);
    cover->setOpacity(0);
    cover->setTag(1);
    cover->setScale(2.5f);
    cover->setPosition(568, 320);
    leaderboardCloseMenu = Menu::create({cover});
    leaderboardCloseMenu->setPosition(0, 0);
    roomLayout->addChild(leaderboardCloseMenu, 2, room::kLeaderboardCloseMenu);
    // The cover lies at 2, so the menu button goes to 3 to stay above it; both ways of closing put
    // it back to 2.
    roomLayout->child(room::kMenuButton).setZOrder(3);
}

void PlayVizir::transButtonClicked() {
    using namespace engine;
    roomLayout->child(room::kMenuButton).setZOrder(2);
    Node* panel = leaderboardPanel;
    // The panel stays visible until its slide ends, so a tap during those 0.2 s cannot open it
    // again.
    panel->runAction(sequence({moveTo(kSlide, {kHiddenPanelX, 0}), callFunc([panel] {
                                   panel->setVisible(false);
                                   panel->setPositionX(kHiddenPanelX);
                               })}));
    if (Node* bar = roomLayout->findChild(room::kTopBar); bar && bar->isVisible()) {
        bar->runAction(moveTo(kSlide, {bar->position().x, kTopBarY}));
    }
    if (leaderboardCloseMenu) {
        // The layout and the member both hold the menu, so it is taken out of one and released
        // from the other.
        leaderboardCloseMenu->removeFromParent();
        leaderboardCloseMenu.reset();
    }
}

// Closes without the panel's slide and also copes with a panel that is not open: the bar moves
// only if it stands at its raised height, and the menu is removed only if there is one.
void PlayVizir::closeLeaderboardAtOnce() {
    using namespace engine;
    if (Node* bar = roomLayout->findChild(room::kTopBar); bar && bar->position().y >= kTopBarRaisedY) {
        bar->runAction(moveTo(kSlide, {bar->position().x, kTopBarY}));
    }
    leaderboardPanel->setVisible(false);
    roomLayout->child(room::kMenuButton).setZOrder(2);
    if (leaderboardCloseMenu) {
        leaderboardCloseMenu->removeFromParent();
        leaderboardCloseMenu.reset();
    }
}
