#pragma once
// The congratulation on a place among the first three winners of a round, shown by the results
// before they pay out; it can be shared, and closes with either of its two close buttons.

#include "engine/scene/Scene.h"
#include "game/common/Tags.h"

#include <string>

namespace engine {
class Button;
}

/// "You won 1st place in VIZIR Game!"; a place other than 1 to 3 has no suffix.
std::string podiumText(int place);

class CongratsScreen : public engine::Layer {
  public:
    static constexpr int kTag = Tags::TAG_CONGRATS;

    CongratsScreen() = default;
    explicit CongratsScreen(int rank) : rank_(rank) {}
    static std::shared_ptr<CongratsScreen> initWithRank(int rank);
    bool init() override;
    ~CongratsScreen() override;

    int rank() const { return rank_; }

  private:
    void close();

    int rank_ = 0;
    engine::Button* closeButton_ = nullptr;
    engine::Button* shareButton_ = nullptr;
    engine::Button* secondCloseButton_ = nullptr;
    engine::Node* layoutRoot_ = nullptr;
};
