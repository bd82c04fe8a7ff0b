/*
 * Reads a line in two passes, first finding its symbol and then counting the run, so that leading
 * wilds count towards a symbol found further right.
 */
#include "game/slots/rules/LineEvaluation.h"

namespace game::slots {

LineResult evaluateLine(std::span<const Symbol, kReelCount> shown) {
    LineResult result;
    for (Symbol s : shown) {
        if (isOrdinary(s)) {
            result.symbol = s;
            break;
        }
    }
    // Wild, wild, 4, 4, scatter gives symbol 4 with a count of 4. With no ordinary symbol, just
    // the leading wilds count.
    for (Symbol s : shown) {
        if (s != wildSymbolId && s != result.symbol) {
            break;
        }
        ++result.count;
    }
    if (result.count == kReelCount && result.symbol == kNoSymbol) {
        result.symbol = wildSymbolId;
    }
    return result;
}

}  // namespace game::slots
