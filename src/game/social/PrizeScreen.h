#pragma once
// What a leaderboard event pays its first four places, with the times the rankings reset and the
// rewards go out. It only shows fixed values; nothing is paid or asked from here.

#include "engine/scene/Scene.h"
#include "game/common/Tags.h"

#include <array>
#include <string>

class PrizeScreen : public engine::Layer {
  public:
    static constexpr int kTag = Tags::TAG_PRIZE_POPUP;

    static std::shared_ptr<PrizeScreen> initWthEventName(int eventType);

    explicit PrizeScreen(int eventType) : eventType_(eventType) {}
    ~PrizeScreen() override;
    bool init() override;

    void populatePrizes(int eventType);
    void setPrizeAmountImage();
    void buttonClicked();

    /// The prizes of places 1 to 4.
    std::array<std::string, 4> PrizeDetailsLocal;

  private:
    int eventType_;
    engine::Node* root_ = nullptr;
};
