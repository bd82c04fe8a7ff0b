/*
 * Turns the server's column lists into cards, giving up on the whole deal at the first bad entry.
 */
#include "game/vizir/rules/CardDeal.h"

namespace game::vizir {

std::optional<std::vector<CardNumbers>> dealCards(const DealtColumns& columns, int cards) {
    if (cards < 1 || cards > kMaxCards) {
        return std::nullopt;
    }
    std::vector<CardNumbers> dealt(static_cast<std::size_t>(cards));
    for (int column = 0; column < kColumns; ++column) {
        const auto& entries = columns[column];
        // Checked before any indexing below; surplus entries are ignored.
        if (entries.size() < static_cast<std::size_t>(cards) * kRows) {
            return std::nullopt;
        }
        for (int card = 0; card < cards; ++card) {
            // Starts afresh for each card and column, which is enough because columns share no
            // balls. Two cards may hold the same number.
            std::bitset<kBallCount + 1> seen;
            for (int row = 0; row < kRows; ++row) {
                // The second card's row 2 reads entry 1 * 5 + 2 = 7; in column 3 it lands on tile
                // 17.
                auto ball = parseBall(entries[card * kRows + row]);
                if (!ball || ballColumn(*ball) != column || seen[*ball]) {
                    return std::nullopt;
                }
                seen.set(*ball);
                dealt[card][tileIndex(column, row)] = *ball;
            }
        }
    }
    return dealt;
}

}  // namespace game::vizir
