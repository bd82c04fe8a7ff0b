#pragma once
// Times of many frames, in milliseconds, and what a report says of them.

#include <chrono>
#include <vector>

namespace bench {

class FrameTimes {
  public:
    void add(double milliseconds) { samples_.push_back(milliseconds); }
    bool empty() const { return samples_.empty(); }
    std::size_t size() const { return samples_.size(); }
    double median() const { return percentile(50); }
    /// The time that `p` percent of the frames took at most.
    double percentile(double p) const;
    double max() const;

  private:
    std::vector<double> samples_;
};

/// Milliseconds on a steady clock, for timing a span of work.
class Stopwatch {
  public:
    Stopwatch() : start_(std::chrono::steady_clock::now()) {}
    double milliseconds() const {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
    }
    void restart() { start_ = std::chrono::steady_clock::now(); }

  private:
    std::chrono::steady_clock::time_point start_;
};

}  // namespace bench
