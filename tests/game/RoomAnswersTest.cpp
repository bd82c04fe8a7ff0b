// What the room's answers leave in the client and in the profile's card record.

#include "game/core/PlayerProfileManager.h"
#include "game/support/GameFixture.h"

// Each test hands room answers to ShortResponseData and checks how the JSON is turned into client
// fields, queued messages, picture requests and the card record held by PlayerProfileManager. Much
// of it pins down how wrongly typed, null or absent values are treated, which differs from one
// answer to the next. Several tests send a series of answers where the later ones rely on the
// state left by the earlier ones.
class RoomAnswers : public GameFixture {
  protected:
    void handle(const char* tag, const std::string& body) { client().ShortResponseData(tag, body); }
    // Returns by value, so a result is a snapshot; call it again after another answer to see the
    // change.
    PlayerProfileManager::VizirPanelComposition cards() {
        return PlayerProfileManager::getInstance()->getVizirPanelCompositionData();
    }
};

TEST_F(RoomAnswers, StartGameDealsTheColumnsAndLettersTheBalls) {
    handle(
        "START_GAME_FIRST_API",
        R"({"B": ["7", "70"], "I": ["16", 17], "N": ["31"], "O": ["75"], "Balls": ["7", "80", "61", "x", 5]})");
    auto c = cards();
    // A column's letter comes from its key, not from the number: 70 listed under B becomes B70.
    EXPECT_EQ(c.B, (std::vector<std::string>{"B7", "B70"}));
    // Only texts are taken in this answer, so the bare number 17 is dropped.
    EXPECT_EQ(c.I, (std::vector<std::string>{"I16"}));
    EXPECT_TRUE(c.G.empty());
    // Balls get their letter from the number, 7 giving B and 61 giving O. The out-of-range 80
    // keeps its place as an empty text, x becomes Bx, and the bare number 5 is dropped.
    EXPECT_EQ(c.balls, (std::vector<std::string>{"B7", "", "O61", "Bx"}));
    handle("START_GAME_FIRST_API", R"(["B"])");
    EXPECT_EQ(cards().B.size(), 2u) << "an array changes nothing";
}

TEST_F(RoomAnswers, RemainingBallsKeepFiveAndAppendTheServersNumbers) {
    // All 75 balls are labelled B on purpose: a ball that reads N40 afterwards can only have come
    // from the answer, since the dealt one reads B40.
    PlayerProfileManager::VizirPanelComposition dealt;
    for (int n = 1; n <= 75; ++n) {
        dealt.balls.push_back("B" + std::to_string(n));
    }
    PlayerProfileManager::getInstance()->setVizirPanelCompositionData(dealt);
    // Here numbers count and texts do not, the reverse of the start answer: 40 and 41 are appended
    // after the first five balls and "42" is dropped.
    handle("REMAINING_BALLS", R"({"number": [40, 41, "42"]})");
    auto c = cards();
    EXPECT_EQ(c.balls, (std::vector<std::string>{"B1", "B2", "B3", "B4", "B5", "N40", "N41"}));
    EXPECT_TRUE(c.ballsResynced);
    // An answer without a number list still cuts the balls back to five, so N40 and N41 go.
    handle("REMAINING_BALLS", "{}");
    EXPECT_EQ(cards().balls.size(), 5u);
    PlayerProfileManager::getInstance()->setVizirPanelCompositionData({});
    handle("REMAINING_BALLS", R"({"number": [1]})");
    EXPECT_TRUE(cards().balls.empty()) << "no balls held: nothing happens";
}

TEST_F(RoomAnswers, StatusKeepsTheRoomCurrent) {
    VizirClient& c = client();
    // Zero seconds means the game has not started, and gameStatus given as the text "true" does
    // not count as running; only the boolean in the next answer does.
    handle("GAME_LOBBY_DATA_SYNC", R"({"CurrentPlayer": 12, "Vizir": 3, "Seconds": 0, "bigomade": 1,
        "gameStatus": "true", "InstanceId": 77, "Message": "Exit"})");
    EXPECT_EQ(c.getCurrentPlayersPlaying(), 12);
    EXPECT_EQ(c.getTotalAvailableBingos(), 3);
    EXPECT_FALSE(c.getGameStartedOnServer());
    EXPECT_EQ(c.getVizirClaimed(), 1);
    EXPECT_FALSE(c.getIsGameInstanceRunning());
    EXPECT_EQ(c.getCurrentGameInstanceID(), 77);
    // The word Exit is replaced by a fixed sentence, while a Message that is no text gives OK.
    EXPECT_EQ(c.getGamePlayServerMessage(), "Disconnected from game server");
    handle("GAME_LOBBY_DATA_SYNC", R"({"Seconds": 12, "gameStatus": true, "Message": 1})");
    EXPECT_TRUE(c.getGameStartedOnServer());
    EXPECT_TRUE(c.getIsGameInstanceRunning());
    EXPECT_EQ(c.getGamePlayServerMessage(), "OK");
}

TEST_F(RoomAnswers, WinnersAreListedOnceTheRoundIsPastItsResetAndTheirPicturesAsked) {
    VizirClient& c = client();
    c.setWinnerListReset(true);
    const std::string winners = R"("winnerList": [{"Id": 4, "Name": "Ana", "PlayerImage": "http://p/4.png",
        "LocationFlag": "http://f/4.png"}, {"Id": null, "Name": null}, 7])";
    // At 50 seconds the winners are ignored and the reset flag stays up; at 70 they are listed and
    // the flag drops. The exact limit between the two is not pinned here.
    handle("GAME_LOBBY_DATA_SYNC", R"({"Seconds": 50, )" + winners + "}");
    EXPECT_TRUE(c.winnerList.empty());
    EXPECT_TRUE(c.getWinnerListReset());
    handle("GAME_LOBBY_DATA_SYNC", R"({"Seconds": 70, )" + winners + "}");
    // The entry full of nulls and the bare 7 each take a row too, so row numbers match positions
    // in the array sent.
    ASSERT_EQ(c.winnerList.size(), 3u);
    EXPECT_FALSE(c.getWinnerListReset());
    EXPECT_EQ(c.winnerList[0].id, "4");
    EXPECT_EQ(c.winnerList[0].name, "Ana");
    // A null id becomes the text 0, because ids are held as text even when they arrive as numbers.
    EXPECT_EQ(c.winnerList[1].id, "0");
    EXPECT_EQ(c.winnerList[1].name, "");
    // The row number is part of the request tag, which ties a picture to its winner. A row without
    // a picture address asks for nothing.
    EXPECT_EQ(last("Winner_Image_0").request.url, "http://p/4.png");
    EXPECT_EQ(last("Winner_Country_Image0").request.url, "http://f/4.png");
    EXPECT_EQ(sent("Winner_Image_1"), 0);
    handle("GAME_LOBBY_DATA_SYNC", R"({"winnerList": [{"Id": 9}, {"Id": 8}, {"Id": 7}]})");
    EXPECT_EQ(c.winnerList[0].id, "4") << "as many rows as held: left as they are";
}

TEST_F(RoomAnswers, ClaimRoomAndExitAnswers) {
    VizirClient& c = client();
    handle("GAME_OVER_API_CARD_VIZIR", R"({"Status": false, "CardId": 2})");
    EXPECT_FALSE(c.gameOverConfirmed);
    // The card id is recorded even when the claim is refused.
    EXPECT_EQ(c.wonCardId, 2);
    handle("GAME_OVER_API_CARD_VIZIR", R"({"Status": true})");
    EXPECT_TRUE(c.gameOverConfirmed);
    handle("GAME_OVER_API_CARD_VIZIR", "not json");
    // Comparing the whole list also shows that the two readable answers before it queued no
    // message.
    EXPECT_EQ(takeMessages(), std::vector<std::string>{"Check Connectivity | Data Parse Error"});

    handle("USER_PLAY_CLICKED", R"({"RoomId": null})");
    EXPECT_FALSE(c.getAquiredNewRoomInstance());
    handle("USER_PLAY_CLICKED", R"({"RoomId": 31})");
    EXPECT_EQ(c.getCurrentRoomID(), 31);
    EXPECT_TRUE(c.getAquiredNewRoomInstance());
    // The room is given up although the status is false.
    handle("USER_EXITS_ROOM_INSTANCE", R"({"status": false})");
    EXPECT_FALSE(c.getAquiredNewRoomInstance());
    // The number 1 is not accepted as true.
    handle("USER_EXITS_GAME_INSTANCE", R"({"status": 1})");
    EXPECT_FALSE(c.getUserExitsCurrentGameInstance());
    handle("LOBBY_SPECTATE_PLAYER_COUNT", R"({"totalplayerincity": 40})");
    EXPECT_EQ(c.getTotalLobbyPlayersCount(), 40);
}

TEST_F(RoomAnswers, OpeningARoomKeepsTheRoomAndTheBlockAndClearsTheRest) {
    VizirClient& c = client();
    // Each field gets a value other than its cleared one, so that both keeping and clearing can be
    // seen.
    c.setCurrentRoomID(31);
    c.setUserAccessBlocked(true);
    c.setLogginDenied(true);
    c.setTotalLobbyPlayersCount(5);
    c.winnerList.resize(2);
    c.chatMessages.resize(2);
    c.resetClientInstance();
    EXPECT_EQ(c.getCurrentRoomID(), 31);
    EXPECT_TRUE(c.getUserAccessBlocked());
    EXPECT_FALSE(c.getLogginDenied());
    EXPECT_EQ(c.getTotalLobbyPlayersCount(), 0);
    EXPECT_TRUE(c.winnerList.empty());
    EXPECT_TRUE(c.chatMessages.empty());
    EXPECT_EQ(c.getRoomInstanceID(), 0);
}

TEST_F(RoomAnswers, WithoutNetworkTheStatusRequestReturnsToTheTitleAndStillGoes) {
    // The missing network is reported but does not stop the call: one message is queued and one
    // request is still sent.
    setNetwork(false);
    client().requestGameLobbySyncData();
    EXPECT_EQ(takeMessages(),
              std::vector<std::string>{"No Network Available | Please check your Network Connection"});
    EXPECT_EQ(sent("GAME_LOBBY_DATA_SYNC"), 1);
}
