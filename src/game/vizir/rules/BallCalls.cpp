/*
 * Builds a round's calls by keeping the server's entries in their places and filling up with the
 * unused balls in random order.
 */
#include "game/vizir/rules/BallCalls.h"

#include <algorithm>
#include <bitset>

namespace game::vizir {

std::vector<int> callOrder(std::span<const std::string> serverBalls, engine::Random& random) {
    std::vector<int> order;
    std::bitset<kBallCount + 1> used;
    for (const auto& entry : serverBalls) {
        if (order.size() == static_cast<std::size_t>(kBallCount)) {
            break;
        }
        auto ball = parseBall(entry);
        if (ball && !used[*ball]) {
            used.set(*ball);
            order.push_back(*ball);
        } else {
            order.push_back(0);
        }
    }
    std::vector<int> rest;
    for (int ball = 1; ball <= kBallCount; ++ball) {
        if (!used[ball]) {
            rest.push_back(ball);
        }
    }
    random.shuffle(rest.begin(), rest.end());
    // Blanks take places too, so some balls may not fit: 7, 7, 12 becomes 7, 0, 12, leaving 73
    // unused balls for 72 places.
    for (int ball : rest) {
        if (order.size() == static_cast<std::size_t>(kBallCount)) {
            break;
        }
        order.push_back(ball);
    }
    return order;
}

}  // namespace game::vizir
