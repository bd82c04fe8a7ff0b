#pragma once
// Power-ups that lie on card tiles: where they go, what collecting them counts, and when an
// instant win or an armed joker wins a card.
//
// Every card keeps the tiles still free for such a sprite; the centre never is. A present box
// or a money square counts once, when its tile is daubed and it is tapped, however often it is
// tapped after that.

#include "game/core/PowerKind.h"
#include "game/vizir/rules/CardLayout.h"

#include "engine/base/Random.h"

#include <array>
#include <optional>
#include <vector>

namespace game::vizir {

class BingoCard;

/// The tiles of one card on which a power-up may still be laid.
class FreeTiles {
  public:
    /// All but the centre.
    FreeTiles();

    bool empty() const { return tiles_.empty(); }
    int size() const { return static_cast<int>(tiles_.size()); }
    bool contains(int tile) const;
    /// The tile is taken (by a sprite, or armed by a called ball).
    void setOccupiedTile(int tile);
    /// Takes a random free tile, or nothing on a full card.
    std::optional<int> takeRandom(engine::Random& random);

  private:
    std::vector<int> tiles_;
};

constexpr std::size_t kParachutesPerCard = 4;

/// The four tiles on which the parachute boxes of a round land: one in each of the bands
/// 0-5, 6-11, 13-18 and 19-24, in a random order.
std::array<int, kParachutesPerCard> drawParachuteTiles(engine::Random& random);

/// How many sprites a drawn power lays on each card (a double daub lays two), and whether they
/// daub their tile at once. Powers that act on the round rather than on tiles lay none.
struct Placement {
    int sprites = 0;
    bool daubsAtOnce = false;
};
Placement placementOf(PowerKind kind);

/// A power-up sprite lying on a tile.
class PlacedPower {
  public:
    PlacedPower(PowerKind kind, int tile) : kind_(kind), tile_(tile) {}

    PowerKind kind() const { return kind_; }
    int tile() const { return tile_; }
    bool collected() const { return collected_; }
    /// The sprite is tapped: true when this tap collects a present box or money square, which
    /// needs its tile daubed and happens once.
    bool collect(const BingoCard& card);

  private:
    PowerKind kind_;
    int tile_;
    bool collected_ = false;
};

/// What the round says to a win that needs no pattern, by joker or by instant win.
struct RoundClaims {
    /// Bingos the round still has to give.
    int bingosLeft = 0;
    /// Bingos the player has claimed this round, by VIZIR or by joker.
    int playerClaims = 0;
};

enum class FreeWin {
    None,
    Win,
    /// The round has no bingo left for a player who already has one: the joker is put down unused.
    DisarmJoker,
};

/// The daub of a called number with the joker armed.
FreeWin jokerDaub(bool jokerArmed, const RoundClaims& claims);

/// A tap on an instant-win sprite. It wins once the tile's number is called, on a card still in
/// play, while the round goes on.
FreeWin instantWinTap(const BingoCard& card, int tile, const RoundClaims& claims, bool roundOver);

}  // namespace game::vizir
