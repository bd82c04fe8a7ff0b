#pragma once
// Moves a progress display (a radial or bar timer, a loading bar) to a percentage over a time.

#include "engine/actions/Action.h"

namespace engine {

class ProgressFromTo : public FiniteAction {
  public:
    ProgressFromTo(float seconds, float from, float to);
    static std::shared_ptr<ProgressFromTo> create(float seconds, float from, float to) {
        return std::make_shared<ProgressFromTo>(seconds, from, to);
    }
    void update(float t) override;
    ActionPtr clone() const override;
    std::shared_ptr<FiniteAction> reverse() const override;

  protected:
    float from_;
    float to_;
};

/// From wherever the display stands when the action starts.
class ProgressTo : public ProgressFromTo {
  public:
    ProgressTo(float seconds, float to);
    static std::shared_ptr<ProgressTo> create(float seconds, float to) {
        return std::make_shared<ProgressTo>(seconds, to);
    }
    void start(Node& target) override;
    ActionPtr clone() const override;
    std::shared_ptr<FiniteAction> reverse() const override { return nullptr; }
};

}  // namespace engine
