/*
 * Chooses tiles for power-ups and decides when tapping or daubing them pays. FreeTiles shrinks as
 * tiles are taken, while the win checks are plain functions of the card and the round's claims.
 */
#include "game/vizir/rules/PowerPlacement.h"

#include "game/vizir/rules/BingoCard.h"

#include <algorithm>

namespace game::vizir {

FreeTiles::FreeTiles() {
    for (int t = 0; t < kTileCount; ++t) {
        if (t != kFreeTile) {
            tiles_.push_back(t);
        }
    }
}

bool FreeTiles::contains(int tile) const {
    return std::find(tiles_.begin(), tiles_.end(), tile) != tiles_.end();
}

// A tile already gone is ignored, so marking it twice is harmless.
void FreeTiles::setOccupiedTile(int tile) {
    auto it = std::find(tiles_.begin(), tiles_.end(), tile);
    if (it != tiles_.end()) {
        tiles_.erase(it);
    }
}

std::optional<int> FreeTiles::takeRandom(engine::Random& random) {
    if (tiles_.empty()) {
        return std::nullopt;
    }
    auto i = static_cast<std::size_t>(random.uniform(0, size() - 1));
    int tile = tiles_[i];
    tiles_.erase(tiles_.begin() + static_cast<std::ptrdiff_t>(i));
    return tile;
}

std::array<int, kParachutesPerCard> drawParachuteTiles(engine::Random& random) {
    // The bands do not overlap and skip 12, so the four tiles are distinct and never the centre.
    // The shuffle keeps a position in the array from revealing its band.
    std::array<int, kParachutesPerCard> tiles{random.uniform(0, 5), random.uniform(6, 11),
                                              random.uniform(13, 18), random.uniform(19, 24)};
    random.shuffle(tiles.begin(), tiles.end());
    return tiles;
}

Placement placementOf(PowerKind kind) {
    switch (kind) {
        case SINGLE_DAUB:
            return {1, true};
        case DOUBLE_DAUB:
            return {2, true};
        case PRESENT_BOX:
        case MONEY_SQUARE:
        case INSTANT_WIN:
            return {1, false};
        case DOUBLE_XP:
        case DOUBLE_WIN:
        case SUPER_CHARGER:
        case JOKER_CARD:
            break;
    }
    return {};
}

bool PlacedPower::collect(const BingoCard& card) {
    bool collectable = kind_ == PRESENT_BOX || kind_ == MONEY_SQUARE;
    // A refused tap leaves collected_ unset, so the player can tap again once the tile is daubed.
    if (!collectable || collected_ || card.state(tile_) != TileState::Daubed) {
        return false;
    }
    collected_ = true;
    return true;
}

FreeWin jokerDaub(bool jokerArmed, const RoundClaims& claims) {
    if (!jokerArmed) {
        return FreeWin::None;
    }
    // Both conditions are needed: a player without a claim still wins when no bingos are left.
    if (claims.bingosLeft <= 0 && claims.playerClaims > 0) {
        return FreeWin::DisarmJoker;
    }
    return FreeWin::Win;
}

FreeWin instantWinTap(const BingoCard& card, int tile, const RoundClaims& claims, bool roundOver) {
    // Tested before the card and tile, so it answers DisarmJoker even for an uncalled number or a
    // finished round.
    if (claims.bingosLeft <= 0 && claims.playerClaims > 0) {
        return FreeWin::DisarmJoker;
    }
    // Stricter than pannelclickAble: a Claimed card is refused as well. The tile must be 0 to 24,
    // as called does not check it.
    if (roundOver || card.status() != CardStatus::InPlay || !card.called(tile)) {
        return FreeWin::None;
    }
    return FreeWin::Win;
}

}  // namespace game::vizir
