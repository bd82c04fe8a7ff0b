#pragma once
// The cards layer: two to four bingo cards in one scroll view inside the bingo room, two to a row,
// with an arrow that takes the player between the upper and the lower pair. On a tablet three or
// four cards show at half size, all at once. The layer draws the cards and moves between them; the
// room plays them, as it plays its own single card.

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/vizir/CardView.h"

#include <array>

class FourCard : public engine::Layer {
  public:
    static constexpr int kRootTag = 500;
    static constexpr int kScrollViewTag = 88;
    static constexpr int kMaxCards = 4;
    /// The card panels of cards 1 to 4 in the scroll view.
    static constexpr std::array<int, kMaxCards> kPanelTags{89, 115, 141, 167};

    /// The cards take taps at all; the room and its popups close it while they cover the cards.
    static bool canClick;
    /// Every card the player bought this round is lost.
    static bool gameOver;

    bool init() override;
    void update(float dt) override;

    /// Readies the layer for a round of `bought` cards (2 to 4): the others are hidden, two cards
    /// stand still, three or four scroll (or show at half size on a tablet).
    void initCards(int bought);

    CardView& card(int index) { return cards_[static_cast<std::size_t>(index)]; }
    engine::ScrollView& scrollView() const { return *cardsScrollView_; }
    engine::Node& cardPanel(int index) const;
    bool isScrolledDown() const { return scrolledDown_; }

    /// True on a screen under 7 inches across.
    static bool isMobile();

  private:
    void moveUpMoveDown();

    engine::Node* rootLayout_ = nullptr;
    engine::ScrollView* cardsScrollView_ = nullptr;
    engine::Button* scrollButton_ = nullptr;
    std::array<CardView, kMaxCards> cards_;
    int bought_ = 0;
    bool scrollButtonActive_ = false;
    bool scrolledDown_ = false;
};
