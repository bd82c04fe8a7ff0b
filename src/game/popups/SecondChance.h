#pragma once
// The second chance after a round that did not win its collection item: the player may play for
// the same item again in the next round, at twice the price per card. Either answer goes on to the
// round's results; the answer only decides what the next round offers.

#include "engine/scene/Scene.h"
#include "game/common/Tags.h"

#include <string>

class SecondChance : public engine::Layer {
  public:
    static constexpr int kTag = Tags::TAG_SECOND_CHANCE_POPUP;

    static std::shared_ptr<SecondChance> create();
    bool init() override;
    ~SecondChance() override;

  private:
    void answer(bool again);

    /// Set by the first answer: a press and release in one frame would otherwise answer twice and
    /// build the results twice, the second one with the round already paid out.
    bool answered_ = false;
};
