// Many players at once against a game server on a loopback port: each signs in, takes a room,
// buys cards, then polls its room every second, syncs every ten seconds, sends a profile change
// every five and a chat line now and then, as the game does. Prints the answer times and exits
// non-zero when the 99th percentile is 50 ms or more. It stops by itself after the run time.
#include "LoopbackClient.h"
#include "server/GameServer.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

std::string profileChange(int user, int coins) {
    return "userid=" + std::to_string(user) + "&coins=" + std::to_string(coins) +
           "&chips=0&daily=0&experienceLevel=0&levelPoints=12&powerDoubleXp=0&powerDoubleWin=0&"
           "powerPresentBox=0"
           "&powerSingleDaub=0&powerDoubleDaub=0&powerMoneySquare=0&powerSuperCharger=0&powerInstantWin=0"
           "&powerJoker=0&daubId=-1&daubActive=-1&colorActive=-1&slotslevel=0&slotslevelpercent=1"
           "&doubleXpforSixHour=false&status=GAMEPLAY";
}

// Reads the whole number behind "key": in a JSON body without parsing the rest. The + 3 skips two
// quotes and the colon: for "id":7 the match is at 0 and the digits start at 0 + 2 + 3 = 5. The
// quote in front keeps "id" from matching inside "userid". A missing key and a value that is no
// number both give 0, which the callers then use as an id.
int number(const std::string& body, const std::string& key) {
    const auto at = body.find("\"" + key + "\":");
    return at == std::string::npos ? 0 : std::atoi(body.c_str() + at + key.size() + 3);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Load benchmark of the game server over loopback"};
    int players = 200;
    int seconds = 20;
    app.add_option("--players", players, "players at once")->check(CLI::Range(1, 1000));
    app.add_option("--seconds", seconds, "how long the players play")->check(CLI::Range(1, 120));
    CLI11_PARSE(app, argc, argv);

    char pattern[] = "/tmp/vizir-server-bench-XXXXXX";
    const std::filesystem::path dir = ::mkdtemp(pattern);
    server::GameServer server(
        {.listenAddress = "127.0.0.1:0", .dataDir = dir, .worldFile = VIZIR_WORLD_FILE});
    if (const auto error = server.start(); !error.empty()) {
        std::fprintf(stderr, "vizir-server-bench: %s\n", error.c_str());
        return 2;
    }
    // Port 0 in the listen address lets the system choose a free port, so the number is known only
    // once the server has started.
    const int port = server.port();

    // Guards times alone. Each player gathers its own times and adds them once at its end, so the
    // players do not wait for one another while they are measured.
    std::mutex lock;
    std::vector<double> times;
    std::atomic<int> failures{0};
    const auto until = Clock::now() + std::chrono::seconds(seconds);
    std::vector<std::thread> threads;
    for (int p = 0; p < players; ++p) {
        // p is captured by value because the loop changes it; the rest is captured by reference
        // and outlives the threads, which are joined below.
        threads.emplace_back([&, p] {
            server::testing::LoopbackClient client(port);
            std::vector<double> mine;
            // A failed answer is counted, and its time is kept too.
            auto timed = [&](const std::string& path, const std::string& body) {
                const auto start = Clock::now();
                const auto answer = client.post(path, body);
                mine.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
                if (answer.status != 200) {
                    ++failures;
                }
                return answer.body;
            };
            const std::string device = "bench-" + std::to_string(p);
            // Spreads the sign-ins over the first second: with 200 players they start 5 ms apart,
            // the last at 995 ms.
            std::this_thread::sleep_for(std::chrono::milliseconds(p * 1000 / players));
            const int user = number(timed("/Api/Facebook/PostfbloginNew",
                                          "accesstoken=" + device + "&deviceid=" + device + "&loginstatus=1"),
                                    "id");
            const std::string u = std::to_string(user);
            const bool slots = p % 5 == 0;
            const std::string map = slots ? "1" : "0";
            const int room =
                number(timed("/Api/Room/PostGetRoom/", "mapid=" + map + "&cityid=0&userid=" + u), "RoomId");
            const std::string where = "mapid=" + map + "&cityid=0&roomid=" + std::to_string(room);
            if (!slots) {
                timed("/Api/Instance/PostGameStart/",
                      where + "&userid=" + u + "&cards=" + std::to_string(1 + p % 4));
            }
            for (int tick = 0; Clock::now() < until; ++tick) {
                // The second is counted from before the requests, so their time is part of it. A
                // tick that runs longer is followed at once by the next, with no burst to catch
                // up.
                const auto next = Clock::now() + std::chrono::seconds(1);
                if (!slots) {
                    timed("/Api/Room/PostStatus/", where + "&userid=" + u);
                }
                // Comparing with p % 10 gives the players different ticks: of 200 players, 20 sync
                // in each tick.
                if (tick % 10 == p % 10) {
                    timed("/Api/Sync/PostSync1/", "facebookid=&deviceid=" + device + "&userid=" + u);
                }
                if (tick % 5 == p % 5) {
                    // Five is odd, so a player's changes fall on even and odd ticks in turn:
                    // player 0 sends -20 at tick 0, 25 at tick 5 and -20 at tick 10.
                    timed("/Api/Update/PostUpdate/", profileChange(user, tick % 2 == 0 ? -20 : 25));
                }
                if (tick % 7 == p % 7) {
                    timed("/Api/Chat/PostChat/", where + "&senderid=" + u + "&msg=" +
                                                     (tick % 14 == 0 ? "hello" : "9a9a9a9a9a") + "&msgid=0");
                }
                std::this_thread::sleep_until(next);
            }
            std::lock_guard guard(lock);
            times.insert(times.end(), mine.begin(), mine.end());
        });
    }
    for (auto& t : threads) {
        t.join();
    }
    server.stop();
    std::filesystem::remove_all(dir);

    std::sort(times.begin(), times.end());
    // Needs times sorted. The index is cut down to a whole number: for 1000 times, 0.99 * 999 =
    // 989.01 picks index 989.
    auto percentile = [&](double q) {
        return times.empty() ? 0.0 : times[static_cast<std::size_t>(q * (times.size() - 1))];
    };
    std::printf("players %d, %d s, requests %zu (%.0f/s), failed %d\n", players, seconds, times.size(),
                times.size() / static_cast<double>(seconds), failures.load());
    std::printf("answer time ms: p50 %.2f  p95 %.2f  p99 %.2f  max %.2f\n", percentile(0.50),
                percentile(0.95), percentile(0.99), times.empty() ? 0.0 : times.back());
    // One failed request fails the run, however fast the answers were.
    const bool ok = percentile(0.99) < 50.0 && failures == 0;
    std::printf("%s\n", ok ? "p99 under 50 ms" : "p99 of 50 ms or more, or failures");
    return ok ? 0 : 1;
}
