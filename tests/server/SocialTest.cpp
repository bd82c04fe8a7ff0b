/*
 * Plays out what two social accounts can do with each other: send gifts, accept them, see who is
 * online and follow a friend into a room. The helpers wrap the game's requests, and the tests
 * check each step twice over, by the answer to the request and by what the other account then sees
 * through a sync, a profile or the inventory. The steps within a test build on each other, since
 * stock, pending gifts and the time of the last gift stay on the server between calls.
 */
#include "ServerFixture.h"

namespace {

// Requests built from the fixture's SocialPerson. The spelling of the field names and of the
// answer keys, such as Status here and status there, is part of the protocol and has to match
// exactly, because JSON members are looked up by exact case.
struct SocialTest : ServerFixture {
    // Fetches what waits for a player, such as pending gifts. The header carries the hash that
    // signing in returned, so the person must come from connect.
    rapidjson::Document sync(const SocialPerson& p, const std::string& device) {
        return call("/Api/Sync/PostSync1/",
                    {{"facebookid", p.socialId}, {"deviceid", device}, {"userid", std::to_string(p.id)}},
                    {{"DevHeader", p.hash}});
    }
    // Sends chips or power-ups that need no stock. The sender is named by the game account's
    // number but the receiver by the social id. The powers are eight counts separated by commas,
    // or empty for a gift of chips alone.
    bool sendFree(const SocialPerson& from, const std::string& to, int chips, const std::string& powers) {
        return call("/Api/Gift/PostSendGift", {{"senderId", std::to_string(from.id)},
                                               {"recieverId", to},
                                               {"mapId", "0"},
                                               {"cityId", "0"},
                                               {"itemId", "0"},
                                               {"qty", "0"},
                                               {"type", "FreeReward"},
                                               {"coins", std::to_string(chips)},
                                               {"powerup", powers}})["Status"]
            .GetBool();
    }
    // Sends one piece of an item, named by its map, city and item number. The type is SHARE to
    // give from the sender's stock or GIFT for the items that are free to give. The return value
    // tells whether the server agreed.
    bool sendItem(const SocialPerson& from, const SocialPerson& to, const char* type, int map, int city,
                  int item) {
        return call("/Api/Gift/PostSendGift", {{"senderId", std::to_string(from.id)},
                                               {"recieverId", to.socialId},
                                               {"mapId", std::to_string(map)},
                                               {"cityId", std::to_string(city)},
                                               {"itemId", std::to_string(item)},
                                               {"qty", "1"},
                                               {"type", type},
                                               {"coins", "0"},
                                               {"powerup", ""}})["Status"]
            .GetBool();
    }
    // Takes what one sender has waiting for this player; both are named by social id here, unlike
    // in the send requests. Returns false when nothing was left to take.
    bool accept(const SocialPerson& me, const SocialPerson& from) {
        return call("/Api/Gift/PostGiftRejectAccept/",
                    {{"userid", me.socialId}, {"senderid", from.socialId}})["status"]
            .GetBool();
    }
    // Posts a profile update whose amounts are zero by default, and returns the profile from the
    // answer. It serves as a way to read the balance: the gift test calls it before and after
    // accepting and expects a difference of exactly the one chip given.
    rapidjson::Document profile(const SocialPerson& p, int coins = 0) {
        return call("/Api/Update/PostUpdate/", {{"userid", std::to_string(p.id)},
                                                {"coins", std::to_string(coins)},
                                                {"chips", "0"},
                                                {"daily", "0"},
                                                {"experienceLevel", "0"},
                                                {"levelPoints", "-1"},
                                                {"powerDoubleXp", "0"},
                                                {"powerDoubleWin", "0"},
                                                {"powerPresentBox", "0"},
                                                {"powerSingleDaub", "0"},
                                                {"powerDoubleDaub", "0"},
                                                {"powerMoneySquare", "0"},
                                                {"powerSuperCharger", "0"},
                                                {"powerInstantWin", "0"},
                                                {"powerJoker", "0"},
                                                {"daubId", "-1"},
                                                {"daubActive", "-1"},
                                                {"colorActive", "-1"},
                                                {"slotslevel", "0"},
                                                {"slotslevelpercent", "1"},
                                                {"doubleXpforSixHour", "false"},
                                                {"status", "GAMEPLAY"}});
    }
    /// The count of one item in the player's collections, read from the property list.
    int itemCount(const SocialPerson& p, const std::string& itemName) {
        // The answer is a property list and not JSON, so it goes through post and is searched as
        // text.
        const auto answer = post("/Api/CityData/PostInventoryDataList/", {{"userid", std::to_string(p.id)}});
        const auto at = answer.body.find("<string>" + itemName + "</string>");
        // An item's count stands before its name, so the search runs backwards from the name to
        // the nearest count. The name must be present in the answer and spelled as the world file
        // has it.
        const auto count = answer.body.rfind("<key>ItemCount</key><integer>", at);
        // The marker is 29 characters long, so this starts at the first digit; stoi stops at the
        // tag that follows the number. Changing the marker means changing the 29 too.
        return std::stoi(answer.body.substr(count + 29));
    }
};

TEST_F(SocialTest, FreeGiftsAndItemsPassBetweenTwoAccountsOnceEach) {
    const auto ana = connect("Ana", "device-a");
    const auto ben = connect("Ben", "device-b");

    EXPECT_TRUE(sendFree(ana, ben.socialId, 1, ""));
    EXPECT_FALSE(sendFree(ana, ben.socialId, 1, "")) << "one chip every six hours";
    EXPECT_FALSE(sync(ana, "device-a")["FreeRewardShowStatus"]["Coin1ShowStatus"].GetBool());
    // Power-ups go through although the chip was just refused, so the two kinds of free gift are
    // held back separately.
    EXPECT_TRUE(sendFree(ana, ben.socialId, 0, "0,1,0,0,2,0,0,0"));

    auto inbox = sync(ben, "device-b");
    ASSERT_TRUE(inbox["FreeReward"]["Status"].GetBool());
    // A reference into inbox, so that document must stay alive and unchanged while the rewards are
    // read.
    const auto& rewards = inbox["FreeReward"]["RewardList"];
    ASSERT_EQ(rewards.Size(), 2u);
    EXPECT_EQ(rewards[0]["SenderId"].GetString(), ana.socialId);
    EXPECT_EQ(rewards[0]["Coins1"].GetInt(), 1);
    // Index 4 of the eight counts sent above, where the gift had its 2.
    EXPECT_EQ(rewards[1]["PowerUp"][4].GetInt(), 2);

    // Read before accepting, so that the check compares with the balance at this moment and does
    // not depend on what a new account starts with.
    const auto before = profile(ben);
    EXPECT_TRUE(accept(ben, ana));
    EXPECT_FALSE(accept(ben, ana)) << "accepted gifts are credited once";
    EXPECT_EQ(profile(ben)["chips"].GetInt(), before["chips"].GetInt() + 1);
    EXPECT_EQ(sync(ben, "device-b")["FreeReward"]["RewardList"].Size(), 0u);

    // An item is shared only from stock; the first two items of a day-map city are free to give.
    EXPECT_FALSE(sendItem(ana, ben, "SHARE", 0, 3, 5));
    call("/Api/CityData/PostUpdateInventory/", {{"mapid", "0"},
                                                {"cityid", "3"},
                                                {"itemid", "5"},
                                                {"itemcount", "1"},
                                                {"userid", std::to_string(ana.id)},
                                                {"allcount", "false"}});
    EXPECT_TRUE(sendItem(ana, ben, "SHARE", 0, 3, 5));
    // Item 5 of this city is the Alphorn. Sharing took the only one, so the sender is back at
    // none.
    EXPECT_EQ(itemCount(ana, "Alphorn"), 0);
    EXPECT_TRUE(sendItem(ana, ben, "GIFT", 0, 3, 1));
    // Item 7 is not among the first two, so it cannot be given for free.
    EXPECT_FALSE(sendItem(ana, ben, "GIFT", 0, 3, 7));
    const auto gifts = sync(ben, "device-b");
    // Refers to gifts, a document of its own that the accept request below does not touch, so the
    // ids can still be compared afterwards.
    const auto& items = gifts["Gift"]["GiftList"];
    ASSERT_EQ(items.Size(), 2u);
    EXPECT_EQ(items[0]["Cityid"].GetInt(), 3);
    EXPECT_EQ(items[0]["Itemid"].GetInt(), 5);
    // The answer names the gifts it took.
    const auto taken =
        call("/Api/Gift/PostGiftRejectAccept/", {{"userid", ben.socialId}, {"senderid", ana.socialId}});
    ASSERT_TRUE(taken["status"].GetBool());
    ASSERT_EQ(taken["giftids"].Size(), 2u);
    EXPECT_EQ(taken["giftids"][0].GetInt(), items[0]["Id"].GetInt());
    EXPECT_EQ(taken["giftids"][1].GetInt(), items[1]["Id"].GetInt());
    // Items reach the receiver's collection on accepting: one from the sender's stock and one that
    // was free to give.
    EXPECT_EQ(itemCount(ben, "Alphorn"), 1);
    EXPECT_EQ(itemCount(ben, "Cuckoo Clock"), 1);

    // The clock has stood still since the first gift, so this is exactly six hours later,
    // 21,600,000 milliseconds. The limit must therefore end at six hours and not just after.
    clock.advance(6LL * 3600 * 1000);
    EXPECT_TRUE(sendFree(ana, ben.socialId, 1, "")) << "six hours later the chip may go again";
}

TEST_F(SocialTest, FriendsSeeEachOtherOnlineAndJoinTheirRoom) {
    const auto ana = connect("Ana", "device-a");
    const auto ben = connect("Ben", "device-b");
    const auto friends = call("/Api/Facebook/FbOnlineFriendList/", {{"accesstoken", ana.token}});
    bool sawBen = false;
    int house = 0;
    for (const auto& f : friends.GetArray()) {
        // Both the account number and the social id have to match in the same entry, and the
        // friend must show as online, which signing in is enough for.
        sawBen = sawBen || (f["Id"].GetInt() == ben.id && f["Status"].GetBool() &&
                            f["FacebookId"].GetString() == ben.socialId);
        // Comparing with a std::string compares the text; two plain char pointers would compare
        // addresses.
        house += f["Name"].GetString() != std::string("Ben") ? 1 : 0;
    }
    EXPECT_TRUE(sawBen);
    EXPECT_GT(house, 0) << "house players are friends too";

    // The friend is signed in but has not entered a room, so there is nothing to join. The refusal
    // comes as a normal answer with a message, not as an error status, which call would report.
    const auto notThere = call("/Api/Facebook/PostFBFriendJoin/", {{"userid", std::to_string(ana.id)},
                                                                   {"frienduserid", std::to_string(ben.id)}});
    EXPECT_FALSE(notThere["status"].GetBool());
    EXPECT_TRUE(notThere.HasMember("message"));
    // Asking for a room on map 1 puts the friend in it; the same join request now succeeds and
    // leads to that room and map.
    const long long room =
        call("/Api/Room/PostGetRoom/",
             {{"mapid", "1"}, {"cityid", "0"}, {"userid", std::to_string(ben.id)}})["RoomId"]
            .GetInt64();
    const auto joined = call("/Api/Facebook/PostFBFriendJoin/",
                             {{"userid", std::to_string(ana.id)}, {"frienduserid", std::to_string(ben.id)}});
    EXPECT_TRUE(joined["status"].GetBool());
    EXPECT_EQ(joined["roomid"].GetInt64(), room);
    EXPECT_EQ(joined["mapid"].GetInt(), 1);

    const auto me = call("/Social/Me", {{"accesstoken", ana.token}});
    EXPECT_EQ(me["id"].GetString(), ana.socialId);
    EXPECT_STREQ(me["first_name"].GetString(), "Ana");
    EXPECT_EQ(call("/Social/InvitableFriends", {{"accesstoken", ana.token}})["data"].Size(), 10u);
}

}  // namespace
