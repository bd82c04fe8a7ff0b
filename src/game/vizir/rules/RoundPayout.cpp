/*
 * Settles what a round pays. getPresentBoxContent first draws what the collected boxes hold, then
 * roundPayout combines that with the counters, rates and ranking bonus. Separate draws choose an
 * awarded power and the round's item.
 */
#include "game/vizir/rules/RoundPayout.h"

namespace game::vizir {

namespace {

enum class Box { Power, Item, Chips };

/// What kind of thing one box holds. Low levels find items rarer: the item draw is retried.
Box boxKind(int level, engine::Random& random) {
    int r = random.uniform(0, 2);
    if (r == 1) {
        // At level 1 or 2 this cannot pass, so the next roll decides, giving an item 8 times in
        // 11. At level 10 it passes 8 times in 10 and gives a power.
        if (random.uniform(1, level) > 2) {
            return Box::Power;
        }
        r = random.uniform(0, 10) > 2 ? 1 : 0;
    }
    return r == 2 ? Box::Chips : r == 1 ? Box::Item : Box::Power;
}

// Flat over 0 to 7, without the second draw that drawAwardedPower makes.
PowerKind anyPower(engine::Random& random) {
    return static_cast<PowerKind>(random.uniform(0, 7));
}

}  // namespace

PresentBoxContents getPresentBoxContent(int boxes, int level, int roundItem, engine::Random& random) {
    PresentBoxContents contents;
    for (int i = 0; i < boxes; ++i) {
        switch (boxKind(level, random)) {
            case Box::Chips:
                // Chips and the item are each granted once per call; a repeat turns into a power,
                // so every box yields something.
                if (!contents.boxChipsWon) {
                    contents.boxChipsWon = true;
                } else {
                    contents.awardedPowers.push_back(anyPower(random));
                }
                break;
            case Box::Item:
                if (!contents.boxItemIndex) {
                    int item = random.uniform(0, 9);
                    // Redraws until the item differs from the round's own; a round item of 10 or
                    // 11 never clashes.
                    while (item == roundItem) {
                        item = random.uniform(0, 9);
                    }
                    contents.boxItemIndex = item;
                } else {
                    contents.awardedPowers.push_back(anyPower(random));
                }
                break;
            case Box::Power:
                contents.awardedPowers.push_back(drawAwardedPower(random));
                break;
        }
    }
    return contents;
}

RoundPayout roundPayout(const RoundCounters& counters, const PayoutRates& rates, const RankingBonus& bonus,
                        bool doubleXp, bool doubleWin, PresentBoxContents boxes) {
    RoundPayout payout;
    payout.experience = rates.xpPerDaub * counters.daubs * (doubleXp ? 2 : 1);
    int win = doubleWin ? 2 : 1;
    // The ranking bonus is doubled along with the earnings: one bingo at 30 plus a bonus of 30
    // pays 120 on a double win.
    payout.coins = (rates.coinsPerMoneySquare * counters.moneySquares + bonus.coins) * win;
    payout.chipsWithoutBox = (rates.cardPrice * counters.bingos + bonus.chips) * win;
    // Box chips are added after the doubling, so a double win does not raise them.
    payout.chips = payout.chipsWithoutBox + (boxes.boxChipsWon ? kBoxChips : 0);
    for (PowerKind kind : boxes.awardedPowers) {
        ++payout.powerCounts[kind];
    }
    // Moved last, because the lines above still read boxes.
    payout.boxes = std::move(boxes);
    return payout;
}

PowerKind drawAwardedPower(engine::Random& random) {
    int k = random.uniform(0, 7);
    if (k != INSTANT_WIN) {
        return static_cast<PowerKind>(k);
    }
    return random.uniform(0, 2) == 0 ? INSTANT_WIN : static_cast<PowerKind>(random.uniform(0, 6));
}

// Items 10 and 11 are kept one time in two and one in three, and a rejected draw starts over. The
// odds come to 6 in 65 for each of 0 to 9, 3 in 65 for 10 and 2 in 65 for 11.
int drawRoundItem(engine::Random& random) {
    for (;;) {
        int k = random.uniform(0, 11);
        if (k <= 9) {
            return k;
        }
        if (k == 10 && random.uniform(0, 1) == 1) {
            return 10;
        }
        if (k == 11 && random.uniform(0, 2) == 2) {
            return 11;
        }
    }
}

}  // namespace game::vizir
