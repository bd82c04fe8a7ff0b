/*
 * Converts between ball numbers and their names, refusing whatever falls outside the card's
 * columns.
 */
#include "game/vizir/rules/CardLayout.h"

#include <charconv>

namespace game::vizir {

std::string ballName(int ball) {
    if (!isBall(ball)) {
        return {};
    }
    return std::string(1, kColumnLetters[ballColumn(ball)]) + std::to_string(ball);
}

std::optional<int> parseBall(std::string_view name) {
    if (name.size() < 2 || name.size() > 3) {
        return std::nullopt;
    }
    int ball = 0;
    auto digits = name.substr(1);
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), ball);
    // The end check rejects trailing characters, as in "B7x". The range check must come before
    // ballColumn picks a letter; "B07" still parses as 7.
    if (ec != std::errc() || end != digits.data() + digits.size() || !isBall(ball)) {
        return std::nullopt;
    }
    if (name.front() != kColumnLetters[ballColumn(ball)]) {
        return std::nullopt;
    }
    return ball;
}

}  // namespace game::vizir
