/*
 * Measures how the game plays over hundreds of rounds, without sockets or real waiting. Each round
 * polls the room, deals four cards, works out from the dealt balls when each card wins, then steps
 * the clock second by second and claims at those moments until the server reports the round over.
 * The test holds the share of rounds with a bingo and the longest round within bounds, so a change
 * to timing or dealing that shifts the game's balance shows up here.
 */
#include "server/BingoCard.h"
#include "server/Clock.h"
#include "server/GameServer.h"
#include "server/RandomSource.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace {

/// Plays many rounds as an attentive player with four cards, on the simulated clock through the
/// in-process entry: how often such a player makes a bingo, and how long rounds last.
class Simulation {
  public:
    // Uses open and handle in place of start and a client, so no port is listened on. The clock
    // and the random source are handed over as pointers and must outlive server_, which their
    // order among the members ensures.
    explicit Simulation(std::uint64_t seed) : random_(seed) {
        char pattern[] = "/tmp/vizir-simulation-XXXXXX";
        dir_ = ::mkdtemp(pattern);
        server_ = std::make_unique<server::GameServer>(server::GameServerOptions{
            .dataDir = dir_, .worldFile = VIZIR_WORLD_FILE, .clock = &clock_, .random = &random_});
        EXPECT_EQ(server_->open(), "");
    }
    ~Simulation() {
        // The server is gone before its data folder is removed, so it cannot use files there any
        // more.
        server_.reset();
        std::filesystem::remove_all(dir_);
    }

    // Passes the request straight to the server and parses the body without checking the status
    // code. The body must already be in form encoding.
    rapidjson::Document call(const std::string& path, const std::string& body) {
        const auto answer = server_->handle({.method = "POST", .path = path, .headers = {}, .body = body});
        rapidjson::Document doc;
        doc.Parse(answer.body.c_str());
        return doc;
    }

    struct Results {
        int rounds = 0;
        int roundsWithBingo = 0;
        int longestSeconds = 0;
        double meanSeconds = 0;
    };

    // Signs in and picks a room once, then plays the given number of rounds in it. That number has
    // to be above zero, as the mean is divided by it.
    Results play(int rounds) {
        const auto in = call("/Api/Facebook/PostfbloginNew", "accesstoken=sim&deviceid=sim&loginstatus=1");
        const std::string user = std::to_string(in["id"].GetInt());
        const auto roomId =
            call("/Api/Room/PostGetRoom/", "mapid=0&cityid=0&userid=" + user)["RoomId"].GetInt64();
        const std::string where = "mapid=0&cityid=0&roomid=" + std::to_string(roomId);
        Results results;
        long long total = 0;
        for (int r = 0; r < rounds; ++r) {
            auto status = call("/Api/Room/PostStatus/", where + "&userid=" + user);
            // Copied out as text because status is overwritten by the polling below, while claims
            // and the exit must still name this round.
            const std::string instance = std::to_string(status["InstanceId"].GetInt64());
            clock_.advance(2000);
            const auto deal = call("/Api/Instance/PostGameStart/", where + "&userid=" + user + "&cards=4");
            server::BallOrder balls{};
            for (rapidjson::SizeType i = 0; i < 75; ++i) {
                balls[i] = std::stoi(deal["Balls"][i].GetString());
            }
            // An attentive player claims a second after the ball that makes the bingo.
            std::vector<int> claimAt;
            const char* columns[] = {"B", "I", "N", "G", "O"};
            for (int card = 0; card < 4; ++card) {
                server::CardNumbers numbers{};
                for (int c = 0; c < 5; ++c) {
                    for (int row = 0; row < 5; ++row) {
                        // Each letter's array holds the four cards one after another, five numbers
                        // each: row 3 of the third card is at 2 * 5 + 3 = 13. The target index
                        // runs down the columns, the tile order that winningBallIndex works on.
                        numbers[c * 5 + row] = std::stoi(deal[columns[c]][card * 5 + row].GetString());
                    }
                }
                const int ball = server::winningBallIndex(numbers, balls);
                // The ball at index i is taken to be called at second 50 + 5 * i, so a card won by
                // index 10 is claimed at 101. A card without a winning ball gets -1, which the
                // seconds never reach.
                claimAt.push_back(ball < 0 ? -1 : 50 + 5 * ball + 1);
            }
            bool bingo = false;
            // Starts at 2 for the two seconds already advanced before the deal, so that it counts
            // from the first poll of the round.
            int seconds = 2;
            // The limit ends a round that the server never finishes; the test's bound on the
            // longest round then fails, where the loop would otherwise hang.
            while (status["gameStatus"].GetBool() && seconds < 600) {
                clock_.advance(1000);
                ++seconds;
                for (int card = 0; card < 4; ++card) {
                    if (claimAt[card] == seconds) {
                        // Card ids count from 1 in the request. Several cards may win in one
                        // round, but the round is counted once.
                        const auto won =
                            call("/Api/Win/PostWin/", where + "&instanceid=" + instance + "&userid=" + user +
                                                          "&cardid=" + std::to_string(card + 1));
                        bingo = bingo || won["Status"].GetBool();
                    }
                }
                status = call("/Api/Room/PostStatus/", where + "&userid=" + user);
            }
            total += seconds;
            results.longestSeconds = std::max(results.longestSeconds, seconds);
            results.roundsWithBingo += bingo ? 1 : 0;
            ++results.rounds;
            call("/Api/Exit/PostInstanceExist/", where + "&instanceid=" + instance + "&userid=" + user);
        }
        results.meanSeconds = static_cast<double>(total) / rounds;
        return results;
    }

  private:
    server::ManualClock clock_;
    server::SeededRandom random_;
    std::filesystem::path dir_;
    std::unique_ptr<server::GameServer> server_;
};

TEST(SimulationTest, AnAttentivePlayerWithFourCardsWinsOftenButNotAlwaysAndRoundsAreShort) {
    // The fixed seed makes the result repeatable. Over 300 rounds the bounds allow 120 to 225
    // rounds with a bingo.
    Simulation simulation(77);
    const auto r = simulation.play(300);
    const double rate = static_cast<double>(r.roundsWithBingo) / r.rounds;
    std::printf("rounds %d, with a bingo %.1f%%, mean length %.0f s, longest %d s\n", r.rounds, rate * 100,
                r.meanSeconds, r.longestSeconds);
    EXPECT_GE(rate, 0.40);
    EXPECT_LE(rate, 0.75);
    EXPECT_LT(r.longestSeconds, 300);
}

}  // namespace
