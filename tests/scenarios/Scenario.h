#pragma once
// A whole game for one test, played through the driver against the local server on the simulated
// clock, with a data folder of its own that outlives a restart of the game: signOut() ends the game
// as its window would, and signIn() starts it again on the same device, as a fresh sign-in.

#include "drive/Driver.h"
#include "game/core/CitiesItems.h"
#include "support/Headless.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Node;
}

/// What a player sees of their own account.
struct AccountView {
    long long coins = 0;
    long long chips = 0;
    int level = 0;
    std::vector<int> powers;
    std::vector<int> itemCounts;  ///< the played city's twelve items
    std::vector<bool> itemsUnlocked;
    bool operator==(const AccountView&) const = default;
};
std::ostream& operator<<(std::ostream& out, const AccountView& view);

class Scenario : public ::testing::Test {
  protected:
    void TearDown() override;

    /// Starts the game and waits until the player is signed in with their collections.
    void signIn();
    /// Ends the game as the window's close button does, after letting what is on its way arrive.
    void signOut();
    /// Answers from now on reach the game `seconds` after their request.
    void latency(double seconds);

    drive::Driver& driver() { return *driver_; }
    std::string run(const std::string& command) { return driver_->run(command); }
    void wait(double seconds) { driver_->wait(seconds); }

    /// The node found by a path of tags, the first anywhere on the running scene; or nullptr.
    static engine::Node* find(std::initializer_list<int> path);
    /// The first node of a class anywhere in the running scene, or nullptr.
    template <class T>
    static T* findFirst();
    /// Taps the middle of a node as it stands on screen; fails the test when it is not there.
    void tap(engine::Node* node);
    /// Takes a picture of the screen into the test's output folder, when one is named.
    void shot(const std::string& name);
    /// Nothing required was missing since the last call.
    void expectNoProblems();

    /// Goes to the day map and makes `city` the chosen one.
    void chooseDayMapCity(int city);
    /// The account as the game shows it now, with the collection of city `city` of the loaded map.
    static AccountView shown(int city);

    /// The running scene.
    static engine::Node* sceneRoot();

  private:
    static engine::Node* findFirstMatching(engine::Node& node,
                                           const std::function<bool(engine::Node&)>& match);

    support::TempFolder folder_;
    std::unique_ptr<drive::Driver> driver_;
};

template <class T>
T* Scenario::findFirst() {
    engine::Node* root = sceneRoot();
    return root ? dynamic_cast<T*>(findFirstMatching(
                      *root, [](engine::Node& n) { return dynamic_cast<T*>(&n) != nullptr; }))
                : nullptr;
}
