#pragma once
// What a progress action drives: a bar or a ring that shows a percentage from 0 to 100.

namespace engine {

class ProgressTarget {
  public:
    virtual ~ProgressTarget() = default;
    virtual float percentage() const = 0;
    virtual void setPercentage(float percent) = 0;
};

}  // namespace engine
