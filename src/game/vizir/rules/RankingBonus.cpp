/*
 * Turns a player's best place among the winners into chips and coins, scaled by a multiplier that
 * grows with the room and shrinks with the place.
 */
#include "game/vizir/rules/RankingBonus.h"

#include <algorithm>

namespace game::vizir {

int rankingTier(int players) {
    if (players <= 0) {
        return 0;
    }
    if (players <= 50) {
        return 4;
    }
    if (players <= 100) {
        return 6;
    }
    if (players <= 200) {
        return 12;
    }
    return 24;
}

int rankingMultiplier(int players, int place) {
    // Integer division: 150 players and place 5 give 12 / 5 = 2, while place 20 gives 0, raised to
    // 1.
    return std::max(1, rankingTier(players) / std::max(1, place));
}

std::optional<int> ownBestPlace(std::span<const std::string> winnerIds, std::string_view playerId) {
    // Winners are in winning order, so the first match is the best place.
    auto it = std::find(winnerIds.begin(), winnerIds.end(), playerId);
    if (playerId.empty() || it == winnerIds.end()) {
        return std::nullopt;
    }
    return static_cast<int>(it - winnerIds.begin()) + 1;
}

RankingBonus rankingBonus(int players, std::optional<int> place, int cardPrice, int coinsPerMoneySquare) {
    if (!place) {
        return {};
    }
    int m = rankingMultiplier(players, *place);
    return {m * cardPrice, m * coinsPerMoneySquare};
}

}  // namespace game::vizir
