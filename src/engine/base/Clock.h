#pragma once
// Where time comes from. The game and the engine never read the system clock themselves:
// the host gives real time, the driver and tests a simulated clock that they advance.

#include <chrono>
#include <cstdint>
#include <functional>

namespace engine {

class Clock {
  public:
    virtual ~Clock() = default;
    /// Seconds since the Unix epoch (what the C library's time() would give).
    virtual double now() const = 0;
};

/// The system's wall clock.
class SystemClock final : public Clock {
  public:
    double now() const override;
};

/// A clock that moves only when told to.
class ManualClock final : public Clock {
  public:
    explicit ManualClock(double start = 1'767'225'600.0) : now_(start) {}
    double now() const override { return now_; }
    void advance(double seconds) { now_ += seconds; }
    void set(double t) { now_ = t; }

  private:
    double now_;
};

}  // namespace engine
