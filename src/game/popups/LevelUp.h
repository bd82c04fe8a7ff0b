#pragma once
// The level-up popup: the level just reached on a star, and its reward of coins, chips and
// power-ups, which grows with the level. The reward is paid and reported the moment the popup is
// made; then the card builds itself up piece by piece, and Collect leads on: it closes the popup
// over the slot machine and starts the next bingo round everywhere else.

#include "engine/scene/Scene.h"
#include "game/common/Tags.h"

namespace engine {
class Button;
}

/// What reaching `level` after gaining `gained` levels pays: 20 coins and 2 power-ups (and as many
/// chips) for every level passed, counted at that level.
struct LevelUpReward {
    int coins = 0;
    int powerUps = 0;
};
LevelUpReward levelUpReward(int level, int gained);

class LevelUp : public engine::Layer {
  public:
    static constexpr int kTag = Tags::TAG_LEVEL_UP_POPUP;

    static std::shared_ptr<LevelUp> create();
    static engine::ScenePtr createScene();
    bool init() override;
    ~LevelUp() override;

    const LevelUpReward& reward() const { return reward_; }
    /// Collect, once the card has built itself up and offers it: Back over the popup does this.
    /// Answers whether it was offered.
    bool collectIfOffered();

  private:
    void setVisibility();
    void payReward();
    void startEntrance();
    void collect();
    void share();

    engine::Node* layoutRoot_ = nullptr;
    engine::Button* collectButton_ = nullptr;
    engine::Button* shareButton_ = nullptr;
    LevelUpReward reward_;
};
