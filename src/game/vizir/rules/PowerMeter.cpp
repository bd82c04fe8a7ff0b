/*
 * Runs the meter as a cycle: daub fills it, drawn settles the full meter, play starts the drain
 * and drained reopens it. Calls made in the wrong state change no state.
 */
#include "game/vizir/rules/PowerMeter.h"

namespace game::vizir {

std::optional<MeterStep> meterStep(int daubsBefore, int daubsToFill) {
    if (daubsBefore == 0) {
        return MeterStep{33.33f, false};
    }
    if (daubsBefore == 1) {
        return daubsToFill == 2 ? MeterStep{100.0f, true} : MeterStep{66.99f, false};
    }
    if (daubsBefore == 2 && daubsToFill == 3) {
        return MeterStep{100.0f, true};
    }
    return std::nullopt;
}

std::optional<MeterStep> PowerMeter::daub() {
    // Counted in every state, but drained resets the count, so daubs made meanwhile are lost.
    int before = daubs_++;
    if (state_ != State::Filling) {
        return std::nullopt;
    }
    return meterStep(before, daubsToFill_);
}

void PowerMeter::drawn(bool gotPower) {
    if (state_ == State::Filling) {
        // Exhausted has no way out here, because play needs Ready and drained needs Draining.
        state_ = gotPower ? State::Ready : State::Exhausted;
    }
}

bool PowerMeter::play() {
    if (state_ != State::Ready) {
        return false;
    }
    state_ = State::Draining;
    return true;
}

void PowerMeter::drained() {
    if (state_ == State::Draining) {
        state_ = State::Filling;
        daubs_ = 0;
    }
}

void PowerMeter::superCharge() {
    daubsToFill_ = 2;
    drainSeconds_ = 5;
}

}  // namespace game::vizir
