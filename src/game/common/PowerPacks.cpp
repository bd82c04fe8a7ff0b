/*
 * Finds the pack behind a shop button and turns a purchase into a list of power-up kinds; it
 * changes no coins or counts, which is left to the caller.
 */
#include "game/common/PowerPacks.h"

#include "game/core/PowerKind.h"

#include <fmt/format.h>

const PowerPack* packForButton(const PowerPacks& packs, int button) {
    for (const PowerPack& pack : packs) {
        if (pack.button == button) {
            return &pack;
        }
    }
    return nullptr;
}

std::vector<int> grantedKinds(const PowerPack& pack, int coins, const std::function<int()>& drawKind) {
    if (coins < pack.price) {
        // Empty means refused; a pack with neither win nor draws would look the same.
        return {};
    }
    std::vector<int> kinds;
    if (pack.instantWin) {
        kinds.push_back(INSTANT_WIN);
    }
    for (int i = 0; i < pack.draws; ++i) {
        kinds.push_back(drawKind());
    }
    return kinds;
}

std::string packContents(const PowerPack& pack) {
    return fmt::format("{} Power-Ups", packSize(pack));
}

std::string packPrice(const PowerPack& pack) {
    return fmt::format("{}", pack.price);
}
