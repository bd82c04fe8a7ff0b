// Chat, friends, a friend's room, marketing and the leaderboards as their answers leave them.

#include "game/core/PlayerProfileManager.h"
#include "game/support/GameFixture.h"

class SocialAnswers : public GameFixture {
  protected:
    // Gives an answer straight to the client under its tag, so no request has to be waiting for it
    // and a test can feed answers in whatever order it likes.
    void handle(const char* tag, const std::string& body) { client().ShortResponseData(tag, body); }
};

TEST_F(SocialAnswers, ChatAppendsNewMessagesOnceAndTheNextPollNamesTheLast) {
    VizirClient& c = client();
    // The bare 3 is not an object and adds no message, so two of the three entries count. A null
    // sender name is read as empty text.
    handle("CHAT_ROOM_SYNC_MSGS", R"([{"id": 41, "senderId": "7", "msg": "hi", "senderName": null},
        {"id": 42, "senderId": "8", "msg": "yo", "senderName": "Bo"}, 3])");
    ASSERT_EQ(c.chatMessages.size(), 2u);
    EXPECT_EQ(c.chatMessages[0].senderName, "");
    EXPECT_EQ(c.chatMessages[1].senderName, "Bo");
    EXPECT_TRUE(c.getChatSynced());
    // A send's answer brings a message the poll brought already.
    handle("CHAT_SEND_RECEV", R"([{"id": 42, "senderId": "8", "msg": "yo"}, {"id": 43, "msg": "new"}])");
    // Two messages were held and the send's answer brought two, but 42 is known by its id, so only
    // 43 is added: 2 + 1 = 3.
    ASSERT_EQ(c.chatMessages.size(), 3u);
    EXPECT_EQ(c.chatMessages[2].id, "43");
    c.callSyncChatMessages();
    // The poll asks for what follows the last message in the list, whichever answer brought it. An
    // older id here would fetch messages again.
    EXPECT_TRUE(last("CHAT_ROOM_SYNC_MSGS").request.body.ends_with("&msgid=43"));
}

TEST_F(SocialAnswers, ChatHistoryText) {
    VizirClient& c = client();
    c.setChatHistoryInstances("5");
    EXPECT_EQ(c.getChatHistoryInstances(), "") << "room instance 0: stays empty";
    c.chatHistoryInstances = "3";
    // Now that "3" is held, the new instance is joined on with a comma.
    c.setChatHistoryInstances("5");
    EXPECT_EQ(c.getChatHistoryInstances(), "3,5");
    // "-1" is no instance to append: it empties the whole history, "3,5" included.
    c.setChatHistoryInstances("-1");
    EXPECT_EQ(c.getChatHistoryInstances(), "");
}

TEST_F(SocialAnswers, OnlineFriendsAreRebuiltFromEachAnswer) {
    VizirClient& c = client();
    handle("ONLINE_FRIENDS",
           R"([{"Id": 5, "FacebookId": "f5", "Name": "A", "ExperienceLevel": 3, "Status": true},
        {"Id": 6, "Status": false}, "x", {"Id": 7, "Status": 1}])");
    // The text "x" is skipped, which leaves three of the four entries, so the friend with Id 7
    // sits at index 2.
    ASSERT_EQ(c.onlineFriends.size(), 3u);
    EXPECT_EQ(c.onlineFriends[0].experienceLevel, "3");
    EXPECT_TRUE(c.onlineFriends[0].online);
    // Status has to be a JSON boolean: the number 1 does not make a friend online.
    EXPECT_FALSE(c.onlineFriends[2].online);
    // An answer that is no array still clears the old list, so friends from an earlier answer do
    // not linger.
    handle("ONLINE_FRIENDS", "{}");
    EXPECT_TRUE(c.onlineFriends.empty());
}

TEST_F(SocialAnswers, JoiningAFriendsRoom) {
    VizirClient& c = client();
    // A known room to start from, so that a refused join can be seen to leave it alone.
    c.setCurrentRoomID(3);
    handle("JOIN_FB_FRIENDS_GAME_ROOM_ONSERVER",
           R"({"status": false, "message": "full", "messageHeader": "Sorry"})");
    EXPECT_TRUE(c.friendRoomJoinInfo.answered);
    EXPECT_FALSE(c.friendRoomJoinInfo.joined);
    EXPECT_EQ(c.friendRoomJoinInfo.message, "full");
    EXPECT_EQ(c.getCurrentRoomID(), 3);
    // A join can succeed without naming a room. The null roomid leaves room 3 current and reports
    // no new room instance, while mapid is still taken over as text.
    handle("JOIN_FB_FRIENDS_GAME_ROOM_ONSERVER", R"({"status": true, "roomid": null, "mapid": 2})");
    EXPECT_TRUE(c.friendRoomJoinInfo.joined);
    EXPECT_EQ(c.friendRoomJoinInfo.message, "") << "reset by every answer";
    EXPECT_EQ(c.friendRoomJoinInfo.mapid, "2");
    EXPECT_FALSE(c.getAquiredNewRoomInstance());
    handle("JOIN_FB_FRIENDS_GAME_ROOM_ONSERVER", R"({"status": true, "roomid": 77})");
    EXPECT_EQ(c.getCurrentRoomID(), 77);
    EXPECT_TRUE(c.getAquiredNewRoomInstance());
    EXPECT_EQ(c.friendRoomJoinInfo.roomid, "77");
}

TEST_F(SocialAnswers, MarketingReplacesTheListWhenTheAnswerIsAnArray) {
    VizirClient& c = client();
    // Five blank ads stand for an earlier list. The object that follows must neither shorten it
    // nor mark the ads as received.
    c.marketingAds.resize(5);
    handle("GAME_ADD_MARKETING_URLS", R"({"id": 1})");
    EXPECT_EQ(c.marketingAds.size(), 5u);
    EXPECT_FALSE(c.marketingAdsReceived);
    handle("GAME_ADD_MARKETING_URLS",
           R"([{"id": 3, "addName": "a", "imageurl": "http://m/3", "status": true}, 9])");
    ASSERT_EQ(c.marketingAds.size(), 2u);
    EXPECT_EQ(c.marketingAds[0].imageUrl, "http://m/3");
    EXPECT_TRUE(c.marketingAds[0].status);
    // Unlike in chat, an entry that is no object keeps its place as a blank ad with id 0, so the
    // positions in the list match those in the answer.
    EXPECT_EQ(c.marketingAds[1].id, 0);
    EXPECT_TRUE(c.marketingAdsReceived);
}

TEST_F(SocialAnswers, LeaderboardAppendsTwoEventsAKindAndAsksEachPictureOnce) {
    VizirClient& c = client();
    handle("LEADERBOARD_WINNERLIST_STATUS_API", R"({"vizir": {"weekly": {"weeklyRemainingTime": "3600",
        "listWeeklyTopScorer": [{"userId": 1, "imageUrl": "http://l/1"}, {"userId": 2, "imageUrl": ""}, 3]},
        "monthly": {"listMonthlyTopScorer": [{"userId": 1, "imageUrl": "http://l/1"}]}}, "coinsSpend": 5})");
    // One answer adds a weekly and a monthly event for both kinds, 2 x 2 = 4, even though
    // coinsSpend is a plain number here. That kind gets events without winners.
    ASSERT_EQ(c.leaderboardEvents.size(), 4u);
    EXPECT_EQ(c.leaderboardEvents[0].first, ClientRecords::VIZIR_WEEKLY);
    EXPECT_EQ(c.leaderboardEvents[0].second.remainingTime, "3600");
    ASSERT_EQ(c.leaderboardEvents[0].second.winners.size(), 3u);
    // A rank is the place in the list counted from 0. The bare 3 is no winner object but still
    // takes the third place, rank 2.
    EXPECT_EQ(c.leaderboardEvents[0].second.winners[2].rank, 2);
    EXPECT_EQ(c.leaderboardEvents[3].first, ClientRecords::COINS_SPEND_MONTHLY);
    EXPECT_TRUE(c.leaderboardEvents[3].second.winners.empty());
    // User 1 is in the weekly and the monthly list, yet the picture is asked for once. User 2 has
    // an empty address and causes no request.
    EXPECT_EQ(sent("LB_Winner_Images_1"), 1);
    EXPECT_EQ(sent("LB_Winner_Images_2"), 0);
    EXPECT_TRUE(c.leaderboardAnswered);
    handle("LEADERBOARD_WINNERLIST_STATUS_API", R"([1])");
    EXPECT_EQ(c.leaderboardEvents.size(), 4u);
}

TEST_F(SocialAnswers, AGameProfileShortensTheNameAtACharacterAndFetchesOnlyAnothersPhoto) {
    VizirClient& c = client();
    // The same id as in the answers below, which makes them the player's own profile.
    PlayerProfileManager::getInstance()->setPlayerUserID(5001);
    struct Case {
        const char* name;
        const char* shown;
    };
    // The limit is 8 bytes, not 8 characters. "Playername1" keeps "Playerna", and "Player12" fits
    // exactly. In the third name the eighth byte is the first half of a two-byte letter, so the
    // cut falls back to 7 bytes. A star takes 3 bytes, so only two of the three, 6 bytes, are
    // kept.
    for (const Case& k : {Case{"Playername1", "Playerna..."}, Case{"Player12", "Player12"},
                          Case{"Zo\xc3\xab Zo\xc3\xab Zo", "Zo\xc3\xab Zo..."},
                          Case{"\xe2\x98\x85\xe2\x98\x85\xe2\x98\x85", "\xe2\x98\x85\xe2\x98\x85..."}}) {
        handle("UserInventoryGameProfile",
               std::string(R"({"UserId": 5001, "Name": ")") + k.name + R"(", "PhotoUrl": "http://me"})");
        EXPECT_EQ(c.userInventoryProfile.name, k.shown);
    }
    EXPECT_EQ(sent("INVENTORY_FRIEND"), 0) << "the player's own picture comes from the social network";
    handle("UserInventoryGameProfile",
           R"({"UserId": 9, "TotalVizir": 4, "ExperienceLevel": 3, "PhotoUrl": "http://f"})");
    EXPECT_EQ(c.userInventoryProfile.userId, "9");
    EXPECT_EQ(c.userInventoryProfile.totalVizir, "4");
    EXPECT_EQ(c.userInventoryProfile.name, "");
    EXPECT_EQ(last("INVENTORY_FRIEND").request.url, "http://f");
    // An array is no profile, and it clears the one shown before.
    handle("UserInventoryGameProfile", "[]");
    EXPECT_EQ(c.userInventoryProfile.userId, "");

    handle("SYNC_INVENTORY_DATA_CHANGES", R"({"status": true})");
    EXPECT_TRUE(c.getInventorySyncComplete());
    // Without a status the flag keeps its value, here true from the answer before.
    handle("SYNC_INVENTORY_DATA_CHANGES", R"({})");
    EXPECT_TRUE(c.getInventorySyncComplete());
    // The text "true" is not the boolean true, and it clears the flag.
    handle("SYNC_INVENTORY_DATA_CHANGES", R"({"status": "true"})");
    EXPECT_FALSE(c.getInventorySyncComplete());
}
