#pragma once
// A seeded monkey that plays the real game through the driver: it taps what a screen shows,
// clicks (press and release in one frame, as a window's mouse gives them), drags, types, presses
// Back, waits, changes the latency and takes the network away and back. After every action it
// checks that nothing required went missing, that the player can still leave the screen (Back, a
// visible close or the one way on of a tutorial step leads to the title or the day map within a
// few tries), and, while the network stays up and the game has nothing in flight, that a fresh
// sign-in finds on the server the coins, chips and level the game shows. When the game ends
// itself, the monkey starts it again on the same data, as a player would, and the next start must
// be as clean.
//
// The same seed and number of actions replay the same run: a failure names both.

#include "drive/Driver.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>

namespace engine {
class Node;
}

namespace monkey {

struct MonkeyOptions {
    std::uint64_t seed = 1;
    int actions = 1000;
    /// Each action is written to standard error as it is done.
    bool trace = false;
    /// Start by connecting on the title rather than playing as a guest.
    bool signedIn = false;
    /// Start as a new player, who meets the first-run tutorial; even seeds always do.
    bool freshPlayer = false;
};

struct MonkeyReport {
    std::uint64_t seed = 0;
    /// The run connected on the title; its replay must too.
    bool signedIn = false;
    int actions = 0;
    /// Why the run stopped early; empty when it went through.
    std::string failure;
    int failedAt = -1;
    int restarts = 0;
    int agreements = 0;                  ///< fresh sign-ins that agreed with the game
    int escapes = 0;                     ///< times the way out was walked and found
    std::map<std::string, int> screens;  ///< screens met, by class, counted by action
    /// Screens that are still empty, each met and left by starting the game again.
    std::set<std::string> unbuilt;

    bool ok() const { return failure.empty(); }
    /// What happened, and how to replay a failure.
    std::string summary() const;
};

class Monkey {
  public:
    explicit Monkey(MonkeyOptions options);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    MonkeyReport run();

  private:
    void start();
    void restart();
    void act();
    void check();
    void fail(std::string why);
    void say(const std::string& action);
    bool isHome() const;
    bool escape();
    /// From the day map into the first city's room: scroll to it, tap it, press Play.
    void visitFirstCity();
    /// In a bingo room: buys a card and plays until the round ends or the room is left.
    void playARound();
    bool settleAndAgree();
    /// A touch on the screen: mostly a tap (press, a frame, release), now and then a click.
    const char* tapOrClick();
    void tapNode(const engine::Node& node, const char* what);
    int pick(int bound);

    MonkeyOptions options_;
    std::filesystem::path dataDir_;
    std::unique_ptr<drive::Driver> driver_;
    std::mt19937_64 random_;
    MonkeyReport report_;
    int index_ = 0;
    int sinceHome_ = 0;
    int offlineFor_ = 0;
    bool signedInOnce_ = false;
    /// The network went away since the game last signed in: the game and the server may differ
    /// until it signs in again.
    bool mayDiffer_ = false;
    int signInsSeen_ = 0;
    int sinceAgreement_ = 0;
    double emptyScreenFor_ = 0;
    /// The screens last met, for the trace.
    std::string lastScreen_;
};

}  // namespace monkey
