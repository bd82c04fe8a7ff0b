#pragma once
// Several players on one local server, taking turns: each turn starts a player's game on the shared
// server (the player's data folder kept between turns, so a connected player comes back connected)
// and plays it through the driver. The server's clock runs only during turns, so the player of the
// last turn is still online at the start of the next one.

#include "scenarios/Scenario.h"

#include <cstdint>
#include <filesystem>
#include <string>

class FriendTab;

class Together : public Scenario {
  public:
    /// The first node on screen (the overlay's boxes included) with the tag, searched depth first.
    static engine::Node* shown(int tag);
    /// The same below a node.
    static engine::Node* shownBelow(engine::Node& root, int tag);

  protected:
    struct Player {
        std::string name;
        std::uint64_t seed;
    };

    void SetUp() override;
    void TearDown() override;

    /// Ends the game that runs, then starts the player's.
    void turn(const Player& player);
    /// The player's data folder.
    std::filesystem::path folder(const Player& player) const;

    /// Waits until the day map is the running scene and takes touches; for a guest, taps the title's
    /// guest button first.
    ScrollMap& dayMapUp();
    /// From a guest's day map: the side panel, its connect button, the confirmation, the network's
    /// name box; then waits for the day map of the connected player.
    ScrollMap& connect(const std::string& name);

    /// Runs the game for a while; the daily spin that a map offers meanwhile is closed at once, as a
    /// player who came to play with friends would.
    void wait(double seconds);
    /// Opens the friends panel from the day map and waits until its rows and online dots are in.
    FriendTab* openFriendsPanel(ScrollMap& map);
    /// The friend's place among the friends who play, or -1.
    static int friendIndex(const std::string& name);
    /// Turns the panel's pages to the friend's row and taps it; answers whether the card opened.
    bool openFriendCard(FriendTab& panel, int index);
    /// From the day map: the friend's card, then Join.
    void joinFriend(ScrollMap& map, const std::string& name);
    /// Waits up to `seconds` for something to come true.
    bool waitFor(const std::function<bool()>& done, double seconds);

    std::filesystem::path root;
    std::unique_ptr<drive::SharedServer> server;
    const Player ann{"Ann", 11};
    const Player zoe{"Zoë", 12};
};
