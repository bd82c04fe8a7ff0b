#pragma once
// A player in the bingo room, played by touches: into a city's room from the day map, buying
// cards, daubing what is called, claiming, playing power-ups and the joker. What to touch is
// read from the screen: the rack of called balls, the tiles with their numbers and marks, the
// claim buttons, the power icon.

#include "game/vizir/rules/CardLayout.h"
#include "scenarios/RoundScenario.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

class PlayVizir;

class RoomScenario : public RoundScenario {
  protected:
    static constexpr int kChicago = 0;

    /// From the day map, opens Chicago's panel and plays; waits until the room is up.
    void enterRoom();
    PlayVizir* room() { return findFirst<PlayVizir>(); }
    /// The node at the end of a path of tags from the room's own layout, or nullptr.
    engine::Node* inRoom(std::initializer_list<int> path);

    /// Presses the buy button of `cards` cards once the buttons are there.
    void buyCards(int cards);
    /// Waits until the round has dealt the player's cards (or the time runs out).
    bool waitForCards(double seconds = 60);

    /// The balls on the rack, in the order they were called.
    std::vector<std::string> calledBalls();
    /// The card panels that are on screen in play: the single card, or the layer's cards.
    std::vector<engine::Node*> cardPanels();
    /// The tiles of a card panel, by tile index.
    static std::vector<engine::Node*> tilesOf(engine::Node& panel);
    /// A tile shows the dauber's mark.
    static bool marked(const engine::Node& tile);
    /// The daubed or marked tiles of a card, the free centre included.
    static game::vizir::TileSet markedTiles(engine::Node& panel);
    /// A daub power-up has daubed the tile; a tap on it daubs nothing more.
    static bool daubedByPower(const engine::Node& tile);
    /// The number a tile shows, or nothing (the free centre shows none).
    static std::optional<int> shownNumber(const engine::Node& tile);
    /// Taps every tile on screen whose number is called and which has no mark yet; answers how many.
    int daubCalled();
    /// Scrolls the cards layer to the row that holds `panel`, with its arrow, when needed.
    void bringIntoView(engine::Node& panel);
    /// Presses the claim button of a card panel.
    void claim(engine::Node& panel);
    /// A card whose marks make a bingo, or nullptr.
    engine::Node* cardWithBingo();

    /// Plays the round a ball at a time, daubing everything called, until a card has a bingo
    /// (answered) or the round is over (nullptr).
    engine::Node* playUntilBingo(double seconds = 240);
    /// The round is over for the player: "ROUND OVER", the popup after it, or already the results.
    bool roundOver();

    /// The power icon, and whether it shows a drawn power-up ready to play.
    engine::Node* powerIcon();
    bool powerReady();
    void playPower();
    engine::Node* jokerButton();

    /// What the screen shows is what the server keeps: a fresh sign-in shows the same.
    void expectTheServerKeepsIt();
    static int chips();
    /// A picture's name, with the latency it was taken at.
    static std::string named(const std::string& name, double latency);

    /// The messages shown since the last call, as "title: text".
    std::vector<std::string> messages();

    /// A card has won: its tiles gave way to the overlay, without the false-claim picture.
    static bool won(engine::Node& panel);
    static bool lost(engine::Node& panel);

    /// Plays a ball at a time: daubs everything called (collecting what lies on daubed tiles),
    /// plays each power-up as it comes when asked to, and claims the first bingo. Answers whether
    /// a card won, once the round is over for the player.
    bool playRound(bool playPowers = true, double seconds = 300);
    /// Past the round's popups and the results, back in a room for the next round. The second
    /// chance is declined unless `acceptSecondChance` is set.
    void continueToNextRound();
    /// Notes (and pictures) the popups of a round's end that are open now.
    void notePopups();
    /// Plays rounds of `cards` cards, without power-ups, until one brings a confirmed bingo;
    /// answers how many rounds it took.
    int playRoundsUntilBingo(int cards, int mostRounds);

    int powersPlayed = 0;
    bool acceptSecondChance = false;
    /// The popups seen on the way from a round to the next: "second-chance", "item-earned",
    /// "congratulations", "level-up", "collection-complete".
    std::set<std::string> popupsSeen;
    /// What the pictures taken along a round are named after.
    std::string shotName = "round";
};
