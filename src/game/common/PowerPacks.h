#pragma once
// The packs of random power-ups that the shops sell for coins, and what one purchase grants.
// Each screen that has a shop names its own packs; the rule of a purchase is the same everywhere.

#include <array>
#include <functional>
#include <string>
#include <vector>

struct PowerPack {
    int button;       ///< the pack's button tag in the shop
    int price;        ///< in coins
    bool instantWin;  ///< an instant win comes first, before the draws
    int draws;        ///< random kinds drawn from double XP to super charger
};

using PowerPacks = std::array<PowerPack, 3>;

constexpr PowerPacks kDayMapPacks{{
    {.button = 2, .price = 5000, .instantWin = true, .draws = 20},
    {.button = 3, .price = 2500, .instantWin = false, .draws = 15},
    {.button = 4, .price = 1000, .instantWin = false, .draws = 8},
}};

constexpr PowerPacks kSlotsMapPacks{{
    {.button = 2, .price = 5000, .instantWin = true, .draws = 19},
    {.button = 3, .price = 2500, .instantWin = false, .draws = 15},
    {.button = 4, .price = 1000, .instantWin = false, .draws = 10},
}};

/// The menu bar of the high-roller and VIP maps sells what the slots map sells.
constexpr PowerPacks kMenuBarPacks = kSlotsMapPacks;

/// The lowest and highest kind a draw may give: never an instant win or a joker.
constexpr int kFirstDrawnKind = 0;
constexpr int kLastDrawnKind = 6;

/// How many power-ups the pack grants in all.
constexpr int packSize(const PowerPack& pack) {
    return pack.draws + (pack.instantWin ? 1 : 0);
}

/// The pack of a button, or nullptr.
const PowerPack* packForButton(const PowerPacks& packs, int button);

/// The kinds one purchase grants, in grant order, or nothing when the coins fall short of the
/// price (exactly the price is enough). `drawKind` gives one random kind a call.
std::vector<int> grantedKinds(const PowerPack& pack, int coins, const std::function<int()>& drawKind);

/// What a pack's button says it holds ("21 Power-Ups" or "15 Power-Ups"), and its price.
std::string packContents(const PowerPack& pack);
std::string packPrice(const PowerPack& pack);
