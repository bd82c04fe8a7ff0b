/*
 * Checks what outlives a server: accounts, profiles and session hashes must come back from the
 * data directory after an orderly restart and after a SIGKILL. The restart tests stop and start
 * the fixture's own server, while the kill test runs the real executable as a child process. The
 * last two tests cover starting up, with a taken port, a file that is no database, and requests
 * that arrive between listen and open.
 */
#include "ServerFixture.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace {

struct PersistenceTest : ServerFixture {
    // Coins and points are amounts to add, not new totals. The non-zero values here are the ones
    // the restart test looks for afterwards.
    std::string change(int user, int coins) {
        return form({{"userid", std::to_string(user)},
                     {"coins", std::to_string(coins)},
                     {"chips", "0"},
                     {"daily", "0"},
                     {"experienceLevel", "0"},
                     {"levelPoints", "25"},
                     {"powerDoubleXp", "0"},
                     {"powerDoubleWin", "0"},
                     {"powerPresentBox", "0"},
                     {"powerSingleDaub", "0"},
                     {"powerDoubleDaub", "0"},
                     {"powerMoneySquare", "0"},
                     {"powerSuperCharger", "0"},
                     {"powerInstantWin", "0"},
                     {"powerJoker", "-1"},
                     {"daubId", "3"},
                     {"daubActive", "3"},
                     {"colorActive", "7"},
                     {"slotslevel", "0"},
                     {"slotslevelpercent", "1"},
                     {"doubleXpforSixHour", "false"},
                     {"status", "GAMEPLAY"}});
    }
};

TEST_F(PersistenceTest, ARestartKeepsAccountsProfilesAndSessionHashes) {
    const auto ana = connect("Ana", "device-a");
    ASSERT_EQ(client->post("/Api/Update/PostUpdate/", change(ana.id, -300)).status, 200);
    stopServer();
    startServer();
    const auto again = call("/Api/Facebook/PostfbloginNew",
                            {{"accesstoken", ana.token}, {"deviceid", "device-a"}, {"loginstatus", "1"}});
    EXPECT_EQ(again["id"].GetInt(), ana.id);
    EXPECT_EQ(again["HashCode"].GetString(), ana.hash) << "the hash stays the same for an account and device";
    // The change is applied once and kept: 5000 coins at the start less 300 leave 4700.
    EXPECT_EQ(again["coins"].GetInt(), 4700);
    EXPECT_EQ(again["levelPoints"].GetInt(), 25);
    // Index 8 is powerJoker, the ninth of the power fields in the order that change sends them;
    // its -1 leaves one.
    EXPECT_EQ(again["power"][8].GetInt(), 1);
    EXPECT_EQ(again["daub"].GetInt(), 3);
    EXPECT_EQ(again["color"].GetInt(), 7);
}

TEST_F(PersistenceTest, AServerStartedAgainWithItsFirstSeedStillGivesEveryNewcomerATokenOfTheirOwn) {
    const auto ana = connect("Ana", "device-a");
    stopServer();
    random = server::SeededRandom{20260101};  // it draws what it drew before
    startServer();
    // Ben's sign-in meets the same random draws that Ana's did, so a token made from the draws
    // alone would repeat hers.
    const auto ben = connect("Ben", "device-b");
    EXPECT_NE(ben.token, ana.token);
    EXPECT_NE(ben.id, ana.id);
}

TEST_F(PersistenceTest, WhatWasAnsweredSurvivesTheProcessBeingKilled) {
    stopServer();
    const std::string data = (dir / "killed").string();
    // The child must never return into the test: exec replaces it, and if exec fails _exit ends it
    // at once, without running the parent's exit handlers or flushing its copied buffers. The
    // argument list of execl has to end in a null pointer of pointer type, hence the cast.
    const auto launch = [&](int port) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            const std::string listen = "127.0.0.1:" + std::to_string(port);
            ::freopen("/dev/null", "w", stdout);
            ::execl(VIZIR_SERVER_EXE, VIZIR_SERVER_EXE, "--listen", listen.c_str(), "--data-dir",
                    data.c_str(), "--world", VIZIR_WORLD_FILE, static_cast<char*>(nullptr));
            ::_exit(127);
        }
        return pid;
    };
    // Until the child listens, post returns status 0 and the loop tries again, with pauses that
    // add up to about five seconds.
    const auto waitFor = [](server::testing::LoopbackClient& c) {
        for (int i = 0; i < 100; ++i) {
            if (c.post("/api/AppLeaderBoard/PostLeaderBoardList/", "").status == 200) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    };
    // The test has to know the port beforehand, as it cannot ask the child for one. The process id
    // spreads parallel runs over 20000 to 39999; id 12345 gives 32345.
    const int port = 20000 + static_cast<int>(::getpid() % 20000);
    const pid_t first = launch(port);
    int user = 0;
    {
        server::testing::LoopbackClient c(port);
        ASSERT_TRUE(waitFor(c));
        const auto in =
            c.post("/Api/Facebook/PostfbloginNew", "accesstoken=kill-me&deviceid=kill-me&loginstatus=1");
        rapidjson::Document doc;
        doc.Parse(in.body.c_str());
        user = doc["id"].GetInt();
        ASSERT_EQ(c.post("/Api/Update/PostUpdate/", change(user, 1234)).status, 200);
    }
    ::kill(first, SIGKILL);
    ::waitpid(first, nullptr, 0);

    // waitpid has returned, so the first process is gone and its port and files are released
    // before the second takes them over.
    const pid_t second = launch(port);
    server::testing::LoopbackClient c(port);
    ASSERT_TRUE(waitFor(c));
    const auto in =
        c.post("/Api/Facebook/PostfbloginNew", "accesstoken=kill-me&deviceid=kill-me&loginstatus=1");
    rapidjson::Document doc;
    doc.Parse(in.body.c_str());
    EXPECT_EQ(doc["id"].GetInt(), user);
    EXPECT_EQ(doc["coins"].GetInt(), 5000 + 1234);
    ::kill(second, SIGTERM);
    int status = 0;
    ::waitpid(second, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a stop by signal is orderly";
}

TEST_F(PersistenceTest, ABusyPortOrAForeignDatabaseIsOneClearLineAndTheFileIsLeftAlone) {
    server::GameServer second({.listenAddress = "127.0.0.1:" + std::to_string(server->port()),
                               .dataDir = dir / "other",
                               .worldFile = VIZIR_WORLD_FILE});
    const std::string busy = second.start();
    EXPECT_NE(busy.find("cannot listen on 127.0.0.1:"), std::string::npos) << busy;
    EXPECT_EQ(busy.find('\n'), std::string::npos);

    const auto foreign = dir / "foreign";
    std::filesystem::create_directories(foreign);
    const std::string junk(4096, 'x');
    // The temporary stream closes at the end of this statement, so all 4096 bytes are on disk
    // before the server looks at them.
    std::ofstream(foreign / "server.db") << junk;
    // Port 0 lets the system choose a free one, which leaves the database as the reason for
    // failing.
    server::GameServer third(
        {.listenAddress = "127.0.0.1:0", .dataDir = foreign, .worldFile = VIZIR_WORLD_FILE});
    const std::string error = third.start();
    EXPECT_NE(error.find("database"), std::string::npos) << error;
    std::ifstream in(foreign / "server.db");
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), junk);
}

TEST_F(PersistenceTest,
       AServerThatListensBeforeItOpensAnswersItsFirstRequestsOnceOpenOrRefusesThemIfItCannot) {
    for (const bool readable : {true, false}) {
        const auto folder = dir / (readable ? "opens" : "fails");
        server::GameServer early({.listenAddress = "127.0.0.1:0",
                                  .dataDir = folder,
                                  .worldFile = readable ? worldFile : dir / "no-world.toml",
                                  .clock = &clock,
                                  .random = &random});
        // The ASSERT checks stand before the thread starts. One that returned early after that
        // would destroy a joinable std::thread, which ends the whole process.
        ASSERT_EQ(early.listen(), "");
        ASSERT_GT(early.port(), 0) << "the port is known before the database opens";
        server::testing::LoopbackClient::Answer answer;
        std::thread first([&] {
            server::testing::LoopbackClient c(early.port());
            answer = c.post("/Api/Facebook/PostfbloginNew",
                            form({{"accesstoken", "d"}, {"deviceid", "d"}, {"loginstatus", "1"}}));
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(50));  // the request waits for the opening
        EXPECT_EQ(early.open().empty(), readable);
        // The thread writes answer, so it may be read only after the join.
        first.join();
        EXPECT_EQ(answer.status, readable ? 200 : 503) << answer.body;
    }
}

}  // namespace
