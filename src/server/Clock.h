#pragma once

#include <atomic>
#include <cstdint>

namespace server {

/// Where the server's time comes from: wall time in milliseconds since 1970. Rounds, limits,
/// leaderboard periods and time-outs all read it, so a simulated clock replays them at will.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual std::int64_t nowMillis() const = 0;
};

/// The system's real-time clock.
class SystemClock final : public Clock {
  public:
    std::int64_t nowMillis() const override;
};

/// A clock that moves only when told to; for tests and simulations.
class ManualClock final : public Clock {
  public:
    explicit ManualClock(std::int64_t startMillis = 1'767'225'600'000) : now_(startMillis) {}
    std::int64_t nowMillis() const override { return now_.load(); }
    void advance(std::int64_t millis) { now_ += millis; }
    void set(std::int64_t millis) { now_ = millis; }

  private:
    std::atomic<std::int64_t> now_;
};

}  // namespace server
