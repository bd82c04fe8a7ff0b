// The sign-in answer fills the profile, the power-up pool and the client, and asks for the data
// that follows; a profile change's answer brings the level and the currencies.

#include "engine/storage/KeyValueStore.h"
#include "game/core/PlayerProfileManager.h"
#include "game/core/PowerKind.h"
#include "game/core/PowerManager.h"
#include "game/support/GameFixture.h"

using SignIn = GameFixture;

// The tests send a real request through the client, answer it by tag, and check where each value
// ends up: the profile, the key-value store, the power-up pool or the client. This first one also
// pins the order of the requests that follow a sign-in. The later ones cover the blocked account,
// a missing power list, the level change in a profile update's answer, and the form body sent when
// a power is used. The profile and the pool are singletons, so state carries over between steps of
// a test.
TEST_F(SignIn, AnAnswerFillsTheProfileAndAsksForTheCityDataCollectionsAndMarketing) {
    VizirClient& c = client();
    c.makeLogin_SignUpCall(true);
    answer("USER_LOGIN_SIGNUP", 200, R"({"id": 5001, "coins": 1234, "chips": 55, "experienceLevel": 7,
        "levelPoints": 90, "daub": 3, "color": 2, "status": "A", "purchasedDaubs": [1, 5, 99, -1, "2"],
        "power": [0, 2, 1], "slotslevel": 4, "slotslevelpercent": 40, "HashCode": "h", "AndroidUrl": null,
        "IosUrl": "ios", "LevelPercent": 33})");
    auto* p = PlayerProfileManager::getInstance();
    EXPECT_EQ(p->getPlayerUserID(), 5001);
    // The user id is also written to the key-value store, not just held in memory.
    EXPECT_EQ(engine::KeyValueStore::shared().getInt("VIZIR_PLAYERUSERID"), 5001);
    EXPECT_EQ(p->getVizirCoins(), 1234);
    EXPECT_EQ(p->getVizirCredits(), 55);
    EXPECT_EQ(p->getUserLevel(), 7);
    EXPECT_EQ(p->getUserLevelPoints(), 90);
    EXPECT_EQ(p->getActiveDaubTag(), 3);
    EXPECT_EQ(p->getActiveDaubColorIndex(), 2);
    EXPECT_TRUE(p->isDaubIndexUnlocked(1));
    EXPECT_TRUE(p->isDaubIndexUnlocked(5));
    EXPECT_FALSE(p->isDaubIndexUnlocked(2)) << "a text is not a dauber";
    EXPECT_EQ(p->getSlotsLevel(), 4);
    EXPECT_EQ(p->getSlotsLevelPercentage(), 40);
    EXPECT_EQ(p->getLevelCompletePercentage(), 33);
    EXPECT_EQ(c.getIOSMarketURL(), "ios");
    // A null address is kept as an empty text.
    EXPECT_EQ(c.getAndroidMarketURL(), "");
    EXPECT_FALSE(c.getUserAccessBlocked());
    const auto pool = PowerManager::getInstance()->getAvailablePowerUps();
    // In the power list the position is the kind and the value is its count, so [0, 2, 1] gives
    // three entries, including the one with none left. Entry 1 is kind 1 with two available, and
    // the total is 0 + 2 + 1 = 3.
    ASSERT_EQ(pool.size(), 3u);
    EXPECT_EQ(pool[1]->getPowerName(), 1);
    EXPECT_EQ(pool[1]->getTotalAvailableCount(), 2);
    EXPECT_EQ(p->getPowerUpCount(), 3);

    std::vector<std::string> followUps;
    for (auto* r : gameRequests()) {
        followUps.push_back(r->request.tag);
    }
    // The whole list is compared, so an extra request or a changed order fails as well.
    EXPECT_EQ(followUps,
              (std::vector<std::string>{"USER_LOGIN_SIGNUP", "FETCH_CITIES_DATA_PLIST",
                                        "FETCH_CITIES_GAME_PLAY_DATA_PLIST", "GAME_ADD_MARKETING_URLS"}));
}

TEST_F(SignIn, OnlyTheExactStatusBBlocksAndABlockedAccountAsksForNothingMore) {
    struct Case {
        const char* status;
        bool blocked;
    };
    for (const Case& k :
         {Case{R"("B")", true}, Case{R"("b")", false}, Case{"null", false}, Case{R"("BB")", false}}) {
        SCOPED_TRACE(k.status);
        VizirClient& c = client();
        // The loop shares one client and its record of requests, so the follow-up is counted as a
        // difference from here.
        const int before = sent("FETCH_CITIES_DATA_PLIST");
        c.makeLogin_SignUpCall(true);
        answer("USER_LOGIN_SIGNUP", 200, std::string(R"({"status": )") + k.status + "}");
        EXPECT_EQ(c.getUserAccessBlocked(), k.blocked);
        EXPECT_EQ(sent("FETCH_CITIES_DATA_PLIST") - before, k.blocked ? 0 : 1);
        answerAll(0, "");  // the follow-ups are of no interest here
    }
}

TEST_F(SignIn, WithoutAPowerListThePoolIsEmptied) {
    VizirClient& c = client();
    c.makeLogin_SignUpCall(true);
    // The answer has an id but no power key, which counts as owning none.
    answer("USER_LOGIN_SIGNUP", 200, R"({"id": 1})");
    EXPECT_TRUE(PowerManager::getInstance()->getAvailablePowerUps().empty());
    EXPECT_EQ(PlayerProfileManager::getInstance()->getPowerUpCount(), 0);
}

TEST_F(SignIn, AChangesAnswerRaisesTheLevelOnlyWhenItGrew) {
    struct Case {
        const char* answer;
        int level;
        bool levelUp;
        int levelUpCount;
    };
    // Each case starts from level 5. A rise to 7 sets the flag and a count of 7 - 5 = 2, while an
    // equal level sets neither. Status must be the boolean true: false, the text "true" or no
    // Status at all leaves the level alone.
    const Case cases[] = {
        {R"({"Status": true, "ExperienceLevel": 5})", 5, false, 0},
        {R"({"Status": true, "ExperienceLevel": 7, "LevelPoint": 3, "LevelPercent": 9})", 7, true, 2},
        {R"({"Status": false, "ExperienceLevel": 9})", 5, false, 0},
        {R"({"Status": "true", "ExperienceLevel": 9})", 5, false, 0},
        {R"({"ExperienceLevel": 9})", 5, false, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.answer);
        auto* p = PlayerProfileManager::getInstance();
        // The profile keeps its values between cases, so the level, flag and count are put back
        // before each one.
        p->setUserLevel(5);
        p->setIsUserLevelUp(false);
        p->setLevelUpCount(0);
        client().updatePlayerProfileDataToServer({}, "GAMEPLAY");
        answer("UPDATE_USER_PROFILE_DATA", 200, k.answer);
        EXPECT_EQ(p->getUserLevel(), k.level);
        EXPECT_EQ(p->getIsUserLevelUp(), k.levelUp);
        EXPECT_EQ(p->getLevelUpCount(), k.levelUpCount);
    }
}

TEST_F(SignIn, AUsedPowerIsSentAsMinusOneOfItsKind) {
    VizirClient& c = client();
    auto* pool = PowerManager::getInstance();
    std::vector<PowerEntry> onlySingleDaubs;
    // Single daub is the one kind with a count above zero, which makes the random draw below
    // predictable.
    for (int kind = 0; kind < 9; ++kind) {
        onlySingleDaubs.push_back(std::make_shared<InGamePowerUps>(0.f, kind, kind == SINGLE_DAUB ? 2 : 0));
    }
    pool->setPowerInstance(onlySingleDaubs);
    // The draw comes before the update, whose body is then expected to name the drawn kind.
    ASSERT_TRUE(pool->getRandomPower());
    c.updatePowersToDataBase(ClientRecords::POWER_USED, false);
    const std::string body = last("UPDATE_USER_PROFILE_DATA").request.body;
    // Sent as a change of minus one, not as the new total. The ampersands on both sides make sure
    // the whole field matches.
    EXPECT_NE(body.find("&powerSingleDaub=-1&"), std::string::npos) << body;
    EXPECT_NE(body.find("&levelPoints=-1&"), std::string::npos);
    EXPECT_TRUE(body.ends_with("&slotslevel=0&slotslevelpercent=1&doubleXpforSixHour=false&status=GAMEPLAY"))
        << body;
    answer("UPDATE_USER_PROFILE_DATA", 200, "{}");
    // With true as the second argument the joker is reported instead of the kind drawn.
    c.updatePowersToDataBase(ClientRecords::POWER_USED, true);
    EXPECT_NE(last("UPDATE_USER_PROFILE_DATA").request.body.find("&powerJoker=-1&"), std::string::npos);
}
