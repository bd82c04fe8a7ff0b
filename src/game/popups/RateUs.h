#pragma once
// The five-star rating popup of the menus. The player picks one to five stars; Rate with a star
// chosen opens the store's review prompt and leaves the popup open, Rate without one asks for stars.
// Either close button removes the popup; the menu it was opened from is still there under it.

#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"
#include "game/common/Tags.h"

#include <array>

class RateUs : public engine::Layer {
  public:
    static constexpr int kTag = Tags::TAG_RATE_US_POPUP;
    static constexpr int kHolder = 844;
    static constexpr int kRateButton = 848;
    static constexpr int kCloseButton = 845;
    static constexpr int kResetButton = 846;
    static constexpr int kStarCount = 5;
    static constexpr engine::Color3 kGold{188, 125, 9};
    static constexpr engine::Color3 kWhite{255, 255, 255};

    static std::shared_ptr<RateUs> create() { return engine::make<RateUs>(); }

    bool init() override;
    void starsClicked();
    void buttonClicked(engine::Widget& sender, engine::TouchPhase phase);

    int rating() const { return rating_; }
    engine::Node& star(int index) { return *stars_[static_cast<std::size_t>(index)]; }

  private:
    void rate(int starTag);

    engine::Node* root_ = nullptr;
    std::array<engine::NodePtr, kStarCount> stars_;
    int rating_ = 0;
};
