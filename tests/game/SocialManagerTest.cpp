// The social manager: login and logout, the player's identity, the friend lists, and the picture
// downloader that routes each picture by its tag.

#include "engine/base/Engine.h"
#include "engine/scene/Stage.h"
#include "game/core/FrontScene.h"
#include "game/social/FacebookManager.h"
#include "game/support/GameFixture.h"
#include "support/Headless.h"

#include <fstream>
#include <iterator>

// Runs the social manager against the fake network and the fake social service of GameFixture. The
// headless renderer is made after the base is set up and dropped before the base is torn down, so
// it never outlives what the base provides.
class SocialManager : public GameFixture {
  protected:
    support::TempFolder folder;
    std::unique_ptr<support::Headless> headless;

    void SetUp() override {
        GameFixture::SetUp();
        headless = std::make_unique<support::Headless>();
        // Friend pictures are written to the engine's writable path. Pointing it into the
        // temporary folder lets a test count the files there.
        engine::Engine::setWritablePath(folder / "writable");
        client();
    }
    void TearDown() override {
        headless.reset();
        GameFixture::TearDown();
    }
    FacebookManager& fb() { return *FacebookManager::getInstance(); }

    // Makes the bytes of a real one-colour PNG by writing a file and reading it back. The width
    // and height differ by default, so a mix-up of the two would show.
    std::string png(int w = 3, int h = 2) {
        const auto file = folder / "p.png";
        support::writePicture(file, w, h, engine::Color4{10, 20, 30, 255});
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    /// Answers the download of a tag with a body.
    void deliverPicture(const std::string& tag, const std::string& body, int status = 200) {
        // The request comes first because the answer is matched to it by tag. The picture then
        // takes the same way through the downloader as in play.
        fb().requestDataFromServer("http://pictures.test/x", tag);
        answer(tag, status, body);
    }
};

TEST_F(SocialManager, ALoginSignsInAgainAndGoesBackToTheTitle) {
    fb().onLoginClick(true);
    ASSERT_EQ(social().logins.size(), 1u);
    EXPECT_EQ(social().logins[0], (std::vector<std::string>{"user_friends", "public_profile", "email"}));
    // A cancelled login must not send a sign-in.
    fb().onLogin(false, "cancelled");
    EXPECT_EQ(sent("USER_LOGIN_SIGNUP"), 0);

    social().loggedIn = true;
    // The flag stands for data of the account used so far. A successful login has to clear it, or
    // the title would take the old data for the new account's.
    client().setGotUpdateFromServer(true);
    fb().onLogin(true, "");
    EXPECT_FALSE(client().getGotUpdateFromServer());
    EXPECT_EQ(sent("USER_LOGIN_SIGNUP"), 1);
    EXPECT_EQ(sent("SYNC_GIFT_DAILY_NOTIFICATION_API"), 1);
    ASSERT_EQ(social().calls.size(), 2u) << "the player's profile and the friends who play";
    EXPECT_EQ(social().calls[0].path, "me");
    EXPECT_EQ(social().calls[0].params.at("fields"), "id,name,picture,installed,first_name");
    EXPECT_EQ(social().calls[1].path, "me/friends");
    EXPECT_EQ(social().calls[1].tag, "__fb_me_friends__");
    EXPECT_EQ(social().calls[1].params.at("limit"), "5000");
}

TEST_F(SocialManager, ASignOutThatFailsSaysSoAndOneThatWorksSignsInAsAGuest) {
    social().loggedIn = true;
    // Passing false signs out, and the guest's sign-in is sent at once, which is why there is a
    // request to answer next.
    fb().onLoginClick(false);
    answer("USER_LOGIN_SIGNUP", 500, "");
    EXPECT_EQ(takeMessages(), std::vector<std::string>{"Please try again | Unable to connect"});
    fb().onLoginClick(false);
    // Set after the request went out, so only the handling of the answer can have cleared it.
    client().setGotUpdateFromServer(true);
    answer("USER_LOGIN_SIGNUP", 200, "");
    EXPECT_FALSE(client().getGotUpdateFromServer());
    // A guest has no token from the social network, so the device's id is sent in both fields.
    EXPECT_EQ(last("USER_LOGIN_SIGNUP").request.body,
              "accesstoken=device-42&deviceid=device-42&loginstatus=1");
}

TEST_F(SocialManager, TheMeAnswerSetsWhatItHolds) {
    // An answer without a picture must leave this address as it is.
    fb().ownPictureUrl = "old";
    fb().onAPI("me", R"({"id": "123", "first_name": "Ana"})");
    EXPECT_EQ(fb().socialUserId, "123");
    EXPECT_EQ(fb().ownFirstName, "Ana");
    EXPECT_EQ(fb().ownPictureUrl, "old");
    // The address is read only from picture.data.url. Text in place of the object, an object
    // without data, and a body that is not JSON all pass without a download.
    fb().onAPI("me", R"({"picture": "http://x"})");
    fb().onAPI("me", R"({"picture": {"url": "http://x"}})");
    fb().onAPI("me", "not json");
    EXPECT_EQ(sent("MY_PICK"), 0);
    // A null id counts as absent and does not wipe the known one.
    fb().onAPI("me", R"({"id": null, "picture": {"data": {"url": "http://me.png"}}})");
    EXPECT_EQ(fb().socialUserId, "123");
    EXPECT_EQ(last("MY_PICK").request.url, "http://me.png");
}

TEST_F(SocialManager, TheFirstInstalledListChainsTheInvitableOnce) {
    social().friendList = {{"1", "Ann Lee", "Ann", "http://a", true}, {"2", "Bo", "Bo", "http://b", false}};
    fb().fetchInstalledFriends();
    fb().onFetchFriends(true, "");
    // Both friends are kept, whatever their installed flag says, and the short first name is
    // shown: "Ann", not "Ann Lee".
    ASSERT_EQ(fb().installedFriends.size(), 2u);
    EXPECT_EQ(fb().installedFriends[0].name, "Ann");
    // The same callback ends both kinds of fetch. The end of the installed list starts the
    // invitable one, so the next callback belongs to that.
    EXPECT_EQ(social().calls.back().path, "me/invitable_friends");
    social().friendList = {};
    fb().onFetchFriends(false, "");
    EXPECT_TRUE(fb().invitableFriends.empty());
    // A failed fetch counts as done too, which is what keeps the second round below from asking
    // again.
    EXPECT_TRUE(fb().invitableFriendsFetched);
    const std::size_t calls = social().calls.size();
    fb().fetchInstalledFriends();
    fb().onFetchFriends(true, "");
    // The one extra call is the installed list itself.
    EXPECT_EQ(social().calls.size(), calls + 1) << "no second invitable request";
    EXPECT_TRUE(fb().installedFriends.empty());
}

TEST_F(SocialManager, PicturesGoWhereTheirTagSays) {
    VizirClient& c = client();
    c.winnerList.resize(1);
    c.marketingAds.resize(2);
    // A key with no texture marks a picture that was asked for. User 55 has one and 56 has none,
    // so the picture for 56 must be dropped and not add a key.
    c.leaderboardPictureRequested["55"] = nullptr;
    const std::string picture = png();
    // The number at the end of a tag is the index in the list. With one winner, 0 fits and 1 is
    // out of range. The flag's tag has no underscore before its number.
    deliverPicture("Winner_Image_0", picture);
    deliverPicture("Winner_Country_Image0", picture);
    deliverPicture("Winner_Image_1", picture);
    deliverPicture("MARKETING_URLS_1", picture);
    deliverPicture("LB_Winner_Images_55", picture);
    deliverPicture("LB_Winner_Images_56", picture);
    deliverPicture("INVENTORY_FRIEND", picture);
    deliverPicture("MY_PICKX", picture);
    deliverPicture("MY_PICK", picture);
    EXPECT_TRUE(c.winnerList[0].pictureLoaded);
    ASSERT_TRUE(c.winnerList[0].picture);
    EXPECT_EQ(c.winnerList[0].picture->pixelWidth(), 3);
    EXPECT_TRUE(c.winnerList[0].flagLoaded);
    EXPECT_FALSE(c.marketingAds[0].downloaded);
    EXPECT_TRUE(c.marketingAds[1].downloaded);
    EXPECT_TRUE(c.leaderboardPictureRequested["55"]);
    EXPECT_FALSE(c.leaderboardPictureRequested.contains("56"));
    EXPECT_TRUE(c.userInventoryProfile.photo);
    EXPECT_TRUE(fb().ownPicture);

    // The list can be emptied while a picture is on its way. The late picture must neither bring
    // the entry back nor write past the end.
    c.winnerList.clear();
    deliverPicture("Winner_Image_0", picture);
    EXPECT_TRUE(c.winnerList.empty());
}

TEST_F(SocialManager, PicturesThatAreNotPicturesOrTooBigChangeNothing) {
    VizirClient& c = client();
    c.winnerList.resize(1);
    // A small file with a false size. In a PNG the width stands at byte 16 and the height at byte
    // 20, four bytes each with the highest first. At 4 bytes a pixel, 100000 x 100000 would need
    // 40 GB, so the size has to be refused before memory is set aside for it.
    std::string huge = png();
    // The header announces 100000 x 100000 pixels.
    for (int i = 0; i < 4; ++i) {
        huge[16 + i] = "\x00\x01\x86\xa0"[i];
        huge[20 + i] = "\x00\x01\x86\xa0"[i];
    }
    // Another format, a signature alone, a file cut after 40 bytes, the false size, noise, and the
    // start of a JPEG. The explicit lengths matter for the last body: it holds a zero byte, at
    // which a plain C string would end.
    for (const std::string& body :
         {std::string("GIF89a"), std::string("\x89PNG\r\n\x1a\n", 8), png().substr(0, 40), huge,
          std::string(1000, '\xff'), std::string("\xff\xd8\xff\xc0\x00\x11", 6)}) {
        deliverPicture("Winner_Image_0", body);
    }
    // The status counts as well: a good picture under 404 is ignored, and so is an empty body
    // under 200.
    deliverPicture("Winner_Image_0", png(), 404);
    deliverPicture("Winner_Image_0", "", 200);
    EXPECT_FALSE(c.winnerList[0].pictureLoaded);
}

TEST_F(SocialManager, FriendPicturesAreKeptInFilesNamedOnlyByPlainIds) {
    // The third field is the id that names the file. The second friend's id is a path that would
    // lead out of the folder, so no file may be made from it.
    fb().installedFriends = {{"Ann", "http://a", "1001", true, nullptr},
                             {"Evil", "http://e", "../../etc/x", true, nullptr},
                             {"Bo", "http://b", "1002", true, nullptr}};
    const std::string picture = png();
    deliverPicture("INSTALLED_FRIENDS0", picture);
    deliverPicture("INSTALLED_FRIENDS1", picture);
    // The list ends at index 2, so this picture belongs to nobody and is dropped.
    deliverPicture("INSTALLED_FRIENDS3", picture);
    const auto writable = engine::Engine::writablePath();
    EXPECT_TRUE(fb().installedFriends[0].texture);
    EXPECT_TRUE(std::filesystem::exists(writable / "1001.png"));
    EXPECT_TRUE(fb().installedFriends[1].texture) << "shown, but kept in no file";
    EXPECT_FALSE(std::filesystem::exists(folder / "etc"));
    // Counts whatever is in the folder: 1001.png and nothing else, under any name.
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(writable), std::filesystem::directory_iterator()),
        1);

    // The next screen shows friend 0 from its file and downloads friend 2, whose file is broken.
    fb().installedFriends[0].texture = nullptr;
    // Ten digits are no picture. A file that cannot be read must lead to a download, not to a
    // friend without a picture.
    support::writeText(writable / "1002.png", "0123456789");
    const int downloads = static_cast<int>(held_.size());
    fb().showFriendPicture(true, 0);
    fb().showFriendPicture(true, 2);
    fb().showFriendPicture(true, 9);
    EXPECT_TRUE(fb().installedFriends[0].texture);
    // Three calls make one request: friend 0 comes from the file, friend 2 is downloaded, and
    // index 9 is outside the list.
    EXPECT_EQ(static_cast<int>(held_.size()), downloads + 1);
    EXPECT_EQ(held_.back().request.tag, "INSTALLED_FRIENDS2");
    // A plain name is not empty and holds no dot, which also rules out "..". Letters, digits,
    // underscore and hyphen pass.
    EXPECT_FALSE(FacebookManager::isPlainName(""));
    EXPECT_FALSE(FacebookManager::isPlainName("a.png"));
    EXPECT_TRUE(FacebookManager::isPlainName("10215_x-Y"));
}
