#pragma once
// The congratulation on a completed collection of twelve items. It pays the city's completion
// reward the moment it is made and reports it to the server; its close leads to a pending level-up,
// back to the album or the slot machine that opened it, or else to the next bingo round.
// Whoever opens it has already settled the completed collection in the city data.

#include "engine/scene/Scene.h"
#include "game/common/Tags.h"

class CollectionComplete : public engine::Layer {
  public:
    static constexpr int kTag = Tags::TAG_COLLECTION_COMPLETE;
    /// An opener that stays under the popup (the album, the slot machine) carries this tag.
    static constexpr int kInventoryTag = Tags::TAG_INVENTORY;

    static std::shared_ptr<CollectionComplete> create();
    bool init() override;
    ~CollectionComplete() override;

    /// What was paid, and into which currency.
    int rewardPaid() const { return reward_; }
    bool paidInCoins() const { return paidInCoins_; }
    /// The card is up (it gives way to a pending level-up and hides).
    bool cardShown() const { return card_ && card_->isVisible(); }
    /// What its close buttons do; Back over the popup does the same.
    void close();

  private:
    void showPicture(engine::Node& card, const std::string& frame, float finalScale);

    engine::Node* card_ = nullptr;
    int reward_ = 0;
    bool paidInCoins_ = false;
};
