#pragma once
// The bonus for a place among a round's winners: the fuller the room, the more a high place pays.
//
// The player earns the bonus of the best place one of their own cards took, and nothing without
// a place. It pays the card price in chips and the money-square coins, each times a multiplier.

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace game::vizir {

/// The multiplier of first place in a room of `players`.
int rankingTier(int players);

/// The multiplier of `place` (1 for first) in a room of `players`: the tier shared out by place,
/// never below 1.
int rankingMultiplier(int players, int place);

/// The player's best place (1 for first) in the round's winners, in the order they won; nothing
/// when the player is not among them.
std::optional<int> ownBestPlace(std::span<const std::string> winnerIds, std::string_view playerId);

struct RankingBonus {
    int chips = 0;
    int coins = 0;
};

RankingBonus rankingBonus(int players, std::optional<int> place, int cardPrice, int coinsPerMoneySquare);

}  // namespace game::vizir
