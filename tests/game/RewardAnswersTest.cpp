// The periodic sync and the gift and reward answers.

#include "game/core/PlayerProfileManager.h"
#include "game/support/GameFixture.h"

// Canned JSON bodies go straight into the client's ShortResponseData under a request tag, and the
// tests then read what landed in the client and in the PlayerProfileManager singleton. Answers
// within a test build on one another, because the state left by one is the starting point of the
// next, so the order of the handle calls matters.
class RewardAnswers : public GameFixture {
  protected:
    void handle(const char* tag, const std::string& body) { client().ShortResponseData(tag, body); }
};

TEST_F(RewardAnswers, ThePeriodicSyncBringsDailyGiftsRewardsAndTheAccountState) {
    VizirClient& c = client();
    auto* p = PlayerProfileManager::getInstance();
    // Raised beforehand so that the check below proves the answer cleared it.
    p->setIsDailyCollected(true);
    // Coin2ShowStatus and doubleXpforSixHour carry the number 1 instead of a JSON boolean, and
    // both must read as false.
    handle("SYNC_GIFT_DAILY_NOTIFICATION_API", R"({
        "Daily": {"Status": true, "Coins": 500, "Chips": 5},
        "Gift": {"Status": true, "GiftList": [{"Id": 1, "SenderId": "s1", "Mapid": 0, "Cityid": 2, "Itemid": 4, "Qty": 2}, 8]},
        "FreeReward": {"Status": false, "RewardList": [{"Id": 9}]},
        "FreeRewardShowStatus": {"Coin1ShowStatus": true, "Coin2ShowStatus": 1},
        "DailySpinAvailable": true, "doubleXpforSixHour": 1, "status": "B", "userDailySpinCount": 3})");
    EXPECT_TRUE(c.getIsDailyAvailable());
    EXPECT_FALSE(p->getIsDailyCollected());
    EXPECT_EQ(p->getDailyVizirCoinCount(), 500);
    EXPECT_EQ(p->getDailyCreditCount(), 5);
    ASSERT_EQ(c.receivedGifts.size(), 2u);
    EXPECT_EQ(c.receivedGifts[0].senderId, "s1");
    EXPECT_EQ(c.receivedGifts[0].qty, 2);
    // The bare 8 in GiftList is no object, yet it still takes a row, with id 0.
    EXPECT_EQ(c.receivedGifts[1].id, 0);
    EXPECT_FALSE(c.getIsGiftAvailable()) << "the free rewards' status is the one that remains";
    EXPECT_TRUE(c.getCoin1AvailableToGift());
    EXPECT_FALSE(c.getCoin2AvailableToGift());
    EXPECT_TRUE(c.getIsDailySpinAvailable());
    EXPECT_FALSE(c.getDoubleXpforSixHour());
    EXPECT_TRUE(c.getUserAccessBlocked());
    EXPECT_EQ(c.getDailySpinAvailableCount(), 3);

    handle("SYNC_GIFT_DAILY_NOTIFICATION_API", R"({"FreeReward": {"Status": true, "RewardList":
        [{"Id": 9, "SenderId": "s", "Coins1": 1, "PowerUp": [1, 0, "2", 3]}, {"SenderId": "t"}]}, "status": null})");
    // The two rewards replace the two gifts of the first answer; appending would give four rows.
    ASSERT_EQ(c.receivedGifts.size(), 2u);
    EXPECT_TRUE(c.receivedGifts[0].isFreeReward);
    // The text "2" is dropped, while the number 0 is kept.
    EXPECT_EQ(c.receivedGifts[0].powerUps, (std::vector<int>{1, 0, 3}));
    EXPECT_FALSE(c.receivedGifts[1].isFreeReward);
    EXPECT_FALSE(c.getUserAccessBlocked());
    EXPECT_TRUE(c.getIsDailyAvailable()) << "kept between answers";

    // An array in place of the object still empties the list.
    handle("SYNC_GIFT_DAILY_NOTIFICATION_API", "[]");
    EXPECT_TRUE(c.receivedGifts.empty());
}

TEST_F(RewardAnswers, DailyAmountsChangeOnlyWhileTheDailyIsAvailable) {
    auto* p = PlayerProfileManager::getInstance();
    // Without a Status the 900 coins are ignored and the profile keeps the 10 it held before.
    handle("SYNC_GIFT_DAILY_NOTIFICATION_API", R"({"Daily": {"Coins": 900}})");
    EXPECT_EQ(p->getDailyVizirCoinCount(), 10);
}

TEST_F(RewardAnswers, GiftResultsShowEachMessageOncePerSend) {
    VizirClient& c = client();
    // No new send happens between these answers, so repeats add no message. Success and failure
    // are remembered apart: the success already shown does not hold back the failure text.
    for (const char* body : {R"({"Status": true})", R"({"Status": true})", R"({"Status": false})",
                             R"({"Status": false})", R"({"status": false})"}) {
        handle("USER_SEND_GIFT_TO_FB_FRIENDS", body);
    }
    EXPECT_EQ(takeMessages(), (std::vector<std::string>{"Gift Sent to Friends | Gift Sent",
                                                        "Can't send Gift | Please try again later"}));
    // The keys are lower case here, unlike Status and SenderId in the sync answer.
    handle("USER_ACCEPTED_GIFT_API", R"({"status": true, "senderid": "s1"})");
    EXPECT_TRUE(c.getIsCardAccepted());
    EXPECT_EQ(c.getGiftAcceptedForSenderID(), "s1");
}

TEST_F(RewardAnswers, PostRewardAndDailyConfirmation) {
    VizirClient& c = client();
    handle("FB_GAME_WALL_FREE_COINS_CHIPS", R"({"status": true, "chips": 5, "coins": null})");
    EXPECT_TRUE(c.wallGiftAnswered);
    EXPECT_TRUE(c.wallGiftGranted);
    EXPECT_EQ(c.wallGiftChips, 5);
    EXPECT_EQ(c.wallGiftCoins, 0);
    // Both flags are raised first so that each confirmation can be seen to clear its own.
    c.setIsDailySpinAvailable(true);
    c.setIsGiftAvailable(true);
    handle("DAILY_SPIN_ACCEPT_API_REQUESTS", R"({"Status": false, "type": "DAILY_SPIN"})");
    EXPECT_TRUE(c.getIsDailySpinAvailable());
    handle("DAILY_SPIN_ACCEPT_API_REQUESTS", R"({"Status": true, "type": "DAILY_SPIN"})");
    EXPECT_FALSE(c.getIsDailySpinAvailable());
    // The type picks the flag: DAILY_SPIN cleared the spin, DAILY_COINS clears the gift.
    handle("DAILY_SPIN_ACCEPT_API_REQUESTS", R"({"Status": true, "type": "DAILY_COINS"})");
    EXPECT_FALSE(c.getIsGiftAvailable());
}
