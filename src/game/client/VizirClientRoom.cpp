// The requests of a bingo room: getting a room, starting a game, the balls, the room's status,
// a claim and leaving.

#include "engine/base/Engine.h"
#include "engine/base/Log.h"
#include "engine/platform/MessageBox.h"
#include "engine/scene/Stage.h"
#include "game/client/FormBody.h"
#include "game/client/JsonReader.h"
#include "game/client/VizirClient.h"
#include "game/core/CityDataManager.h"
#include "game/core/FrontScene.h"
#include "game/core/PlayerProfileManager.h"
#include "game/core/VizirNativeUtils.h"
#include "game/social/FacebookManager.h"

#include <charconv>

namespace {

/// A round has a handful of winners; a list longer than this is not a round's.
constexpr std::size_t kMostWinnersShown = 100;

/// A ball's entry: its column letter by the number at the start of the text, then the text.
std::string ballEntry(std::string_view text) {
    // n stays 0 when from_chars finds no number, so a text without one falls in the B column. A
    // number too large for an int also leaves n at 0, which is why overflow is tested for by
    // itself.
    int n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (n > 75 || (ec == std::errc::result_out_of_range && !text.starts_with('-'))) {
        // Callers add this empty entry too, so a ball such as "76" still takes its place in the
        // list.
        return {};
    }
    // Each letter covers fifteen numbers, the upper bound included: 15 gives B15, 16 gives I16 and
    // 62 gives O62.
    const char letter = n <= 15 ? 'B' : n <= 30 ? 'I' : n <= 45 ? 'N' : n <= 60 ? 'G' : 'O';
    return letter + std::string(text);
}

}  // namespace

// The common start of the room requests, returned by value so that a caller can add its own
// fields. The map comes from the city data and the city from the profile.
FormBody VizirClient::placeForm() const {
    FormBody body;
    body.number("mapid", cityData->getSelectedMapTag()).number("cityid", profile->getCurrentCityTag());
    return body;
}

void VizirClient::callUserPlayClicked() {
    FormBody body = placeForm();
    body.number("userid", profile->getPlayerUserID());
    engine::log::debug("PLay Clicked Data :: {}", body.str());
    submit(
        Outgoing{.tag = "USER_PLAY_CLICKED", .url = serverUrl("/Api/Room/PostGetRoom/"), .body = body.str()});
}

// Both arguments are ignored: room, player and number of cards come from what the client and the
// profile hold at the moment of the call, so these must be set beforehand.
void VizirClient::startGame(int, int) {
    FormBody body = placeForm();
    body.number("roomid", getCurrentRoomID())
        .number("userid", profile->getPlayerUserID())
        .number("cards", profile->getSelectedCardCount());
    submit(Outgoing{
        .tag = "START_GAME_FIRST_API", .url = serverUrl("/Api/Instance/PostGameStart/"), .body = body.str()});
}

void VizirClient::requestRemainingBalls() {
    FormBody body = placeForm();
    body.number("roomid", getCurrentRoomID()).number("Instanceid", getCurrentGameInstanceID());
    submit(Outgoing{
        .tag = "REMAINING_BALLS", .url = serverUrl("/Api/Instance/PostPendingBalls/"), .body = body.str()});
}

void VizirClient::requestGameLobbySyncData() {
    if (!VizirNativeUtils::getInstance()->isInternetAvailable()) {
        engine::MessageBox::show("Please check your Network Connection", "No Network Available");
        engine::Engine::stage().replaceScene(FrontScene::createScene());
    }
    FormBody body = placeForm();
    body.number("roomid", getCurrentRoomID()).number("userid", profile->getPlayerUserID());
    engine::log::debug("GAME_LOBBY_SPECTATE__DATASYNC Sync Lobby :: {}", body.str());
    submit(Outgoing{
        .tag = "GAME_LOBBY_DATA_SYNC", .url = serverUrl("/Api/Room/PostStatus/"), .body = body.str()});
}

void VizirClient::callGameOverForUser(int cardId) {
    FormBody body = placeForm();
    body.number("roomid", getCurrentRoomID())
        .number("instanceid", getCurrentGameInstanceID())
        .number("userid", profile->getPlayerUserID())
        .number("cardid", cardId);
    submit(Outgoing{
        .tag = "GAME_OVER_API_CARD_VIZIR", .url = serverUrl("/Api/Win/PostWin/"), .body = body.str()});
}

void VizirClient::requestLobbyPlayerCount() {
    const FormBody body = placeForm();
    submit(Outgoing{.tag = "LOBBY_SPECTATE_PLAYER_COUNT",
                    .url = serverUrl("/Api/City/PostGetCity/"),
                    .body = body.str()});
}

void VizirClient::callUserExitGameInstance() {
    FormBody body = placeForm();
    body.number("roomid", getCurrentRoomID())
        .number("instanceid", getCurrentGameInstanceID())
        .number("userid", profile->getPlayerUserID());
    submit(Outgoing{.tag = "USER_EXITS_GAME_INSTANCE",
                    .url = serverUrl("/Api/Exit/PostInstanceExist/"),
                    .body = body.str()});
}

// Unlike leaving a game, this names neither room nor instance, only the place and the player.
void VizirClient::callUserExitsRoomInstance() {
    FormBody body = placeForm();
    body.number("userid", profile->getPlayerUserID());
    submit(Outgoing{
        .tag = "USER_EXITS_ROOM_INSTANCE", .url = serverUrl("/Api/Exit/PostRoomExist/"), .body = body.str()});
}

// Builds a whole new composition and stores it in one step, so nothing from an earlier game
// remains in it. A column number gets its letter from the key it stands under, a ball from its own
// value: "7" under B gives B7, and the ball "31" gives N31.
void VizirClient::initStartGame(const JsonValue& answer) {
    if (!answer.isObject()) {
        return;
    }
    PlayerProfileManager::VizirPanelComposition cards;
    // These point into cards, so it must not be moved before the loop over the columns is done.
    const std::pair<const char*, std::vector<std::string>*> columns[] = {
        {"B", &cards.B}, {"I", &cards.I}, {"N", &cards.N}, {"G", &cards.G}, {"O", &cards.O}};
    for (const auto& [letter, column] : columns) {
        for (const JsonValue& number : answer[letter].elements()) {
            if (auto text = number.text()) {
                column->push_back(letter + *text);
            }
        }
    }
    for (const JsonValue& ball : answer["Balls"].elements()) {
        if (auto text = ball.text()) {
            cards.balls.push_back(ballEntry(*text));
        }
    }
    profile->setVizirPanelCompositionData(std::move(cards));
}

void VizirClient::useRemainingBalls(const JsonValue& answer) {
    PlayerProfileManager::VizirPanelComposition cards = profile->getVizirPanelCompositionData();
    if (cards.balls.empty()) {
        return;
    }
    // At most the first five held balls stay, and the answer's are added after them: 20 held and 8
    // sent gives 13, while 3 held and 8 sent gives 11. The card columns are carried over untouched
    // in the copy.
    if (cards.balls.size() > 5) {
        cards.balls.resize(5);
    }
    for (const JsonValue& ball : answer["number"].elements()) {
        if (auto n = ball.integer()) {
            cards.balls.push_back(ballEntry(std::to_string(*n)));
            cards.ballsResynced = true;
        }
    }
    profile->setVizirPanelCompositionData(std::move(cards));
}

// Each field is taken by itself, and an absent one leaves its setting as it was. The elapsed
// seconds must be stored before the winner list is handled, because the list's timing test reads
// them back.
void VizirClient::syncCityLobbyData(const JsonValue& answer) {
    if (!answer.isObject()) {
        return;
    }
    if (auto v = answer["CurrentPlayer"].integer()) {
        setCurrentPlayersPlaying(*v);
    }
    if (auto v = answer["Vizir"].integer()) {
        setTotalAvailableBingos(*v);
    }
    if (auto v = answer["Seconds"].integer()) {
        setGameElapsedInSeconds(*v);
        if (*v > 0) {
            setGameStartedOnServer(true);
        }
    }
    if (auto v = answer["bigomade"].integer()) {
        setVizirClaimed(*v);
    }
    if (answer.has("gameStatus")) {
        setIsGameInstanceRunning(answer["gameStatus"].isTrue());
    }
    if (auto v = answer["InstanceId"].integer()) {
        setCurrentGameInstanceID(*v);
    }
    if (answer.has("Message")) {
        // Only the exact text "Exit" reports a disconnection; a Message with another text, or one
        // that is not text, gives "OK".
        const bool exit = answer["Message"].text() == std::optional<std::string>("Exit");
        setGamePlayServerMessage(exit ? "Disconnected from game server" : "OK");
    }
    if (!answer.has("winnerList")) {
        return;
    }
    const std::vector<JsonValue> winners = answer["winnerList"].elements();
    // The list is rebuilt only when the answer has more rows than are held. With three winners
    // held, a repeat of the same three returns here and asks for no pictures again.
    if (winnerList.size() >= winners.size()) {
        return;
    }
    winnerList.clear();
    // While the reset flag is set, winners are held back through second 69 and the list stays
    // empty; at 70 the rows are built and the flag drops. With the flag down, the time no longer
    // matters.
    if (getGameElapsedInSeconds() <= 69 && getWinnerListReset()) {
        return;
    }
    setWinnerListReset(false);
    for (const JsonValue& winner : winners) {
        if (winnerList.size() == kMostWinnersShown) {
            break;
        }
        // Taken before the push, so the first row is 0 and its pictures are requested as
        // "Winner_Image_0" and "Winner_Country_Image0", the second without an underscore before
        // the number.
        const std::string index = std::to_string(winnerList.size());
        WINNERLIST row;
        row.id = std::to_string(winner["Id"].integer().value_or(0));
        row.name = winner["Name"].text().value_or(std::string());
        if (auto url = winner["PlayerImage"].text()) {
            row.imageUrl = *url;
            FacebookManager::getInstance()->requestDataFromServer(row.imageUrl, "Winner_Image_" + index);
        }
        if (auto url = winner["LocationFlag"].text()) {
            row.flagUrl = *url;
            FacebookManager::getInstance()->requestDataFromServer(row.flagUrl,
                                                                  "Winner_Country_Image" + index);
        }
        winnerList.push_back(std::move(row));
    }
}

// The two fields are independent: a refused claim still updates the card id if it carries one.
void VizirClient::syncGameOverCardWon(const JsonValue& answer) {
    if (!answer.isObject()) {
        return;
    }
    if (answer.has("Status")) {
        gameOverConfirmed = answer["Status"].isTrue();
    }
    if (auto v = answer["CardId"].integer()) {
        wonCardId = *v;
    }
}

void VizirClient::syncLobbyPlayerCount(const JsonValue& answer) {
    if (auto v = answer["totalplayerincity"].integer()) {
        setTotalLobbyPlayersCount(*v);
    }
}

void VizirClient::syncUserPlayClicked(const JsonValue& answer) {
    if (auto room = answer["RoomId"].integer()) {
        // The id goes in before the flag, so code that acts on the flag finds the new room already
        // set.
        setCurrentRoomID(*room);
        setAquiredNewRoomInstance(true);
    }
}

void VizirClient::syncUserExitGame(const JsonValue& answer) {
    if (answer.has("status")) {
        setUserExitsCurrentGameInstance(answer["status"].isTrue());
    }
}

void VizirClient::syncUserExitsRoomInstance(const JsonValue& answer) {
    if (answer.has("status")) {
        setUserExitsCurrentRoomInstance(answer["status"].isTrue());
        setAquiredNewRoomInstance(false);
    }
}
