#pragma once
// The question a player with cards in a round is asked before leaving the bingo room. Leave goes
// the room's own way out: the chips of cards the server has not been charged for come back, the
// server hears that the player left, and the player returns to the map they came from. Stay closes
// the question and lets the room and its cards take touches again.

#include "engine/scene/Scene.h"
#include "game/common/Tags.h"

class QuitGame : public engine::Layer {
  public:
    static constexpr int kTag = Tags::TAG_QUIT_POPUP;
    /// On the room's layer, over everything of the room.
    static constexpr int kZOrder = 100;

    static std::shared_ptr<QuitGame> create();
    bool init() override;
    ~QuitGame() override;

  private:
    void leave();
    void stay();
};
