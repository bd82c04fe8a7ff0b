#pragma once
// One bingo card in play: its numbers, the state of each tile, and whether it has won or lost.
//
// The single card and the cards of a several-card round are the same card; only the drawing
// differs. The card keeps the rules of a round for itself: balls arm its tiles, touches daub
// or mark them, a claim is tested against the winning patterns, and a card wins at most once.

#include "game/vizir/rules/CardDeal.h"
#include "game/vizir/rules/TileState.h"

#include <optional>

namespace game::vizir {

enum class CardStatus {
    InPlay,
    Claimed,  ///< a sound claim went to the server; still playable until it confirms
    Won,
    Lost,
};

class BingoCard {
  public:
    explicit BingoCard(const CardNumbers& numbers);

    int number(int tile) const { return numbers_[tile]; }
    TileState state(int tile) const { return states_[tile]; }
    /// The tile's number has been called this round (what an instant win looks for).
    bool called(int tile) const { return called_[tile]; }
    CardStatus status() const { return status_; }
    /// Tiles take touches and balls while the card has neither won nor lost.
    bool pannelclickAble() const { return status_ == CardStatus::InPlay || status_ == CardStatus::Claimed; }
    /// The server has confirmed a win on this card this round.
    bool Winn() const { return status_ == CardStatus::Won; }

    /// The tile holding `ball`, or nothing.
    std::optional<int> tileOf(int ball) const;
    TileSet daubed() const;

    /// A touch on a tile; nothing changes on a card out of play.
    TileTouch touch(int tile);
    /// A ball is called: the tile that now waits for its daub, or nothing (not on this card,
    /// already daubed, or the card is out of play).
    std::optional<int> call(int ball);
    /// Daubs a tile outright, called or not, as the daub powers do. Earns nothing.
    void daubOutright(int tile);

    /// The player claims a bingo: the pattern found, which goes to the server. A claim that finds
    /// none loses the card (unless it has already won) and clears every tile.
    std::optional<int> claim();
    /// A win goes to the server without a pattern (a joker or an instant win).
    void claimOutright();
    /// The server confirmed a win on this card: true the first time only, never for a lost card.
    bool confirmWin();
    /// The balls are over: a card still playing is lost. A claim still waiting for the server
    /// keeps its chance.
    void endOfBalls();

  private:
    CardNumbers numbers_;
    std::array<TileState, kTileCount> states_;
    TileSet called_;
    CardStatus status_ = CardStatus::InPlay;
};

}  // namespace game::vizir
