/*
 * charged_ is the only state: charge fills it, settle empties it once the window is evaluated.
 */
#include "game/slots/rules/SpinLedger.h"

namespace game::slots {

std::optional<int> SpinLedger::charge(const Stake& stake, int coins) {
    if (charged_ || stake.total() <= 0 || coins < stake.total()) {
        return std::nullopt;
    }
    charged_ = stake;
    // Only the return value carries the deduction; the caller must store it.
    return coins - stake.total();
}

std::optional<SpinResult> SpinLedger::settle(const Window& window, const CityPayTable& table) {
    if (!charged_) {
        return std::nullopt;
    }
    SpinResult result = evaluateSpin(window, *charged_, table);
    charged_.reset();
    return result;
}

}  // namespace game::slots
