#pragma once
// What completing a city's collection of twelve pays: a slot city pays coins, every other city
// pays chips.

#include <string_view>

namespace game::vizir {

enum class Currency { Coins, Chips };

struct CollectionReward {
    int amount = 0;
    Currency currency = Currency::Chips;
    /// The status word the profile delta goes with.
    std::string_view status;
};

/// `slotsPayout` is the slot cities' shared reward; `completionReward` the bingo city's own.
CollectionReward collectionReward(bool slotCity, int slotsPayout, int completionReward);

}  // namespace game::vizir
