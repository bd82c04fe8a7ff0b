#pragma once
// The power meter: correct daubs on any card fill it, a full meter releases a power-up, and once
// that power-up is played the meter drains and fills again.
//
// It takes three daubs, or two for the rest of the round once a super charger is played; it then
// also drains in 5 s instead of 10. Daubs while the meter is full or draining do not carry over.

#include <optional>

namespace game::vizir {

struct MeterStep {
    /// The fill the meter moves to, in percent.
    float percent;
    /// This daub filled it: draw a power-up when the move ends.
    bool full;
};

/// What the daub after `daubsBefore` daubs does to a meter that fills after `daubsToFill` (2 or 3);
/// nothing once it is full.
std::optional<MeterStep> meterStep(int daubsBefore, int daubsToFill);

class PowerMeter {
  public:
    enum class State {
        Filling,
        Ready,      ///< a drawn power-up waits on the icon
        Exhausted,  ///< the draw gave nothing: the meter stays full for the round
        Draining,
    };

    /// A correct daub: how the meter moves, if it moves.
    std::optional<MeterStep> daub();
    /// The full meter's draw gave a power-up, or nothing.
    void drawn(bool gotPower);
    /// The waiting power-up is played: the meter starts to drain. False when none was waiting.
    bool play();
    /// The drain has ended: the next daub starts a new fill.
    void drained();
    /// A super charger was played.
    void superCharge();

    State state() const { return state_; }
    /// A drawn power-up waits on the icon for the player's tap.
    bool powerClickable() const { return state_ == State::Ready; }
    int daubs() const { return daubs_; }
    int daubsToFill() const { return daubsToFill_; }
    int drainSeconds() const { return drainSeconds_; }

  private:
    State state_ = State::Filling;
    int daubs_ = 0;
    int daubsToFill_ = 3;
    int drainSeconds_ = 10;
};

}  // namespace game::vizir
