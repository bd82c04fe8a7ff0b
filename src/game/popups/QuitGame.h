#pragma once
// The question a player with cards in a round is asked before leaving the bingo room. Leaving
// gives back the chips of cards that the server has not been charged for yet, tells the server
// that the player left the round and the room, and goes back to the map the player came from;
// staying closes the question and lets the room take touches again.
//
// The room hands the popup what only it knows: the chips it took for cards and has not charged
// yet, and how to stop its round and open or close its input.

#include "engine/scene/Scene.h"
#include "game/common/Tags.h"
#include "game/core/GameSceneManager.h"

#include <functional>
#include <string_view>

/// The map a player leaves a room for: the one named by the map they came from, the slots map
/// for the limited city that the slots map offers, and the day map when nothing names one.
SceneManager::GameSceneManager::SCENE_STACK quitDestination(std::string_view mapName,
                                                            std::string_view cityName);

class QuitGame : public engine::Layer {
  public:
    static constexpr int kTag = Tags::TAG_QUIT_POPUP;
    static constexpr int kZOrder = 100;

    /// What the room lends the popup.
    struct Room {
        /// The chips the room took for cards and has not charged to the server; zeroes them.
        std::function<int()> takeUnchargedChips;
        /// Stops the room's round: its end-of-round step, countdown, lobby sync and ball calls.
        std::function<void()> stopRound;
        /// Opens the room's and the cards' input again.
        std::function<void()> openInput;
        /// Marks that the room is left for a map.
        std::function<void()> returningToMap;
    };

    explicit QuitGame(Room room) : room_(std::move(room)) {}
    static std::shared_ptr<QuitGame> create(Room room);
    bool init() override;
    ~QuitGame() override;

  private:
    void leave();
    void stay();

    Room room_;
};
