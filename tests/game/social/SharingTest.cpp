// Shares and invitations through the social manager: which picture goes, with which title and text,
// what the player is told of the outcome, and who is invited.

#include "engine/base/Engine.h"
#include "engine/platform/MessageBox.h"
#include "game/social/FacebookManager.h"
#include "game/support/GameFixture.h"
#include "support/Headless.h"

#include <fstream>

// Works on a social plugin that only records, so each expectation reads what the manager handed
// over. The manager is destroyed after each test, so the last picture and the chosen ids do not
// leak into the next one.
class Sharing : public GameFixture {
  protected:
    support::TempFolder folder;

    // The writable path is set before client() creates the managers, so they never see another
    // one.
    void SetUp() override {
        GameFixture::SetUp();
        engine::Engine::setWritablePath(folder / "writable");
        client();
    }
    FacebookManager& fb() { return *FacebookManager::getInstance(); }
    // The folder is made first because an output stream does not create it. The stream is a
    // temporary, closed at the end of its statement, so the file is complete when its path is
    // returned. The content is no real image: a share passes on the path alone.
    std::string picture(const std::string& name) {
        std::filesystem::create_directories(folder / "writable");
        const auto file = folder / "writable" / name;
        std::ofstream(file) << "a picture";
        return file.string();
    }
};

TEST_F(Sharing, ThePictureGoesWithItsTextOrTheCaptureCaptionAsTitle) {
    // Before any share, a picture that is not there opens nothing.
    fb().onSharePhoto((folder / "missing.png").string(), "text");
    EXPECT_TRUE(social().shares.empty());

    const std::string first = picture("screen.png");
    fb().stringIs = "I just Completed One LandMark in This Amazing Game";
    // With an empty text the share takes a fixed text, and stringIs becomes its title; with a
    // caption, as below, the caption is the text and the title stays empty.
    fb().onSharePhoto(first, "");
    ASSERT_EQ(social().shares.size(), 1u);
    EXPECT_EQ(social().shares[0].picturePath, std::filesystem::absolute(first).string());
    EXPECT_EQ(social().shares[0].text, "Hey! Hoe are you?");
    EXPECT_EQ(social().shares[0].title, "I just Completed One LandMark in This Amazing Game");
    EXPECT_FALSE(social().shares[0].link.empty());

    fb().onSharePhoto(first, "a caption");
    ASSERT_EQ(social().shares.size(), 2u);
    EXPECT_EQ(social().shares[1].text, "a caption");
    EXPECT_EQ(social().shares[1].title, "");

    // A path that names no file offers the last picture again; once that is gone, nothing.
    fb().onSharePhoto((folder / "missing.png").string(), "again");
    ASSERT_EQ(social().shares.size(), 3u);
    EXPECT_EQ(social().shares[2].picturePath, std::filesystem::absolute(first).string());
    std::filesystem::remove(first);
    fb().onSharePhoto("", "");
    EXPECT_EQ(social().shares.size(), 3u);
}

// Each of the three outcomes raises one message box, and dismissAll gives them back oldest first,
// which the indexes below rely on.
TEST_F(Sharing, ThePlayerIsToldHowAShareWent) {
    fb().onSharedSuccess("");
    fb().onSharedFailed("");
    fb().onSharedCancel();
    const auto told = engine::MessageBox::dismissAll();
    ASSERT_EQ(told.size(), 3u);
    EXPECT_EQ(told[0].title, "Share Success");
    EXPECT_EQ(told[1].title, "Share Failed");
    EXPECT_EQ(told[1].text, "Please try later");
    EXPECT_EQ(told[2].title, "Share Cancel");
    EXPECT_EQ(told[2].text, "Canceled by player or Don't Have permissions");
}

// Inviting takes two steps: onInviteFriends asks for the invitable friends, and the handler of the
// answer sends the invitation. The answer is empty both times, so the ids sent come from inviteIds
// and not from the answer.
TEST_F(Sharing, TheChosenFriendsAreInvitedOnceTheNetworkAnswers) {
    fb().onInviteFriends();
    ASSERT_EQ(social().invitableRequests.size(), 1u);
    EXPECT_EQ(social().invitableRequests[0].at("limit"), "10");
    EXPECT_TRUE(social().invitations.empty()) << "nothing goes before the answer";
    fb().onRequestInvitableFriends({});
    ASSERT_EQ(social().invitations.size(), 1u);
    EXPECT_TRUE(social().invitations[0].ids.empty()) << "an empty choice is asked as it is";
    EXPECT_EQ(social().invitations[0].title, "please play this game");

    fb().inviteIds = {"8000000100", "8000000103"};
    fb().onInviteFriends();
    fb().onRequestInvitableFriends({});
    ASSERT_EQ(social().invitations.size(), 2u);
    EXPECT_EQ(social().invitations[1].ids, fb().inviteIds);
    fb().onInviteFriendsWithInviteIdsResult(false, "refused");
    EXPECT_TRUE(engine::MessageBox::dismissAll().empty()) << "the outcome is only logged";
}
