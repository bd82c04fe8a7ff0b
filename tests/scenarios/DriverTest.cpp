/*
 * Runs the game through text commands and checks the answers as strings. One test plays a script
 * twice, each time on a fresh Driver with the same seed, and expects equal answers. The other
 * sends a table of good and bad commands to a single Driver, so the order of its rows matters: the
 * game ends near the bottom.
 */
#include "drive/Driver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> play(std::uint64_t seed, const std::vector<std::string>& commands) {
    drive::Driver driver({.seed = seed});
    std::vector<std::string> answers;
    for (const auto& c : commands) {
        answers.push_back(driver.run(c));
    }
    return answers;
}

}  // namespace

TEST(Driver, TheSameSeedAndCommandsGiveTheSameRun) {
    const std::vector<std::string> script = {"wait 5", "tap 568 320", "wait 2", "profile", "tree"};
    auto first = play(7, script);
    auto second = play(7, script);
    EXPECT_EQ(first, second);
    // Index 3 is the answer to "profile". Finding coins in it shows that the two runs did not
    // agree merely by both failing.
    EXPECT_NE(first[3].find("\"coins\""), std::string::npos) << first[3];
}

TEST(Driver, EveryCommandAnswersOneLineOfJsonAndBadOnesSayWhy) {
    drive::Driver driver({.seed = 1});
    struct Case {
        std::string command;
        std::string starts;
    };
    const std::vector<Case> cases = {
        {"wait 0.5", "{}"},
        {"tap 10 10", "{}"},
        {"drag 10 10 200 200", "{}"},
        {"type héllo", "{}"},
        {"latency 0.5", "{}"},
        {"network off", "{}"},
        {"network on", "{}"},
        {"set CHATSOUND false", "{}"},
        {"messages", "["},
        {"problems", "["},
        {"tree", "{\"class\": \"Scene\""},
        {"deaf", "["},
        {"wait x", "{\"error\""},
        {"tap 1", "{\"error\""},
        {"network maybe", "{\"error\""},
        {"set K 1", "{\"error\""},
        {"fly", "{\"error\""},
        {"", "{\"error\""},
        // Back on the first screens ends the game; from then on every command says so.
        {"back", "{}"},
        {"tree", "{\"ended\": true}"},
        {"wait 1", "{\"ended\": true}"},
    };
    for (const auto& c : cases) {
        std::string answer = driver.run(c.command);
        // Only the beginning is compared, so "[" accepts a list with or without entries.
        EXPECT_EQ(answer.rfind(c.starts, 0), 0u) << c.command << " -> " << answer;
        EXPECT_EQ(answer.find('\n'), std::string::npos) << c.command;
    }
}
