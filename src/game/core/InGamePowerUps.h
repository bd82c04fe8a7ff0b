#pragma once
// One entry of the power-up pool: a kind, how many the player owns and how often the meter
// released it this round. Entries are shared, so a change through any list is a change of the pool.

#include <memory>

class InGamePowerUps {
  public:
    InGamePowerUps(float frequency, int kind, int owned)
        : frequency_(frequency), powerName_(kind), totalAvailableCount_(owned) {}
    virtual ~InGamePowerUps() = default;

    virtual float getFrequency() const { return frequency_; }
    virtual void setFrequency(float f) { frequency_ = f; }
    virtual int getPowerName() const { return powerName_; }
    virtual void setPowerName(int kind) { powerName_ = kind; }
    virtual int getTotalAvailableCount() const { return totalAvailableCount_; }
    virtual void setTotalAvailableCount(int n) { totalAvailableCount_ = n; }
    virtual int getOccurenceCount() const { return occurenceCount_; }
    virtual void setOccurenceCount(int n) { occurenceCount_ = n; }

  private:
    float frequency_;
    int powerName_;
    int totalAvailableCount_;
    int occurenceCount_ = 0;
};

using PowerEntry = std::shared_ptr<InGamePowerUps>;
