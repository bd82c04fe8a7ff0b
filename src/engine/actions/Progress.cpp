// Progress bars moving to a percentage.

#include "engine/actions/Actions.h"
#include "engine/actions/ProgressTarget.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

#include <optional>

namespace engine {

namespace {

class ProgressFromTo : public FiniteAction {
  public:
    /// Without `from`, the bar's own percentage at the start.
    ProgressFromTo(float seconds, std::optional<float> from, float to)
        : FiniteAction(seconds), from_(from), to_(to) {}

    void start(Node& target) override {
        FiniteAction::start(target);
        // The cast goes across from Node to ProgressTarget, so it works for a node whose class
        // derives from both. For others it gives null, and update() then does nothing.
        bar_ = dynamic_cast<ProgressTarget*>(&target);
        if (!bar_) {
            log::warn("progress action on node {}, which shows no progress", target.tag());
            return;
        }
        // Without from_ the percentage is read here, so a clone starts from what the bar shows
        // when it runs.
        start_ = from_.value_or(bar_->percentage());
    }
    void update(float t) override {
        if (bar_) {
            // From 20 to 80, t = 0.5 gives 50; an overshooting easing passes values beyond the
            // end.
            bar_->setPercentage(start_ + (to_ - start_) * t);
        }
    }
    ActionPtr clone() const override { return std::make_shared<ProgressFromTo>(duration_, from_, to_); }
    FiniteActionPtr reverse() const override {
        // Without from_ the way back has no known goal.
        return from_ ? std::make_shared<ProgressFromTo>(duration_, to_, *from_) : nullptr;
    }

  private:
    std::optional<float> from_;
    float to_;
    float start_ = 0;
    ProgressTarget* bar_ = nullptr;
};

}  // namespace

FiniteActionPtr progressTo(float seconds, float percent) {
    return std::make_shared<ProgressFromTo>(seconds, std::nullopt, percent);
}

FiniteActionPtr progressFromTo(float seconds, float fromPercent, float toPercent) {
    return std::make_shared<ProgressFromTo>(seconds, fromPercent, toPercent);
}

}  // namespace engine
