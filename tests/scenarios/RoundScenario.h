#pragma once
// A whole game whose data folder outlives a restart: signOut() ends the game as its window's close
// button does, and signIn() starts it again on the same device, so that a test can compare what
// the screen showed with what a fresh sign-in brings back from the server.

#include "scenarios/Scenario.h"
#include "support/Headless.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <vector>

/// What a player sees of their own account.
struct AccountView {
    long long coins = 0;
    long long chips = 0;
    int level = 0;
    std::vector<int> powers;
    std::vector<int> itemCounts;  ///< the city's twelve items
    std::vector<bool> itemsUnlocked;
    bool operator==(const AccountView&) const = default;
};
std::ostream& operator<<(std::ostream& out, const AccountView& view);

class RoundScenario : public Scenario {
  protected:
    void SetUp() override {}
    void TearDown() override;

    /// Starts the game on this test's data folder and, the first time, enters the day map as a
    /// guest; later, waits until the sign-in has brought the player's collections.
    void signIn();
    /// Lets what is on its way arrive, then ends the game.
    void signOut();
    /// Answers from now on reach the game `seconds` after their request.
    void latency(double seconds);

    /// The node found by a path of tags, the first anywhere on the running scene; or nullptr.
    static engine::Node* find(std::initializer_list<int> path);
    /// The same under a node: the first tag anywhere below it.
    static engine::Node* findIn(engine::Node* root, std::initializer_list<int> path);
    /// The first node of a class anywhere in the running scene, or nullptr.
    template <class T>
    static T* findFirst() {
        return dynamic_cast<T*>(
            findFirstMatching([](engine::Node& n) { return dynamic_cast<T*>(&n) != nullptr; }));
    }
    /// Taps a node that must be on screen.
    void press(engine::Node* node);
    void expectNoProblems() { EXPECT_EQ(problems(), std::vector<std::string>{}); }

    /// The game reports a phone's screen rather than a tablet's, from the next sign-in on.
    bool phone = false;

    /// Makes `city` of the day map the chosen one, as a tap on it does.
    void chooseDayMapCity(int city);
    /// The account as the game shows it now, with the collection of a day-map city.
    static AccountView shown(int city);

    /// The seed of the run (and of the local server's draws), before signIn().
    void useSeed(std::uint64_t seed) { seed_ = seed; }

  private:
    static engine::Node* findFirstMatching(const std::function<bool(engine::Node&)>& match);

    support::TempFolder folder_;
    bool enteredBefore_ = false;
    std::uint64_t seed_ = 1;
};
