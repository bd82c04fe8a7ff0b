// Every request the client makes, byte for byte: its path, its headers and its body.

#include "engine/storage/KeyValueStore.h"
#include "game/core/CityDataManager.h"
#include "game/core/PlayerProfileManager.h"
#include "game/core/PowerKind.h"
#include "game/social/FacebookManager.h"
#include "game/support/GameFixture.h"

#include <functional>

namespace {

// One row of the table: a call on the client and the request it must produce. The body is compared
// as a whole string, so the order of the fields and their encoding count as much as their values.
// The name only labels a failure.
struct Case {
    const char* name;
    std::function<void(VizirClient&)> send;
    const char* tag;
    const char* path;
    const char* body;
};

class RequestTable : public GameFixture {
  protected:
    // The base class sets up first, as the client and the managers are used right after. The
    // numbers all differ, so two fields that are swapped show up in the body: user 5001, city 3,
    // two cards, daub 4, colour 6, room 12 and game 77. There are two social ids for the same
    // reason: fb-1 is the one that accepting gifts sends, while fbu goes into the post reward.
    void SetUp() override {
        GameFixture::SetUp();
        VizirClient& c = client();
        auto* profile = PlayerProfileManager::getInstance();
        profile->setPlayerUserID(5001);
        profile->setCurrentCityTag(3);
        profile->setSelectedCardCount(2);
        profile->setActiveDaubTag(4);
        profile->setActiveDaubColorIndex(6);
        c.setCurrentRoomID(12);
        c.setCurrentGameInstanceID(77);
        FacebookManager::getInstance()->socialUserId = "fb-1";
        social().user = "fbu";
    }

    /// Sends one case and checks what went out; answers it so that the next one goes too.
    void check(const Case& c, bool sessionHeader) {
        SCOPED_TRACE(c.name);
        // Counts what was held before the call, so the check works the same for each row however
        // many went before.
        const std::size_t before = held_.size();
        c.send(client());
        // Stops here if nothing was sent, since back() would otherwise give an earlier row's
        // request or read an empty container.
        ASSERT_EQ(held_.size(), before + 1) << "one request goes out";
        const engine::HttpRequest& r = held_.back().request;
        EXPECT_EQ(r.method, engine::HttpRequest::Method::Post);
        EXPECT_EQ(r.tag, c.tag);
        EXPECT_EQ(r.url, std::string(kServer) + c.path);
        EXPECT_EQ(r.body, c.body);
        EXPECT_EQ(r.connectTimeout, 30);
        ASSERT_GE(r.headers.size(), 1u);
        EXPECT_EQ(r.headers[0],
                  (std::pair<std::string, std::string>("Content-Type", "application/x-www-form-urlencoded")));
        // The second header is the session hash, which the session test looks up by name.
        EXPECT_EQ(r.headers.size(), sessionHeader ? 2u : 1u);
        // Answering frees the tag. Several rows share one, such as the two gift sends or the two
        // collection loads, and the later row could otherwise be held back. The status 500 keeps
        // the empty body from being applied, so the values from SetUp hold for the next row.
        answer(held_.back(), 500, "");
    }
};

// Sets some fields and leaves the others alone, so the expected body also pins the defaults:
// experienceLevel=0, levelPoints=-1 and slotslevelpercent=1. The amounts have both signs, to show
// that a loss is sent with its minus.
VizirClient::PLAYER_SERVER_PROFILE_DATA someChange() {
    VizirClient::PLAYER_SERVER_PROFILE_DATA change;
    change.coins = 100;
    change.chips = -50;
    change.powers[SINGLE_DAUB] = -1;
    change.daubId = 2;
    change.doubleXpforSixHour = true;
    return change;
}

// The rows run in this order on one client. An empty id loads the player's own collections, and -1
// for map and city means the current ones, here 0 and 3. A GIFT sends the item and drops the coins
// and power-ups passed in, so 99 and "1,2" do not appear; a FreeReward does the reverse.
// startGame's two arguments are not in its body either. Text is form encoded: a space becomes +,
// an ampersand %26, and the two bytes of the accented letter %C3%A9.
const std::vector<Case> kGuestCases{
    {"sign-in as a guest", [](VizirClient& c) { c.makeLogin_SignUpCall(true); }, "USER_LOGIN_SIGNUP",
     "/Api/Facebook/PostfbloginNew", "accesstoken=device-42&deviceid=device-42&loginstatus=1"},
    {"profile change", [](VizirClient& c) { c.updatePlayerProfileDataToServer(someChange(), "GAMEPLAY"); },
     "UPDATE_USER_PROFILE_DATA", "/Api/Update/PostUpdate/",
     "userid=5001&coins=100&chips=-50&daily=0&experienceLevel=0&levelPoints=-1&powerDoubleXp=0&"
     "powerDoubleWin=0"
     "&powerPresentBox=0&powerSingleDaub=-1&powerDoubleDaub=0&powerMoneySquare=0&powerSuperCharger=0"
     "&powerInstantWin=0&powerJoker=0&daubId=2&daubActive=4&colorActive=6&slotslevel=0&slotslevelpercent=1"
     "&doubleXpforSixHour=true&status=GAMEPLAY"},
    {"play clicked", [](VizirClient& c) { c.callUserPlayClicked(); }, "USER_PLAY_CLICKED",
     "/Api/Room/PostGetRoom/", "mapid=0&cityid=3&userid=5001"},
    {"start game", [](VizirClient& c) { c.startGame(9, 9); }, "START_GAME_FIRST_API",
     "/Api/Instance/PostGameStart/", "mapid=0&cityid=3&roomid=12&userid=5001&cards=2"},
    {"remaining balls", [](VizirClient& c) { c.requestRemainingBalls(); }, "REMAINING_BALLS",
     "/Api/Instance/PostPendingBalls/", "mapid=0&cityid=3&roomid=12&Instanceid=77"},
    {"room status", [](VizirClient& c) { c.requestGameLobbySyncData(); }, "GAME_LOBBY_DATA_SYNC",
     "/Api/Room/PostStatus/", "mapid=0&cityid=3&roomid=12&userid=5001"},
    {"claim", [](VizirClient& c) { c.callGameOverForUser(2); }, "GAME_OVER_API_CARD_VIZIR",
     "/Api/Win/PostWin/", "mapid=0&cityid=3&roomid=12&instanceid=77&userid=5001&cardid=2"},
    {"lobby players", [](VizirClient& c) { c.requestLobbyPlayerCount(); }, "LOBBY_SPECTATE_PLAYER_COUNT",
     "/Api/City/PostGetCity/", "mapid=0&cityid=3"},
    {"leave the game", [](VizirClient& c) { c.callUserExitGameInstance(); }, "USER_EXITS_GAME_INSTANCE",
     "/Api/Exit/PostInstanceExist/", "mapid=0&cityid=3&roomid=12&instanceid=77&userid=5001"},
    {"leave the room", [](VizirClient& c) { c.callUserExitsRoomInstance(); }, "USER_EXITS_ROOM_INSTANCE",
     "/Api/Exit/PostRoomExist/", "mapid=0&cityid=3&userid=5001"},
    {"chat poll", [](VizirClient& c) { c.callSyncChatMessages(); }, "CHAT_ROOM_SYNC_MSGS",
     "/Api/Chat/PostChat/", "mapid=0&cityid=3&roomid=12&senderid=5001&msg=9a9a9a9a9a&msgid=0"},
    {"chat message", [](VizirClient& c) { c.callSendChatMessages("a&b=c d\xc3\xa9"); }, "CHAT_SEND_RECEV",
     "/Api/Chat/PostChat/", "mapid=0&cityid=3&roomid=12&senderid=5001&msg=a%26b%3Dc+d%C3%A9&msgid=0"},
    {"friend's room", [](VizirClient& c) { c.facebookFriendJoinRequest("777"); },
     "JOIN_FB_FRIENDS_GAME_ROOM_ONSERVER", "/Api/Facebook/PostFBFriendJoin/", "userid=5001&frienduserid=777"},
    {"marketing", [](VizirClient& c) { c.fetchGameMarkeketingUrls(); }, "GAME_ADD_MARKETING_URLS",
     "/Api/AppAdvertisement/PostAdvertisementList/", "userid=5001"},
    {"leaderboard", [](VizirClient& c) { c.callLeaderBoardWinnerListStatusAPI(); },
     "LEADERBOARD_WINNERLIST_STATUS_API", "/api/AppLeaderBoard/PostLeaderBoardList/", ""},
    {"city rules", [](VizirClient& c) { c.fetchCitiesGamePlayDataFromServer(); }, "FETCH_CITIES_DATA_PLIST",
     "/Api/CityData/PostCityData/", ""},
    {"own collections", [](VizirClient& c) { c.fetchCitiesInventoryPlayDataFromServer(""); },
     "FETCH_CITIES_GAME_PLAY_DATA_PLIST", "/Api/CityData/PostInventoryDataList/", "userid=5001"},
    {"a friend's collections", [](VizirClient& c) { c.fetchCitiesInventoryPlayDataFromServer("9"); },
     "FETCH_CITIES_GAME_PLAY_DATA_PLIST", "/Api/CityData/PostInventoryDataList/", "userid=9"},
    {"card won", [](VizirClient& c) { c.syncCitiesInventoryPlayDataToServer(4, 1, -1, -1, false); },
     "SYNC_INVENTORY_DATA_CHANGES", "/Api/CityData/PostUpdateInventory/",
     "mapid=0&cityid=3&itemid=4&itemcount=1&userid=5001&allcount=false"},
    {"collection completed", [](VizirClient& c) { c.syncCitiesInventoryPlayDataToServer(0, 0, 3, 1, true); },
     "SYNC_INVENTORY_DATA_CHANGES", "/Api/CityData/PostUpdateInventory/",
     "mapid=3&cityid=1&itemid=0&itemcount=0&userid=5001&allcount=true"},
    {"own game profile", [](VizirClient& c) { c.callUserInventoryProfileOnServer(false); },
     "UserInventoryGameProfile", "/Api/AppAwardToUser/PostUserGameProfile", "userid=5001"},
    {"periodic sync", [](VizirClient& c) { c.callGiftDailyNotificationAPI(); },
     "SYNC_GIFT_DAILY_NOTIFICATION_API", "/Api/Sync/PostSync1/",
     "facebookid=&deviceid=device-42&userid=5001"},
    {"accept gifts", [](VizirClient& c) { c.callUserAcceptGiftAPI("S1"); }, "USER_ACCEPTED_GIFT_API",
     "/Api/Gift/PostGiftRejectAccept/", "userid=fb-1&senderid=S1"},
    {"send an item",
     [](VizirClient& c) { c.callUserSendGiftToFriends("me", "fb-2", 0, 3, 4, 1, "GIFT", 99, "1,2"); },
     "USER_SEND_GIFT_TO_FB_FRIENDS", "/Api/Gift/PostSendGift",
     "senderId=5001&recieverId=fb-2&mapId=0&cityId=3&itemId=4&qty=1&type=GIFT&coins=0&powerup="},
    {"send a free reward",
     [](VizirClient& c) { c.callUserSendGiftToFriends("me", "fb-2", 1, 3, 4, 1, "FreeReward", 2, "1,0"); },
     "USER_SEND_GIFT_TO_FB_FRIENDS", "/Api/Gift/PostSendGift",
     "senderId=5001&recieverId=fb-2&mapId=0&cityId=0&itemId=0&qty=0&type=FreeReward&coins=2&powerup=1%2C0"},
    {"post reward", [](VizirClient& c) { c.callFBWallFreeGiftPostDataFecth("FreeChips"); },
     "FB_GAME_WALL_FREE_COINS_CHIPS", "/Api/AppAwardToUser/PostAwardToUser/",
     "facebookid=fbu&gifttype=FreeChips"},
    {"daily spin taken", [](VizirClient& c) { c.callAcceptedDaily_SpinByUser("DAILY_SPIN"); },
     "DAILY_SPIN_ACCEPT_API_REQUESTS", "/Api/Sync/PostDaily_SpinAccept/", "userid=5001&dailyspin=DAILY_SPIN"},
};

}  // namespace

// Without a session the sign-in puts the device id where the token would go, the periodic sync
// sends an empty facebookid, and no row carries the hash header. The room status and the periodic
// sync come again in the next test, where a session adds that header.
TEST_F(RequestTable, EveryRequestOfAGuest) {
    for (const Case& c : kGuestCases) {
        check(c, false);
    }
}

TEST_F(RequestTable, WithASocialSessionTheThreeSessionRequestsCarryTheHashAndTheTokenIsSent) {
    social().loggedIn = true;
    // The characters are chosen to need encoding. A plus sign sent bare would be read back as a
    // space, so it must go out as %2B, while the real space goes out as +.
    social().token = "tok en/+";
    // Stored before the first call, because the header is filled from the store.
    engine::KeyValueStore::shared().setString("SER_DEF_KEY_SALT", "h4sh");
    const std::vector<Case> cases{
        {"sign-in with a session", [](VizirClient& c) { c.makeLogin_SignUpCall(true); }, "USER_LOGIN_SIGNUP",
         "/Api/Facebook/PostfbloginNew", "accesstoken=tok+en%2F%2B&deviceid=device-42&loginstatus=1"},
        {"room status", [](VizirClient& c) { c.requestGameLobbySyncData(); }, "GAME_LOBBY_DATA_SYNC",
         "/Api/Room/PostStatus/", "mapid=0&cityid=3&roomid=12&userid=5001"},
        {"periodic sync", [](VizirClient& c) { c.callGiftDailyNotificationAPI(); },
         "SYNC_GIFT_DAILY_NOTIFICATION_API", "/Api/Sync/PostSync1/",
         "facebookid=fbu&deviceid=device-42&userid=5001"},
    };
    // The same check as for a guest, but with two headers expected; the loop then makes sure that
    // the second one holds the stored hash.
    for (const Case& c : cases) {
        check(c, true);
        EXPECT_EQ(header(last(c.tag).request, "DevHeader"), "h4sh");
    }
    // Sends the token in its body but not the hash header, although there is a session: having one
    // is not enough, the request must also be among the three that use it.
    check({"online friends", [](VizirClient& c) { c.getMyOnlineFriendsInfo(); }, "ONLINE_FRIENDS",
           "/Api/Facebook/FbOnlineFriendList/", "accesstoken=tok+en%2F%2B"},
          false);
}

TEST_F(RequestTable, SignOutGoesStraightOutFormEncoded) {
    // Called for its effect alone: the client has to exist before the sign-out is sent through it.
    client();
    social().loggedIn = true;
    // The request must carry the token as it stands after the logout call. Its ampersand would end
    // the field early if it were not encoded: the server would read the token as "a" and take "b"
    // for another field.
    social().tokenAfterLogout = "a&b";
    // False asks for a sign-out, which goes to the same path as the sign-in but with
    // loginstatus=0.
    FacebookManager::getInstance()->onLoginClick(false);
    const engine::HttpRequest& r = last("USER_LOGIN_SIGNUP").request;
    EXPECT_EQ(social().logouts, 1);
    EXPECT_EQ(r.url, std::string(kServer) + "/Api/Facebook/PostfbloginNew");
    EXPECT_EQ(r.body, "accesstoken=a%26b&deviceid=device-42&loginstatus=0");
    // The content type is the only header here. The sign-in uses the same tag and adds the hash
    // when there is a session, so the tag alone does not decide it.
    EXPECT_EQ(r.headers.size(), 1u);
}
