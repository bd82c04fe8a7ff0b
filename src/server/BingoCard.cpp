/*
 * Deals cards, shuffles the call order and finds the ball that wins on a card. The card functions
 * agree on one column-by-column layout, and the called balls are a bitset indexed by ball number.
 * The winner follows from a card and an order alone, by replaying the calls until a pattern is
 * covered.
 */
#include "server/BingoCard.h"

#include "server/RandomSource.h"

#include <algorithm>
#include <numeric>

namespace server {

namespace {

constexpr int kFreeTile = 12;

/// The thirteen winning patterns as tile lists; the corners need only four tiles.
const std::vector<std::vector<int>>& patterns() {
    static const std::vector<std::vector<int>> all = [] {
        std::vector<std::vector<int>> p;
        for (int c = 0; c < 5; ++c) {
            p.push_back({c * 5, c * 5 + 1, c * 5 + 2, c * 5 + 3, c * 5 + 4});
        }
        for (int r = 0; r < 5; ++r) {
            p.push_back({r, 5 + r, 10 + r, 15 + r, 20 + r});
        }
        p.push_back({0, 6, 12, 18, 24});
        p.push_back({20, 16, 12, 8, 4});
        p.push_back({0, 20, 4, 24});
        return p;
    }();
    return all;
}

void shuffle(int* first, int count, RandomSource& random) {
    // Fisher-Yates from the back: once place i is filled, later swaps stay below it.
    for (int i = count - 1; i > 0; --i) {
        std::swap(first[i], first[random.uniform(0, i)]);
    }
}

}  // namespace

CardNumbers dealCard(RandomSource& random) {
    CardNumbers card{};
    for (int c = 0; c < 5; ++c) {
        std::array<int, 15> column{};
        std::iota(column.begin(), column.end(), c * 15 + 1);
        shuffle(column.data(), 15, random);
        // Only the five numbers kept are sorted, so they rise from top to bottom.
        std::sort(column.begin(), column.begin() + 5);
        std::copy(column.begin(), column.begin() + 5, card.begin() + c * 5);
    }
    return card;
}

BallOrder shuffleBalls(RandomSource& random) {
    BallOrder order{};
    std::iota(order.begin(), order.end(), 1);
    shuffle(order.data(), kBallCount, random);
    return order;
}

bool hasWinningPattern(const CardNumbers& card, const std::bitset<kBallCount + 1>& called) {
    return std::any_of(patterns().begin(), patterns().end(), [&](const std::vector<int>& tiles) {
        return std::all_of(tiles.begin(), tiles.end(), [&](int t) {
            // The range test comes first because operator[] on a bitset does not check its index;
            // a tile holding 0 just counts as not called.
            return t == kFreeTile || (card[t] >= 1 && card[t] <= kBallCount && called[card[t]]);
        });
    });
}

// The index starts at 0: a line through the free centre needs four balls, so 3 is the lowest
// result.
int winningBallIndex(const CardNumbers& card, const BallOrder& order) {
    std::bitset<kBallCount + 1> called;
    for (int i = 0; i < kBallCount; ++i) {
        called[order[i]] = true;
        if (hasWinningPattern(card, called)) {
            return i;
        }
    }
    return -1;
}

bool isValidCard(const CardNumbers& card) {
    for (int c = 0; c < 5; ++c) {
        std::bitset<16> seen;
        for (int r = 0; r < 5; ++r) {
            // Brings the number to 1 to 15 within its column: 46 in column 2 gives 16 and is
            // refused.
            const int n = card[c * 5 + r] - c * 15;
            if (n < 1 || n > 15 || seen[n]) {
                return false;
            }
            seen[n] = true;
        }
    }
    return true;
}

}  // namespace server
