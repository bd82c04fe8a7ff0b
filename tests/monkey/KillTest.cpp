// Killing the game at any moment loses nothing that the server had answered, and the next start is
// clean. The driver plays against a real game server on loopback and is killed at random moments,
// in the middle of its frames and requests; each start after a kill must sign in to the same player
// with nothing missing, and show what the server holds. The server is killed too, and must come
// back with every answer it had given.

#include "game/client/JsonReader.h"
#include "support/Headless.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

fs::path programFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

int freePort() {
    int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t n = sizeof a;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &n);
    ::close(s);
    return ntohs(a.sin_port);
}

/// A program of the build with its standard input and output on pipes, killed with the object.
class Child {
  public:
    Child(const fs::path& program, std::vector<std::string> args, const fs::path& log) {
        int in[2];
        int out[2];
        if (::pipe(in) != 0 || ::pipe(out) != 0) {
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                         0600);
        posix_spawn_file_actions_addclose(&actions, in[1]);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::string path = program.string();
        std::vector<char*> argv{path.data()};
        for (auto& a : args) {
            argv.push_back(a.data());
        }
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, path.c_str(), &actions, nullptr, argv.data(), environ) != 0) {
            pid_ = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        ::close(in[0]);
        ::close(out[1]);
        toChild_ = in[1];
        fromChild_ = out[0];
    }
    ~Child() {
        kill();
        ::close(toChild_);
        ::close(fromChild_);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool running() const { return pid_ > 0; }
    void kill() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
            pid_ = -1;
        }
    }
    /// Sends one command line and waits up to `seconds` for its one-line answer.
    std::optional<std::string> send(const std::string& line, double seconds = 60) {
        std::string text = line + "\n";
        if (::write(toChild_, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
            return std::nullopt;
        }
        return answer(seconds);
    }
    /// Sends a command and does not wait for its answer.
    void post(const std::string& line) {
        std::string text = line + "\n";
        [[maybe_unused]] auto n = ::write(toChild_, text.data(), text.size());
    }

  private:
    std::optional<std::string> answer(double seconds) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (true) {
            if (auto nl = buffer_.find('\n'); nl != std::string::npos) {
                std::string line = buffer_.substr(0, nl);
                buffer_.erase(0, nl + 1);
                return line;
            }
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                until - std::chrono::steady_clock::now());
            pollfd p{fromChild_, POLLIN, 0};
            if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0) {
                return std::nullopt;
            }
            char chunk[4096];
            ssize_t n = ::read(fromChild_, chunk, sizeof chunk);
            if (n <= 0) {
                return std::nullopt;
            }
            buffer_.append(chunk, static_cast<std::size_t>(n));
        }
    }

    pid_t pid_ = -1;
    int toChild_ = -1;
    int fromChild_ = -1;
    std::string buffer_;
};

struct Player {
    std::string id;
    long long coins = 0;
    long long chips = 0;
    int level = 0;
    bool operator==(const Player&) const = default;
};

std::optional<Player> player(const std::optional<std::string>& answer) {
    auto doc = answer ? JsonDocument::parse(*answer) : std::nullopt;
    if (!doc || !doc->root()["id"].text() || doc->root()["id"].text()->empty()) {
        return std::nullopt;
    }
    JsonValue r = doc->root();
    return Player{*r["id"].text(), r["coins"].integer().value_or(-1), r["chips"].integer().value_or(-1),
                  r["level"].integer().value_or(-1)};
}

std::string show(const std::optional<Player>& p) {
    if (!p) {
        return "nobody";
    }
    return "player " + p->id + ": " + std::to_string(p->coins) + " coins, " + std::to_string(p->chips) +
           " chips, level " + std::to_string(p->level);
}

class KilledGame : public ::testing::Test {
  protected:
    void SetUp() override {
        port = freePort();
        url = "http://127.0.0.1:" + std::to_string(port);
        startServer();
    }

    void startServer() {
        server.reset();
        server = std::make_unique<Child>(
            programFolder() / "vizir-server",
            std::vector<std::string>{"--listen", "127.0.0.1:" + std::to_string(port), "--data-dir",
                                     (folder / "server").string(), "--world",
                                     (fs::path(VIZIR_TEST_ASSETS) / "world" / "world.toml").string()},
            folder / "server.log");
        // A loaded machine can take a while to bring the server up; the game's first sign-in must find it.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!listening() && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }

    bool listening() const {
        int s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(static_cast<uint16_t>(port));
        bool up = ::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
        ::close(s);
        return up;
    }

    std::unique_ptr<Child> startGame() {
        return std::make_unique<Child>(programFolder() / "vizir-drive",
                                       std::vector<std::string>{"--server", url, "--data-dir",
                                                                (folder / "game").string(), "--seed", "7"},
                                       folder / "game.log");
    }

    /// Waits for the sign-in and answers the player as the game holds them; nobody if it never came.
    std::optional<Player> signedIn(Child& game) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < until) {
            game.send("wait 0.5");
            std::this_thread::sleep_for(std::chrono::milliseconds(50));  // the real server's answers
            if (auto p = player(game.send("profile")); p && p->id != "0") {
                return p;
            }
        }
        return std::nullopt;
    }

    /// Settles the game (no request of its own on the way), then compares it with the server.
    void expectAgreement(Child& game, const std::string& when) {
        std::optional<Player> shown;
        std::optional<Player> held;
        for (int i = 0; i < 20; ++i) {
            game.send("wait 1");
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            shown = player(game.send("profile"));
            held = player(game.send("signin"));
            if (shown && held && *shown == *held) {
                return;
            }
        }
        ADD_FAILURE() << when << ": the game shows " << show(shown) << ", the server holds " << show(held);
    }

    support::TempFolder folder;
    int port = 0;
    std::string url;
    std::unique_ptr<Child> server;
};

}  // namespace

TEST_F(KilledGame, ComesBackToWhatTheServerAnsweredAndStartsClean) {
    std::mt19937 random(20240);
    std::optional<Player> first;
    for (int life = 0; life < 6; ++life) {
        auto game = startGame();
        ASSERT_TRUE(game->running());
        auto me = signedIn(*game);
        ASSERT_TRUE(me) << "start " << life << " never signed in";
        if (!first) {
            first = me;
        }
        EXPECT_EQ(me->id, first->id) << "start " << life << " came back as another player";
        EXPECT_EQ(game->send("problems"), "[]") << "start " << life << " is not clean";
        expectAgreement(*game, "start " + std::to_string(life));

        // Play a little: in past the title, taps all over, the power-up box, scrolls.
        game->send("tap 234 136");
        for (int i = 0; i < 12; ++i) {
            int x = static_cast<int>(random() % 1136);
            int y = static_cast<int>(random() % 640);
            game->send(i % 4 == 0 ? "drag " + std::to_string(x) + " 100 " + std::to_string(x) + " 500"
                                  : "tap " + std::to_string(x) + " " + std::to_string(y));
            game->send("wait 0.3");
        }
        // Killed in the middle of its frames and requests.
        game->post("tap 620 609");
        game->post("wait 2");
        std::this_thread::sleep_for(std::chrono::milliseconds(random() % 120));
        game->kill();

        if (life % 2 == 1) {
            // The server goes down hard too, and must keep every answer it gave.
            auto check = startGame();
            ASSERT_TRUE(signedIn(*check));
            auto before = player(check->send("signin"));
            check->kill();
            server->kill();
            startServer();
            auto again = startGame();
            ASSERT_TRUE(signedIn(*again));
            auto after = player(again->send("signin"));
            EXPECT_EQ(show(after), show(before)) << "the server lost what it had answered";
        }
    }
}
