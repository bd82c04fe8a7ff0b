// The way into the game: loading, the title's intro, the sign-in, and the guest's way on.

#include "drive/Driver.h"

#include <gtest/gtest.h>

#include <string>

namespace {

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

}  // namespace

TEST(Title, AGuestSignsInAndMovesOnWithTheGuestButton) {
    drive::Driver driver({.seed = 3});
    driver.run("wait 6");
    const std::string title = driver.run("tree");
    ASSERT_TRUE(has(title, "\"class\": \"FrontScene\"")) << title.substr(0, 400);
    EXPECT_FALSE(has(driver.run("profile"), "\"id\": 0,")) << "the server gave the guest an id";
    driver.run("tap 234 136");
    driver.run("wait 3");
    EXPECT_TRUE(has(driver.run("tree"), "\"class\": \"ScrollMap\""));
    // The list must be exactly empty, so one message of any kind fails the test even when the map
    // came up.
    EXPECT_EQ(driver.run("messages"), "[]");
}

TEST(Title, WithoutANetworkTheTitleGivesUpAfterItsWait) {
    drive::Driver driver({.seed = 3});
    // The network goes off before the first wait, so the title's sign-in has no connection to
    // finish over.
    driver.run("network off");
    driver.run("wait 6");
    // The same tap leads on to the ScrollMap in the test above; here the scene must stay
    // FrontScene.
    driver.run("tap 234 136");
    driver.run("wait 3");
    EXPECT_TRUE(has(driver.run("tree"), "\"class\": \"FrontScene\"")) << "a guest without data stays";
    driver.run("wait 60");
    EXPECT_TRUE(has(driver.run("messages"), "Check your network connection"));
}
