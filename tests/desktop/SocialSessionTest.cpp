// The local social network's kept account: it survives runs in a file only its owner reads, a
// damaged file signs the player out, and a first name is cleaned as the network keeps it.

#include "desktop/SocialNetworkPlugin.h"
#include "desktop/SocialSession.h"
#include "desktop/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

using desktop::SocialNetworkPlugin;
using desktop::SocialSession;

TEST(SocialSession, TheAccountSurvivesARunInAFileOfItsOwner) {
    testing_support::TempFolder folder;
    const auto file = folder / "social-session";
    SocialSession kept(file);
    kept.token = "0123456789abcdef0123456789abcdef";
    kept.userId = "12345678901";
    kept.name = "Zoë";
    kept.signedIn = true;
    ASSERT_EQ(kept.save(), "");

    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    SocialSession read(file);
    read.load();
    EXPECT_EQ(read.token, kept.token);
    EXPECT_EQ(read.userId, kept.userId);
    EXPECT_EQ(read.name, "Zoë");
    EXPECT_TRUE(read.signedIn);

    // A plug-in that finds the file is signed in, and a logout keeps the token for the next login.
    SocialNetworkPlugin plugin(file);
    EXPECT_TRUE(plugin.isLoggedIn());
    EXPECT_EQ(plugin.accessToken(), kept.token);
    plugin.logout();
    EXPECT_FALSE(plugin.isLoggedIn());
    EXPECT_EQ(plugin.accessToken(), "") << "no token without a session";
    SocialSession after(file);
    after.load();
    EXPECT_FALSE(after.signedIn);
    EXPECT_EQ(after.token, kept.token);
}

TEST(SocialSession, ADamagedFileSignsThePlayerOut) {
    testing_support::TempFolder folder;
    const auto file = folder / "social-session";
    for (const std::string text : {"token=short\nsigned-in=yes\n",
                                   "token=a b c d e f g h i j k l m\nsigned-in=yes\n", "garbage", ""}) {
        std::ofstream(file) << text;
        SocialNetworkPlugin plugin(file);
        EXPECT_FALSE(plugin.isLoggedIn()) << text;
        EXPECT_EQ(plugin.accessToken(), "") << text;
    }
    std::filesystem::remove(file);
    SocialNetworkPlugin none(file);
    EXPECT_FALSE(none.isLoggedIn());
}

TEST(SocialSession, AFirstNameIsCleanedAsTheNetworkKeepsIt) {
    const std::pair<std::string, std::string> cases[] = {
        {"  Zoë  ", "Zoë"},
        {"Ann\tMarie", "Ann Marie"},
        {"    ", ""},
        {"Bartholomew-Alexander", "Bartholomew-Alex"},
        // Sixteen letters of two bytes each are cut to the 32 bytes the network keeps.
        {"ééééééééééééééééé", "éééééééééééééééé"},
        {"日本語の名前です日本語の名前です", "日本語の名前です日本"},
    };
    for (const auto& [typed, kept] : cases) {
        EXPECT_EQ(SocialNetworkPlugin::cleanName(typed), kept) << typed;
        EXPECT_LE(SocialNetworkPlugin::cleanName(typed).size(), 32u);
    }
}
