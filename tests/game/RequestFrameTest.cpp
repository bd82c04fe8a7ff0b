// The frame every request passes: polls that are already on their way are dropped, changes wait
// and go in order, gift sends always go, and the answer's status decides what is kept.

#include "engine/base/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "game/core/PlayerProfileManager.h"
#include "game/support/GameFixture.h"

using Frame = GameFixture;

// A poll asks for the current state, so a second one under way would add nothing and is dropped,
// not queued.
TEST_F(Frame, APollOnItsWayDropsTheSameTagUntilAnswered) {
    VizirClient& c = client();
    c.requestGameLobbySyncData();
    c.requestGameLobbySyncData();
    EXPECT_EQ(sent("GAME_LOBBY_DATA_SYNC"), 1);
    EXPECT_EQ(c.pendingRequestTags(), std::vector<std::string>{"GAME_LOBBY_DATA_SYNC"});
    // A failed answer must free the tag as well, or one server error would block this poll from
    // then on.
    answer("GAME_LOBBY_DATA_SYNC", 503, "");
    EXPECT_TRUE(c.pendingRequestTags().empty());
    c.requestGameLobbySyncData();
    EXPECT_EQ(sent("GAME_LOBBY_DATA_SYNC"), 2);
}

TEST_F(Frame, ChangesWaitAndGoOneAtATimeInOrder) {
    VizirClient& c = client();
    struct Change {
        std::function<void()> send;
        const char* tag;
    };
    // Each entry makes one kind of change and names the tag it goes out under. The loop below
    // sends it three times, so an entry must produce calls that can neither be dropped as repeats
    // nor joined.
    const std::vector<Change> changes{
        {[&, n = 0]() mutable {
             // Chips that go opposite ways keep two profile changes apart.
             VizirClient::PLAYER_SERVER_PROFILE_DATA d;
             // The lambda is mutable and keeps n between calls, which gives chips of 1, -1 and 1.
             d.chips = n++ % 2 == 0 ? 1 : -1;
             c.updatePlayerProfileDataToServer(d, "GAMEPLAY");
         },
         "UPDATE_USER_PROFILE_DATA"},
        {[&] { c.syncCitiesInventoryPlayDataToServer(1, 1, 0, 0, false); }, "SYNC_INVENTORY_DATA_CHANGES"},
        {[&] { c.callSendChatMessages("hi"); }, "CHAT_SEND_RECEV"},
        {[&] { c.callUserAcceptGiftAPI("s"); }, "USER_ACCEPTED_GIFT_API"},
        {[&] { c.callAcceptedDaily_SpinByUser("DAILY_COINS"); }, "DAILY_SPIN_ACCEPT_API_REQUESTS"},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.tag);
        // Three calls, of which one goes out and two wait. The sent count then climbs to 2 and 3
        // with the next two answers and stays at 3 after the last, when the queue is empty.
        change.send();
        change.send();
        change.send();
        EXPECT_EQ(sent(change.tag), 1) << "the later ones wait";
        const std::string firstBody = last(change.tag).request.body;
        answer(change.tag, 200, "{}");
        EXPECT_EQ(sent(change.tag), 2) << "the next goes once the first is answered";
        answer(change.tag, 0, "");  // a failed answer releases the next all the same
        EXPECT_EQ(sent(change.tag), 3);
        answer(change.tag, 200, "{}");
        EXPECT_EQ(sent(change.tag), 3) << "nothing is retried";
    }
    EXPECT_EQ(c.waitingRequestCount(), 0u);
}

TEST_F(Frame, ProfileChangesThatWaitGoAsOneWhereTheServerReadsThemAlike) {
    VizirClient& c = client();
    // Makes one change with the given amounts and one power-up marked as used, and passes it on
    // under the given status. The status matters, as changes of different status are not joined.
    auto change = [&](int coins, int chips, int power, const std::string& status) {
        VizirClient::PLAYER_SERVER_PROFILE_DATA d;
        d.coins = coins;
        d.chips = chips;
        VizirClient::shortPowerUpTag(power, d, ClientRecords::POWER_USED);
        c.updatePlayerProfileDataToServer(d, status);
    };
    // Goes out at once, so its body is fixed and the changes after it cannot join it.
    change(1, 0, 0, "GAMEPLAY");  // on its way
    for (int i = 0; i < 10; ++i) {
        // Ten changes join into coins 10 * 10 = 100 and chips 10 * -2 = -20. The powers 3 and 4
        // take turns, which gives five uses of each.
        change(10, -2, i % 2 == 0 ? 3 : 4, "GAMEPLAY");
    }
    EXPECT_EQ(c.waitingRequestCount(), 1u) << "ten changes wait as one";
    change(5, 0, 0, "SLOTS_GAMEPLAY");  // another status waits apart
    change(0, 3, 0, "GAMEPLAY");        // only the last change that waits takes a new one: order holds
    // Joins the change just before it, so the last request carries coins 0 + 7 and chips 3 + 0.
    // Neither joins the first batch, because the slots change stands between them.
    change(7, 0, 0, "GAMEPLAY");
    EXPECT_EQ(c.waitingRequestCount(), 3u);
    answer("UPDATE_USER_PROFILE_DATA", 200, "{}");
    const std::string joined = last("UPDATE_USER_PROFILE_DATA").request.body;
    EXPECT_NE(joined.find("coins=100&chips=-20&"), std::string::npos) << joined;
    EXPECT_NE(joined.find("powerSingleDaub=-5&powerDoubleDaub=-5&"), std::string::npos) << joined;
    answer("UPDATE_USER_PROFILE_DATA", 200, "{}");
    EXPECT_NE(last("UPDATE_USER_PROFILE_DATA").request.body.find("status=SLOTS_GAMEPLAY"), std::string::npos);
    answer("UPDATE_USER_PROFILE_DATA", 200, "{}");
    EXPECT_NE(last("UPDATE_USER_PROFILE_DATA").request.body.find("coins=7&chips=3&"), std::string::npos);
    // Fourteen changes went out in four requests.
    EXPECT_EQ(sent("UPDATE_USER_PROFILE_DATA"), 4);
}

TEST_F(Frame, AClaimForAnotherCardWaitsWhileAnExactRepeatIsDropped) {
    VizirClient& c = client();
    c.callGameOverForUser(1);
    // Repeats the claim that is on its way and is dropped. The repeat for card 2 matches a claim
    // that is still waiting and is dropped too, which leaves one in the queue.
    c.callGameOverForUser(1);
    c.callGameOverForUser(2);
    c.callGameOverForUser(2);
    EXPECT_EQ(sent("GAME_OVER_API_CARD_VIZIR"), 1);
    EXPECT_EQ(c.waitingRequestCount(), 1u);
    answer("GAME_OVER_API_CARD_VIZIR", 200, R"({"Status": true, "CardId": 1})");
    EXPECT_EQ(sent("GAME_OVER_API_CARD_VIZIR"), 2);
    EXPECT_TRUE(last("GAME_OVER_API_CARD_VIZIR").request.body.ends_with("cardid=2"));
}

// Gift sends neither wait nor count as repeats of each other, so the same tag can stand in the
// pending list several times. An answer must then remove one entry, not all entries with that tag.
TEST_F(Frame, GiftSendsAllGoAtOnceAndEachAnswerRemovesOne) {
    VizirClient& c = client();
    for (int i = 0; i < 3; ++i) {
        c.callUserSendGiftToFriends("", "f" + std::to_string(i), 0, 0, 0, 1, "GIFT", 0, "");
    }
    EXPECT_EQ(sent("USER_SEND_GIFT_TO_FB_FRIENDS"), 3);
    EXPECT_EQ(c.pendingRequestTags().size(), 3u);
    // Clears the mark so that the first good answer can show its notice. The other two find it set
    // again and stay silent, so one message comes from three answers.
    c.giftSentNoticeShown = false;
    for (int i = 0; i < 3; ++i) {
        answer("USER_SEND_GIFT_TO_FB_FRIENDS", 200, R"({"Status": true})");
    }
    EXPECT_TRUE(c.pendingRequestTags().empty());
    EXPECT_EQ(takeMessages(), std::vector<std::string>{"Gift Sent to Friends | Gift Sent"});
}

TEST_F(Frame, DeniedLoginMarkFollowsTheAnswersStatus) {
    VizirClient& c = client();
    struct Step {
        bool session;
        int status;
        const char* body;
        bool deniedAfter;
    };
    // Starting from denied where the step says so.
    const Step steps[] = {
        {false, 419, "", false},                               // an empty 419 changes nothing
        {false, 419, "denied", true},                          // a 419 with a body denies
        {false, 200, "{}", true},                              // a guest's good answer keeps the mark
        {true, 200, "{}", false},                              // with a session a good answer clears it
        {true, 419, "x", true},       {true, 200, "", false},  // also when the good answer is empty
    };
    for (const Step& s : steps) {
        social().loggedIn = s.session;
        c.callGiftDailyNotificationAPI();
        answer("SYNC_GIFT_DAILY_NOTIFICATION_API", s.status, s.body);
        EXPECT_EQ(c.getLogginDenied(), s.deniedAfter) << s.status << " " << s.body;
    }
}

TEST_F(Frame, TheSignInAnswersHashIsStoredAndSentFromTheNextRun) {
    // The hash header is sent with a social session only; a guest's requests do not have it.
    social().loggedIn = true;
    VizirClient* c = &client();
    c->makeLogin_SignUpCall(true);
    EXPECT_EQ(header(last("USER_LOGIN_SIGNUP").request, "DevHeader"), "") << "sent empty on a first run";
    answer("USER_LOGIN_SIGNUP", 200, R"({"id": 7, "HashCode": "abc"})");
    EXPECT_EQ(engine::KeyValueStore::shared().getString("SER_DEF_KEY_SALT"), "abc");
    // The header is filled from the store, so this request already carries the hash that the
    // answer above put there.
    c->callGiftDailyNotificationAPI();
    EXPECT_EQ(header(last("SYNC_GIFT_DAILY_NOTIFICATION_API").request, "DevHeader"), "abc");
}

TEST_F(Frame, NeitherTokenNorHashReachesTheLogAtAnyLevel) {
    // The most talkative level is the one most likely to print a header or body. The level
    // outlives the test, so it is set back below.
    engine::log::setLevel(engine::LogLevel::Debug);
    social().loggedIn = true;
    social().token = "SECRET-TOKEN";
    // Capture starts before the client is first asked for, so that its early log lines are
    // searched as well.
    testing::internal::CaptureStderr();
    VizirClient& c = client();
    c.makeLogin_SignUpCall(true);
    answer("USER_LOGIN_SIGNUP", 200, R"({"id": 7, "HashCode": "SECRET-HASH"})");
    c.callGiftDailyNotificationAPI();
    c.getMyOnlineFriendsInfo();
    answerAll(200, "[]");
    const std::string logged = testing::internal::GetCapturedStderr();
    engine::log::setLevel(engine::LogLevel::Info);
    // Without this check an empty capture would pass the two searches below.
    EXPECT_NE(logged.find("USER_LOGIN_SIGNUP"), std::string::npos) << "the log was captured";
    EXPECT_EQ(logged.find("SECRET-TOKEN"), std::string::npos);
    EXPECT_EQ(logged.find("SECRET-HASH"), std::string::npos);
}

TEST_F(Frame, AbsoluteCurrenciesKeepTheChangesStillWaiting) {
    VizirClient& c = client();
    auto* profile = PlayerProfileManager::getInstance();
    // A slot spin takes 200 coins and pays 500: the screen changes the profile and sends both.
    profile->setVizirCoins(1000 - 200 + 500);
    VizirClient::PLAYER_SERVER_PROFILE_DATA bet;
    bet.coins = -200;
    c.updatePlayerProfileDataToServer(bet, "SLOTS_GAMEPLAY");
    VizirClient::PLAYER_SERVER_PROFILE_DATA win;
    win.coins = 500;
    win.chips = 7;
    // The bet is already on its way, so the win cannot join it and waits.
    c.updatePlayerProfileDataToServer(win, "SLOTS_GAMEPLAY");
    // The server has seen the bet only.
    answer("UPDATE_USER_PROFILE_DATA", 200, R"({"Status": true, "coins": 800, "chips": 70000})");
    EXPECT_EQ(profile->getVizirCoins(), 1300);
    EXPECT_EQ(profile->getVizirCredits(), 70007);
    // Nothing waits any more, so these totals are taken unchanged.
    answer("UPDATE_USER_PROFILE_DATA", 200, R"({"Status": true, "coins": 1300, "chips": 70007})");
    EXPECT_EQ(profile->getVizirCoins(), 1300);
    EXPECT_EQ(profile->getVizirCredits(), 70007);
}

TEST_F(Frame, AChangeOfThePreviousAccountNeitherSetsNorShiftsTheNewPlayersCurrencies) {
    VizirClient& c = client();
    auto* profile = PlayerProfileManager::getInstance();
    profile->setPlayerUserID(5);
    VizirClient::PLAYER_SERVER_PROFILE_DATA spend;
    spend.coins = -200;
    // The first spend goes out and the second waits, both under user 5.
    c.updatePlayerProfileDataToServer(spend, "GAMEPLAY");
    c.updatePlayerProfileDataToServer(spend, "GAMEPLAY");
    // The player signs out; the guest of the device signs in while both changes are on their way.
    profile->setPlayerUserID(9);
    profile->setVizirCoins(300);
    // Answers a request of user 5 while user 9 is playing. The 7800 must not be taken over, and
    // the spend still waiting must not be added to the 300 either.
    answer("UPDATE_USER_PROFILE_DATA", 200, R"({"Status": true, "coins": 7800, "chips": 50})");
    EXPECT_EQ(profile->getVizirCoins(), 300);
    EXPECT_EQ(profile->getVizirCredits(), 70000) << "the start value stays";
    VizirClient::PLAYER_SERVER_PROFILE_DATA own;
    own.coins = 40;
    // Waits behind the second spend, which went out when the first was answered. That is why the
    // last request sent still carries userid=5: the id is fixed when the change is made, not when
    // it is sent.
    c.updatePlayerProfileDataToServer(own, "GAMEPLAY");
    EXPECT_NE(last("UPDATE_USER_PROFILE_DATA").request.body.find("userid=5&coins=-200&"), std::string::npos)
        << "the earlier player's change still goes, as theirs";
    answer("UPDATE_USER_PROFILE_DATA", 200, R"({"Status": true, "coins": 7600, "chips": 50})");
    EXPECT_EQ(profile->getVizirCoins(), 300);
    // Now the request was user 9's own, so its total of 300 + 40 = 340 is applied.
    answer("UPDATE_USER_PROFILE_DATA", 200, R"({"Status": true, "coins": 340, "chips": 70000})");
    EXPECT_EQ(profile->getVizirCoins(), 340) << "the new player's own answer counts";
}

TEST_F(Frame, WaitingChangesGoOutAtShutdown) {
    VizirClient& c = client();
    // The item number differs each time; one request goes out and the other two wait.
    for (int i = 0; i < 3; ++i) {
        c.syncCitiesInventoryPlayDataToServer(i, 1, 0, 0, false);
    }
    EXPECT_EQ(c.waitingRequestCount(), 2u);
    // From now on the server answers at once; the flush delivers each answer, which sends the next.
    autoAnswer_ = [](const engine::HttpRequest&) {
        engine::HttpResponse ok;
        ok.status = 200;
        ok.body = R"({"status": true})";
        return std::optional(ok);
    };
    // The first request went out before autoAnswer_ was set, so it has to be answered by hand.
    // That lets the queue move, and the flush takes care of the rest.
    answer("SYNC_INVENTORY_DATA_CHANGES", 200, R"({"status": true})");
    c.sendWaitingRequests(1.0);
    EXPECT_EQ(sent("SYNC_INVENTORY_DATA_CHANGES"), 3);
    EXPECT_EQ(c.waitingRequestCount(), 0u);
    EXPECT_TRUE(c.pendingRequestTags().empty());
}
