#include "game/vizir/GameOverRules.h"

#include "engine/base/Random.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

/// The item that a box holds is one of the first ten of the collection.
constexpr int kLastBoxItem = 9;
/// Any power kind but the joker.
constexpr int kLastAwardedPower = 7;
/// Players up to this level always go on to the second draw of a box.
constexpr int kLowLevel = 2;

int clampToInt(std::int64_t v) {
    return static_cast<int>(
        std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

PresentBoxContent drawPresentBoxes(int boxes, int level, int roundItem, engine::Random& random,
                                   const std::function<int()>& weightedPower) {
    PresentBoxContent content;
    for (int box = 0; box < boxes; ++box) {
        int kind = random.uniform(0, 2);
        if (kind == 1) {
            if (random.uniform(1, level) > kLowLevel) {
                content.powers.push_back(weightedPower());
                continue;
            }
            kind = random.uniform(0, 10) > 2 ? 1 : 0;
        }
        if (kind == 2) {
            if (!content.chips) {
                content.chips = true;
            } else {
                content.powers.push_back(random.uniform(0, kLastAwardedPower));
            }
        } else if (kind == 1) {
            if (content.item < 0) {
                int item = random.uniform(0, kLastBoxItem);
                while (item == roundItem) {
                    item = random.uniform(0, kLastBoxItem);
                }
                content.item = item;
            } else {
                content.powers.push_back(random.uniform(0, kLastAwardedPower));
            }
        } else {
            content.powers.push_back(weightedPower());
        }
    }
    return content;
}

RoundPayout roundPayout(const CitiesItems::CITYDATA& rules, const RoundCounters& counters, int rankingCoins,
                        int rankingChips, bool doubleXp, bool doubleWin) {
    std::int64_t experience = std::int64_t{rules.xpPerDaub} * counters.daubs;
    std::int64_t coins = std::int64_t{rules.coinsPerCoinSquareDaub} * counters.moneySquares + rankingCoins;
    std::int64_t chips = std::int64_t{rules.costPerCard} * counters.bingos + rankingChips;
    if (doubleXp) {
        experience *= 2;
    }
    if (doubleWin) {
        coins *= 2;
        chips *= 2;
    }
    return {clampToInt(experience), clampToInt(coins), clampToInt(chips)};
}

std::string collectionSheetBase(CityDataManager::MAPNAME map, std::string_view itemFolder) {
    std::string_view folder = itemFolder;
    while (!folder.empty() && folder.back() == '/') {
        folder.remove_suffix(1);
    }
    if (map == CityDataManager::MAP_SLOTS || folder.empty()) {
        return {};
    }
    const std::size_t slash = folder.rfind('/');
    const std::string_view last = slash == std::string_view::npos ? folder : folder.substr(slash + 1);
    const std::string prefix = map == CityDataManager::MAP_VIZIR ? "Cities_Items/" : "";
    return prefix + std::string(folder) + "/" + std::string(last);
}

std::optional<std::string> sharedRulesKey(CityDataManager::MAPNAME map) {
    switch (map) {
        case CityDataManager::MAP_HIGHROLLER:
            return "highroller";
        case CityDataManager::MAP_VIP:
            return "vip";
        case CityDataManager::MAP_LIMITED:
            return "limited";
        default:
            return std::nullopt;
    }
}
