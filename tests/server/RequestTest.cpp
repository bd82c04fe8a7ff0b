/*
 * Drives the server's form protocol through single requests and checks statuses, bodies and the
 * stored profile. One table sends malformed or unknown input and expects a refusal with a reason,
 * and a sign-in before and after shows that nothing was changed. The other tests follow one
 * account through levels, devices, blocking and the step from guest to connected player. Time is
 * moved by the fixture's clock, so six hours pass at once.
 */
#include "ServerFixture.h"

namespace {

struct RequestTest : ServerFixture {
    // Amounts are strings so that a test can send whatever it likes. The default of -1 for points
    // leaves the total as it is, which lets a request change only coins, chips or the doubling.
    std::string profileChange(int user, const std::string& coins, const std::string& chips,
                              const std::string& points = "-1", const std::string& doubleXp = "false") {
        return form({{"userid", std::to_string(user)},
                     {"coins", coins},
                     {"chips", chips},
                     {"daily", "0"},
                     {"experienceLevel", "0"},
                     {"levelPoints", points},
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
                     {"doubleXpforSixHour", doubleXp},
                     {"status", "GAMEPLAY"}});
    }
    // Signs the guest in again and returns the raw answer, which serves as a snapshot of the
    // profile. Token and device are the same text, so it finds the same guest each time.
    std::string profileOf(const std::string& device) {
        return client
            ->post("/Api/Facebook/PostfbloginNew",
                   "accesstoken=" + device + "&deviceid=" + device + "&loginstatus=1")
            .body;
    }
};

TEST_F(RequestTest, BadRequestsAreRefusedAndChangeNothing) {
    const int me = signInGuest("steady");
    const long long room = call("/Api/Room/PostGetRoom/",
                                {{"mapid", "0"}, {"cityid", "0"}, {"userid", std::to_string(me)}})["RoomId"]
                               .GetInt64();
    const std::string u = std::to_string(me);
    const std::string r = std::to_string(room);
    const std::string before = profileOf("steady");

    struct Case {
        const char* what;
        std::string method;
        std::string path;
        std::string body;
        int status;
    };
    // The bodies are written by hand because a form builder could not produce a repeated field, a
    // bad escape or a field without "=". Broken or out-of-range input gets 400, things that do not
    // exist 404, a wrong method 405, too large a body 413 and an unknown social token 401. Paths
    // match by exact case, and "%FF%FE" is refused because it is not valid UTF-8. A message of
    // "+++" decodes to three spaces and counts as empty. The status word is swapped by replacing
    // the eight letters of GAMEPLAY.
    const std::vector<Case> cases = {
        {"unknown path", "POST", "/Api/Nothing/", "", 404},
        {"path in the wrong case", "POST", "/api/Room/PostStatus/",
         "mapid=0&cityid=0&roomid=" + r + "&userid=" + u, 404},
        {"GET of a form path", "GET", "/Api/Room/PostStatus/", "", 405},
        {"missing field", "POST", "/Api/Room/PostGetRoom/", "mapid=0&userid=" + u, 400},
        {"number that is not one", "POST", "/Api/Room/PostGetRoom/", "mapid=0&cityid=x1&userid=" + u, 400},
        {"number too large", "POST", "/Api/Room/PostGetRoom/", "mapid=0&cityid=99999999999&userid=" + u, 400},
        {"repeated field", "POST", "/Api/Room/PostGetRoom/", "mapid=0&mapid=1&cityid=0&userid=" + u, 400},
        {"bad escape", "POST", "/Api/Room/PostGetRoom/", "mapid=0&cityid=0%G1&userid=" + u, 400},
        {"field without a value sign", "POST", "/Api/Room/PostGetRoom/", "mapid&cityid=0&userid=" + u, 400},
        {"oversized body", "POST", "/Api/Room/PostGetRoom/",
         "mapid=0&cityid=0&userid=" + u + "&pad=" + std::string(70000, 'a'), 413},
        {"unknown user", "POST", "/Api/Room/PostGetRoom/", "mapid=0&cityid=0&userid=999999", 404},
        {"unknown city", "POST", "/Api/Room/PostGetRoom/", "mapid=0&cityid=28&userid=" + u, 404},
        {"unknown map", "POST", "/Api/Room/PostGetRoom/", "mapid=7&cityid=0&userid=" + u, 404},
        {"unknown room", "POST", "/Api/Instance/PostGameStart/",
         "mapid=0&cityid=0&roomid=424242&userid=" + u + "&cards=1", 404},
        {"room of another city", "POST", "/Api/Instance/PostGameStart/",
         "mapid=0&cityid=1&roomid=" + r + "&userid=" + u + "&cards=1", 404},
        {"five cards", "POST", "/Api/Instance/PostGameStart/",
         "mapid=0&cityid=0&roomid=" + r + "&userid=" + u + "&cards=5", 400},
        {"unknown card", "POST", "/Api/Win/PostWin/",
         "mapid=0&cityid=0&roomid=" + r + "&instanceid=1&userid=" + u + "&cardid=9", 400},
        {"chat that is not text", "POST", "/Api/Chat/PostChat/",
         "mapid=0&cityid=0&roomid=" + r + "&senderid=" + u + "&msg=%FF%FE&msgid=0", 400},
        {"chat of 101 letters", "POST", "/Api/Chat/PostChat/",
         "mapid=0&cityid=0&roomid=" + r + "&senderid=" + u + "&msg=" + std::string(101, 'a') + "&msgid=0",
         400},
        {"chat of nothing", "POST", "/Api/Chat/PostChat/",
         "mapid=0&cityid=0&roomid=" + r + "&senderid=" + u + "&msg=+++&msgid=0", 400},
        {"item out of range", "POST", "/Api/CityData/PostUpdateInventory/",
         "mapid=0&cityid=0&itemid=12&itemcount=1&userid=" + u + "&allcount=false", 400},
        {"boolean as a number", "POST", "/Api/CityData/PostUpdateInventory/",
         "mapid=0&cityid=0&itemid=1&itemcount=1&userid=" + u + "&allcount=1", 400},
        {"unknown status word", "POST", "/Api/Update/PostUpdate/",
         profileChange(me, "5", "0").replace(profileChange(me, "5", "0").find("GAMEPLAY"), 8, "POPUPS"), 400},
        {"unknown social token", "POST", "/Api/Facebook/FbOnlineFriendList/", "accesstoken=nobody", 401},
        {"sign-in without a device", "POST", "/Api/Facebook/PostfbloginNew",
         "accesstoken=a&deviceid=&loginstatus=1", 400},
        {"unknown picture", "GET", "/Pictures/Player/999999.png", "", 404},
        {"picture path escape", "GET", "/Pictures/Flag/..%2F..%2Fetc.png", "", 404},
        {"share that is no picture", "POST", "/Social/Share?accesstoken=nobody", "hello", 401},
        {"page that is not one", "GET", "/Pages/..%2Fworld.toml", "", 404},
        {"page posted", "POST", "/Pages/privacy.html", "", 405},
    };
    for (const Case& c : cases) {
        // send is used instead of post because the method varies. A status of 0 here would mean
        // that no answer came at all.
        const auto answer = client->send(c.method, c.path, c.body, {}, "application/x-www-form-urlencoded");
        EXPECT_EQ(answer.status, c.status) << c.what << ": " << answer.body;
        EXPECT_FALSE(answer.body.empty()) << c.what << " answers with a reason";
    }

    // The two pages that the menus open are the server's own.
    for (const char* page : {"/Pages/contact.html", "/Pages/privacy.html"}) {
        const auto answer = client->send("GET", page, "", {}, "");
        EXPECT_EQ(answer.status, 200) << page;
        EXPECT_NE(answer.body.find("</html>"), std::string::npos) << page;
    }

    // Changes the protocol refuses in its own words, whole.
    for (const auto& [coins, chips] :
         {std::pair{"-5001", "0"}, std::pair{"10", "-61"}, std::pair{"2147483647", "0"}}) {
        const auto refused = client->post("/Api/Update/PostUpdate/", profileChange(me, coins, chips));
        // These refusals travel as a normal 200 answer with a false Status, unlike the error codes
        // in the table above.
        EXPECT_EQ(refused.status, 200);
        EXPECT_NE(refused.body.find("\"Status\":false"), std::string::npos) << coins << " " << chips;
    }
    // Comparing the whole text catches a change in any field of the sign-in answer, not just coins
    // and chips.
    EXPECT_EQ(profileOf("steady"), before) << "nothing changed";
}

TEST_F(RequestTest, TheProfileClimbsTheCurveAndDoublesExperienceForSixHours) {
    const int me = signInGuest("climber");
    // Posts one change and parses the reply, so that each step below can read the new level and
    // points directly.
    auto answer = [&](const std::string& body) {
        rapidjson::Document doc;
        doc.Parse(client->post("/Api/Update/PostUpdate/", body).body.c_str());
        return doc;
    };
    auto first = answer(profileChange(me, "0", "0", "55"));
    // Level 2 needs 110 points, so 55 is half of the way there and the level is still 1.
    EXPECT_EQ(first["ExperienceLevel"].GetInt(), 1);
    EXPECT_EQ(first["LevelPercent"].GetInt(), 50);
    // Points are a running total that is not reset by a new level: 55 + 300 = 355, just over the
    // 110 + 240 = 350 that level 3 needs.
    auto up = answer(profileChange(me, "0", "0", "300"));
    EXPECT_EQ(up["ExperienceLevel"].GetInt(), 3) << "110 points to level 2, 240 more to level 3";
    EXPECT_EQ(up["LevelPoint"].GetInt(), 355);
    // This request only switches the doubling on, since its points are -1. The next 10 points then
    // count as 20, from 355 to 375.
    answer(profileChange(me, "0", "0", "-1", "true"));
    EXPECT_EQ(answer(profileChange(me, "0", "0", "10"))["LevelPoint"].GetInt(), 375);
    // One second past six hours, in milliseconds, so the doubling is over and 10 points count as
    // 10 again: 375 to 385.
    clock.advance(6LL * 3600 * 1000 + 1000);
    EXPECT_EQ(answer(profileChange(me, "0", "0", "10"))["LevelPoint"].GetInt(), 385);
}

TEST_F(RequestTest, AnAccountPlaysOnOneDeviceAtATime) {
    const auto ana = connect("Ana", "phone");
    // The phone still holds the account, so the right token on a second device is refused with
    // 419.
    const auto elsewhere = post("/Api/Facebook/PostfbloginNew",
                                {{"accesstoken", ana.token}, {"deviceid", "tablet"}, {"loginstatus", "1"}});
    EXPECT_EQ(elsewhere.status, 419);
    EXPECT_FALSE(elsewhere.body.empty());
    // The session hash travels in the DevHeader header. A wrong one gets the same 419 as a second
    // device, and the request after it differs only in carrying the right hash.
    const auto wrongHash =
        post("/Api/Sync/PostSync1/",
             {{"facebookid", ana.socialId}, {"deviceid", "phone"}, {"userid", std::to_string(ana.id)}},
             {{"DevHeader", "0000"}});
    EXPECT_EQ(wrongHash.status, 419);
    call("/Api/Sync/PostSync1/",
         {{"facebookid", ana.socialId}, {"deviceid", "phone"}, {"userid", std::to_string(ana.id)}},
         {{"DevHeader", ana.hash}});

    // Signing out, or falling silent, frees the account for the other device.
    call("/Api/Facebook/PostfbloginNew", {{"accesstoken", ""}, {"deviceid", "phone"}, {"loginstatus", "0"}});
    EXPECT_EQ(post("/Api/Facebook/PostfbloginNew",
                   {{"accesstoken", ana.token}, {"deviceid", "tablet"}, {"loginstatus", "1"}})
                  .status,
              200);
    // The tablet never signs out; 31 seconds without a request from it are enough for the phone to
    // get the account back.
    seconds(31);
    const auto back = call("/Api/Facebook/PostfbloginNew",
                           {{"accesstoken", ana.token}, {"deviceid", "phone"}, {"loginstatus", "1"}});
    // The hash belongs to the pair of account and device, so the phone gets its old one again even
    // though the tablet was signed in between.
    EXPECT_EQ(back["HashCode"].GetString(), ana.hash);

    // A blocked account still gets a sign-in answer, and its status field carries the block.
    server->setBlocked(ana.id, true);
    EXPECT_STREQ(call("/Api/Facebook/PostfbloginNew",
                      {{"accesstoken", ana.token}, {"deviceid", "phone"}, {"loginstatus", "1"}})["status"]
                     .GetString(),
                 "B");
}

TEST_F(RequestTest, AConnectingGuestKeepsWhatTheyPlayed) {
    const int guest = signInGuest("shared-tablet");
    call("/Api/CityData/PostUpdateInventory/", {{"mapid", "0"},
                                                {"cityid", "0"},
                                                {"itemid", "2"},
                                                {"itemcount", "1"},
                                                {"userid", std::to_string(guest)},
                                                {"allcount", "false"}});
    const auto ana = connect("Ana", "shared-tablet");
    // Connecting on the guest's device upgrades the same account instead of making a second one,
    // so the id and the inventory carry over.
    EXPECT_EQ(ana.id, guest);
    const auto data = post("/Api/CityData/PostInventoryDataList/", {{"userid", std::to_string(guest)}}).body;
    // This answer is a property list in XML, not JSON, hence the text search. Looking for the
    // three entries as one run proves that the count and the unlocking belong to the same item.
    EXPECT_NE(data.find("<key>ItemCount</key><integer>1</integer><key>ItemUnlocked</key><true/>"
                        "<key>ItemName</key><string>Deep-Dish Pizza</string>"),
              std::string::npos);
}

TEST_F(RequestTest, ANewPlayerDaubsInTheWorldsColour) {
    const auto fresh = call("/Api/Facebook/PostfbloginNew",
                            {{"accesstoken", "new-phone"}, {"deviceid", "new-phone"}, {"loginstatus", "1"}});
    EXPECT_EQ(fresh["color"].GetInt(), 3) << "a light disc tinted black would hide the daub's colour";
}

}  // namespace
