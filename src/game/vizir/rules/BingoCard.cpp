/*
 * Holds one card's round: balls move tiles towards a daub, touches and powers daub them, and a
 * claim reads the daubed set to settle the card. Status gates the changes: tiles stay open through
 * InPlay and Claimed, then freeze at Won or Lost.
 */
#include "game/vizir/rules/BingoCard.h"

#include "game/vizir/rules/Patterns.h"

namespace game::vizir {

BingoCard::BingoCard(const CardNumbers& numbers) : numbers_(numbers) {
    states_.fill(TileState::NotCalled);
    // The centre starts daubed, so a line through it needs four more tiles.
    states_[kFreeTile] = TileState::Daubed;
}

std::optional<int> BingoCard::tileOf(int ball) const {
    for (int t = 0; t < kTileCount; ++t) {
        if (numbers_[t] == ball) {
            return t;
        }
    }
    return std::nullopt;
}

TileSet BingoCard::daubed() const {
    TileSet set;
    for (int t = 0; t < kTileCount; ++t) {
        set[t] = states_[t] == TileState::Daubed;
    }
    return set;
}

TileTouch BingoCard::touch(int tile) {
    if (!pannelclickAble() || tile < 0 || tile >= kTileCount || tile == kFreeTile) {
        return {tile >= 0 && tile < kTileCount ? states_[tile] : TileState::NotCalled};
    }
    TileTouch result = touchTile(states_[tile]);
    states_[tile] = result.state;
    return result;
}

std::optional<int> BingoCard::call(int ball) {
    auto tile = tileOf(ball);
    if (!tile || *tile == kFreeTile) {
        return std::nullopt;
    }
    // Recorded before the play check, so a tile daubed early by a power still counts as called for
    // an instant win.
    called_.set(*tile);
    if (!pannelclickAble() || states_[*tile] == TileState::Daubed) {
        return std::nullopt;
    }
    states_[*tile] = callTile(states_[*tile]);
    return tile;
}

void BingoCard::daubOutright(int tile) {
    if (pannelclickAble() && tile >= 0 && tile < kTileCount) {
        states_[tile] = TileState::Daubed;
    }
}

std::optional<int> BingoCard::claim() {
    if (!pannelclickAble()) {
        return std::nullopt;
    }
    auto pattern = winningPattern(daubed());
    if (pattern) {
        status_ = CardStatus::Claimed;
        return pattern;
    }
    // A failed claim wipes the centre too, and also loses a card whose earlier claim is still
    // waiting.
    states_.fill(TileState::NotCalled);
    status_ = CardStatus::Lost;
    return std::nullopt;
}

void BingoCard::claimOutright() {
    if (status_ == CardStatus::InPlay) {
        status_ = CardStatus::Claimed;
    }
}

bool BingoCard::confirmWin() {
    if (!pannelclickAble()) {
        return false;
    }
    // Leaving the playable states here makes a second confirmation return false.
    status_ = CardStatus::Won;
    return true;
}

void BingoCard::endOfBalls() {
    if (status_ == CardStatus::InPlay) {
        status_ = CardStatus::Lost;
    }
}

}  // namespace game::vizir
