// Every answer handler against bodies that no honest server sends: broken, truncated, deeply
// nested, huge, and full of the right keys with the wrong types. None may crash the game or leave
// it holding something it cannot use.

#include "engine/platform/MessageBox.h"
#include "game/core/CityDataManager.h"
#include "game/core/PlayerProfileManager.h"
#include "game/core/PowerManager.h"
#include "game/social/FacebookManager.h"
#include "game/support/GameFixture.h"
#include "game/support/Plists.h"

namespace {

// NoBodyCrashesAnyHandler hands each hostile body to ShortResponseData under each of these tags,
// so a handler whose tag is not listed here goes without that test. NO_SUCH_TAG covers the path on
// which no handler matches. The leaderboard and the two plist tags also get bodies of their own
// shape further down, because a random body rarely gets past their outer levels.
const char* const kTags[] = {
    "USER_LOGIN_SIGNUP",
    "START_GAME_FIRST_API",
    "REMAINING_BALLS",
    "GAME_LOBBY_DATA_SYNC",
    "GAME_OVER_API_CARD_VIZIR",
    "LOBBY_SPECTATE_PLAYER_COUNT",
    "USER_PLAY_CLICKED",
    "CHAT_ROOM_SYNC_MSGS",
    "CHAT_SEND_RECEV",
    "USER_EXITS_GAME_INSTANCE",
    "USER_EXITS_ROOM_INSTANCE",
    "FETCH_CITIES_DATA_PLIST",
    "FETCH_CITIES_GAME_PLAY_DATA_PLIST",
    "SYNC_INVENTORY_DATA_CHANGES",
    "SYNC_GIFT_DAILY_NOTIFICATION_API",
    "USER_ACCEPTED_GIFT_API",
    "USER_SEND_GIFT_TO_FB_FRIENDS",
    "ONLINE_FRIENDS",
    "JOIN_FB_FRIENDS_GAME_ROOM_ONSERVER",
    "FB_GAME_WALL_FREE_COINS_CHIPS",
    "GAME_ADD_MARKETING_URLS",
    "DAILY_SPIN_ACCEPT_API_REQUESTS",
    "UserInventoryGameProfile",
    "LEADERBOARD_WINNERLIST_STATUS_API",
    "UPDATE_USER_PROFILE_DATA",
    "NO_SUCH_TAG",
};

// Every key that some handler reads.
const char* const kKeys[] = {
    "id",
    "coins",
    "chips",
    "experienceLevel",
    "levelPoints",
    "daub",
    "color",
    "status",
    "purchasedDaubs",
    "power",
    "slotslevel",
    "slotslevelpercent",
    "HashCode",
    "AndroidUrl",
    "IosUrl",
    "GamePromoImage",
    "LevelPercent",
    "Status",
    "ExperienceLevel",
    "LevelPoint",
    "B",
    "I",
    "N",
    "G",
    "O",
    "Balls",
    "number",
    "CurrentPlayer",
    "Vizir",
    "Seconds",
    "bigomade",
    "gameStatus",
    "InstanceId",
    "Message",
    "winnerList",
    "Id",
    "Name",
    "PlayerImage",
    "LocationFlag",
    "CardId",
    "totalplayerincity",
    "RoomId",
    "senderName",
    "senderId",
    "msg",
    "FacebookId",
    "roomid",
    "userid",
    "mapid",
    "cityid",
    "message",
    "messageHeader",
    "addName",
    "imageurl",
    "imageDescription",
    "vizir",
    "coinsSpend",
    "experienceAccumulated",
    "weekly",
    "monthly",
    "weeklyRemainingTime",
    "monthlyRemainingTime",
    "listWeeklyTopScorer",
    "listMonthlyTopScorer",
    "userId",
    "imageUrl",
    "UserId",
    "TotalVizir",
    "DailyChips",
    "CompletionCount",
    "Achievement",
    "PhotoUrl",
    "Daily",
    "Coins",
    "Chips",
    "Gift",
    "GiftList",
    "FreeReward",
    "RewardList",
    "SenderId",
    "Mapid",
    "Cityid",
    "Itemid",
    "Qty",
    "Coins1",
    "Coins2",
    "PowerUp",
    "FreeRewardShowStatus",
    "Coin1ShowStatus",
    "Coin2ShowStatus",
    "PowerupShowStatus",
    "DailySpinAvailable",
    "doubleXpforSixHour",
    "userDailySpinCount",
    "senderid",
    "type",
};

// JSON source text, not C++ values: objectOf pastes each one in unquoted, so a string needs its
// own inner quotes. The integers sit at the edges of a 32-bit int: 2147483647 still fits,
// 2147483648 and -2147483649 are one past either end. 1e308 is a finite double that no int can
// hold, and the bytes ff fe are not valid UTF-8.
const char* const kWrongValues[] = {
    "null",
    "true",
    "false",
    "-1",
    "0",
    "2147483647",
    "2147483648",
    "-2147483649",
    "1e308",
    "1.5",
    "\"\"",
    "\"B\"",
    "\"80\"",
    "\"\\u0000x\"",
    "\"\xff\xfe\"",
    "[]",
    "{}",
    "[null]",
    "[-5, 99, \"x\"]",
    "[[1]]",
};

// Gives all of kKeys the same value, so whichever key a handler looks up is present but mostly of
// the wrong type. The value must already be JSON text; with "0" the result starts
// {"id":0,"coins":0. Since the result is JSON text too, it can be passed back in to nest one level
// deeper.
std::string objectOf(const std::string& value) {
    std::string out = "{";
    for (const char* key : kKeys) {
        // Before the first key the text is just "{", of size 1, so no comma is written; from the
        // second key on the size is larger and one is.
        out += std::string(out.size() > 1 ? "," : "") + "\"" + key + "\":" + value;
    }
    return out + "}";
}

// Goes from short odd texts to extremes of depth and size, and then to wrong types at several
// depths. New bodies can be added anywhere, as the test makes the same checks after each one.
std::vector<std::string> hostileBodies() {
    std::vector<std::string> bodies{"",
                                    " ",
                                    "null",
                                    "0",
                                    "\"x\"",
                                    "[]",
                                    "{}",
                                    "[{}]",
                                    "[null, 1, \"a\", [], {}]",
                                    "{\"Status\":",
                                    "{\"a\": 1,}",
                                    "// c\n{}",
                                    "{} {}",
                                    "\xef\xbb\xbf{}",
                                    "[1,2",
                                    "{\"Seconds\": 1e999999}"};
    // The first text breaks off 200000 levels down; the second closes all of its 100000 levels and
    // is well formed. A parser that recurses without a depth limit spends stack on each level and
    // can overflow it on either.
    bodies.push_back(std::string(200000, '['));
    bodies.push_back(std::string(100000, '[') + std::string(100000, ']'));
    // The same depth problem through objects, under a key that handlers read. The 50000 closing
    // braces match the openings, so depth is the only odd thing about it.
    std::string deepObject;
    for (int i = 0; i < 50000; ++i) {
        deepObject += "{\"winnerList\":";
    }
    bodies.push_back(deepObject + "1" + std::string(50000, '}'));
    bodies.push_back("\"" + std::string(2 * 1024 * 1024, 'z') + "\"");
    for (const char* value : kWrongValues) {
        // Each wrong value comes in four shapes: a single object, a list of two equal rows, an
        // object whose keys all hold that object, and one whose keys all hold a one-row list. The
        // last two get past a handler's check for a nested object or list, so that it meets the
        // wrong type one level down.
        const std::string flat = objectOf(value);
        bodies.push_back(flat);
        bodies.push_back("[" + flat + "," + flat + "]");
        bodies.push_back(objectOf(flat));
        bodies.push_back(objectOf("[" + flat + "]"));
    }
    // Many rows where each would ask for a picture.
    std::string many = "{\"Seconds\": 99, \"winnerList\": [";
    // These 5000 rows are what the limit of 100 on winnerList in the test is measured against.
    for (int i = 0; i < 5000; ++i) {
        many += std::string(i ? "," : "") +
                R"({"Id": 1, "PlayerImage": "http://p/x", "LocationFlag": "http://f/x"})";
    }
    bodies.push_back(many + "]}");
    return bodies;
}

/// The leaderboard reads three levels down: kind, period, list of rows.
std::vector<std::string> hostileLeaderboards() {
    std::vector<std::string> bodies;
    for (const char* value : kWrongValues) {
        // The first row is an object with wrong fields, the second is no object at all. For "null"
        // the list is [{"id":null,...},null], so both the reading of fields and the reading of
        // rows are tried.
        const std::string rows = "[" + objectOf(value) + "," + value + "]";
        const std::string period = std::string("{\"weeklyRemainingTime\":") + value +
                                   ",\"monthlyRemainingTime\":" + value + ",\"listWeeklyTopScorer\":" + rows +
                                   ",\"listMonthlyTopScorer\":" + rows + "}";
        const std::string kind = "{\"weekly\":" + period + ",\"monthly\":" + period + "}";
        // coinsSpend takes the bare value while its two neighbours keep the right nesting. One
        // body thus tests a kind of the wrong type and also reaches the rows of the others.
        bodies.push_back("{\"vizir\":" + kind + ",\"coinsSpend\":" + value +
                         ",\"experienceAccumulated\":" + kind + "}");
    }
    return bodies;
}

// The first four texts are empty or break off early. Those after them are wrapped by the plists
// helpers and put the wrong type under a known key, such as a string where Vizir should hold a
// list.
std::vector<std::string> hostilePlists() {
    std::vector<std::string> out{
        "",
        "<",
        "<plist>",
        "<plist version=\"1.0\"><dict><key>MapName</key>",
        plists::document("<key>MapName</key><string>x</string>"),
        plists::document("<key>MapName</key><dict><key>Vizir</key><string>x</string></dict>"),
        plists::document("<key>MapName</key><dict><key>Vizir</key><array><string>x</string>"
                         "<dict><key>InventoryItems</key><string>y</string></dict>"
                         "</array></dict>"),
        plists::document("<key>chicago</key><dict><key>costPerCard</key><integer>"
                         "999999999999999999999</integer><key>unlockATLevel</key>"
                         "<real>nan</real></dict>"),
        plists::document("<key>vip</key><array/><key>slots</key><string>1,2</string>")};
    // These 20000 arrays are opened and not closed here, so the parser meets great depth and a
    // mismatch at once.
    std::string deep;
    for (int i = 0; i < 20000; ++i) {
        deep += "<array>";
    }
    out.push_back(plists::document("<key>MapName</key>" + deep));
    // The rows carry a negative number and the largest 32-bit int, which overflows if one is added
    // to it. 1e300 fits a double but no integer type.
    out.push_back(plists::collections(
        {{"Vizir",
          {{"chicago", "", {{-5, "<string>yes</string>", ""}, {2147483647, "<real>1e300</real>", "x"}}}}}}));
    return out;
}

}  // namespace

// A handler can survive a body and still leave state that breaks its next reader. The tests
// therefore call useEverything between bodies, so that the damage shows close to the body that
// caused it.
class HostileAnswers : public GameFixture {
  protected:
    /// Uses what the handlers left, the way screens would.
    void useEverything() {
        VizirClient& c = client();
        auto* data = CityDataManager::getInstance();
        for (int map = -1; map <= 5; ++map) {
            data->loadMapAssetsInfoData(map, CityDataManager::OWNER_SELF);
            std::vector<CitiesItems::CITYINVENTORYDATA> list;
            data->loadCitiesInventoryInfo(list, CityDataManager::OWNER_SELF);
            // Runs from one before the list to one past its end; an empty list still gives -1 and
            // 0. The cast matters: compared with an unsigned size, -1 would turn into a huge
            // number and the loop would not run at all.
            for (int city = -1; city <= static_cast<int>(list.size()); ++city) {
                data->totalUnlockedItemsInCity(city);
                data->getInventoryItemValueCount(city, 0);
                data->saveInventoryCardCount(city, 0);
                data->saveInventoryCardCount(city, -1);
                data->saveDeductInventoryCardAtOnce(city);
                data->saveItemsIntoCache(map, city, 11, -1);
            }
            // One rules object passes through all the keys, so a load also meets what the previous
            // key left in it.
            CitiesItems::CITYDATA rules;
            for (const char* key : {"vip", "slots", "highroller", "limited", "chicago", "a.b", "."}) {
                data->loadCityGamePlayData(key, rules);
            }
        }
        PowerManager::getInstance()->getRandomPower();
        PowerManager::getInstance()->getJokerCardCount();
        c.updatePowersToDataBase(ClientRecords::POWER_USED, false);
        c.callSyncChatMessages();
        c.requestRemainingBalls();
        engine::MessageBox::dismissAll();
        // Fails whatever the calls above have sent, so that nothing stays pending into the next
        // body.
        answerAll(0, "");
    }
};

// Calls ShortResponseData directly, past the request frame and its check of the status, so the
// handlers see bodies the frame might have stopped. One client takes them all, and what one body
// leaves behind is the start for the next.
TEST_F(HostileAnswers, NoBodyCrashesAnyHandler) {
    VizirClient& c = client();
    for (const std::string& body : hostileBodies()) {
        for (const char* tag : kTags) {
            c.ShortResponseData(tag, body);
        }
        EXPECT_LE(c.winnerList.size(), 100u) << "a round has a handful of winners";
        EXPECT_LE(PowerManager::getInstance()->getAvailablePowerUps().size(), 9u);
        EXPECT_GE(PlayerProfileManager::getInstance()->getPowerUpCount(), 0);
        useEverything();
    }
    for (const std::string& body : hostileLeaderboards()) {
        c.ShortResponseData("LEADERBOARD_WINNERLIST_STATUS_API", body);
    }
    // Asks for at least one recorded event, so that the test cannot pass merely because the
    // handler did nothing.
    EXPECT_FALSE(c.leaderboardEvents.empty());
}

TEST_F(HostileAnswers, NoPropertyListCrashesTheDataOrItsUsers) {
    VizirClient& c = client();
    for (const std::string& text : hostilePlists()) {
        c.ShortResponseData("FETCH_CITIES_DATA_PLIST", text);
        c.ShortResponseData("FETCH_CITIES_GAME_PLAY_DATA_PLIST", text);
        // The same tag is handled a second time as a friend's collections. The flag must be off
        // again before useEverything, which reads the player's own data, and before the next
        // text's first load.
        c.friendInventoryMode = true;
        c.ShortResponseData("FETCH_CITIES_GAME_PLAY_DATA_PLIST", text);
        c.friendInventoryMode = false;
        useEverything();
    }
}

TEST_F(HostileAnswers, ThroughTheFrameAHugeOrFailedAnswerChangesNothingButThePendingList) {
    VizirClient& c = client();
    c.makeLogin_SignUpCall(true);
    // The status is good, so size and broken content are what this answer tests.
    answer("USER_LOGIN_SIGNUP", 200, std::string(3 * 1024 * 1024, '{'));
    c.requestGameLobbySyncData();
    // The body is well formed and would set nine players; the status 500 alone must keep it out.
    answer("GAME_LOBBY_DATA_SYNC", 500, R"({"CurrentPlayer": 9})");
    EXPECT_EQ(c.getCurrentPlayersPlaying(), 0);
    EXPECT_TRUE(c.pendingRequestTags().empty());
    EXPECT_EQ(PlayerProfileManager::getInstance()->getVizirCoins(), 80000);
}
