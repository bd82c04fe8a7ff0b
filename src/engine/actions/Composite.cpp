// Actions made of actions: waits, sequences, spawns and repeats.
//
// A composite drives its parts through update(t) from its own time, so that an eased composite
// eases the whole. When a long frame passes over a part, the part still starts, reaches its end and
// stops, in order; so instant parts fire exactly once. After each part's update the composite checks
// that it still has its node: a callback may have stopped everything.

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A part without a node has already been stopped, so it is not stopped a second time.
void stopIfRunning(FiniteAction& a) {
    if (a.target()) {
        a.stop();
    }
}

// Parts carry their own progress and node, so a copy needs parts of its own; shared ones would be
// driven by two composites at once.
std::vector<FiniteActionPtr> cloneAll(const std::vector<FiniteActionPtr>& actions) {
    std::vector<FiniteActionPtr> out;
    out.reserve(actions.size());
    for (const auto& a : actions) {
        out.push_back(a->cloneFinite());
    }
    return out;
}

// The composites dereference their parts unchecked, so this filter is what lets callers pass an
// empty entry.
std::vector<FiniteActionPtr> withoutEmpty(std::vector<FiniteActionPtr> actions, const char* what) {
    auto empty = std::erase(actions, nullptr);
    if (empty > 0) {
        log::warn("{}: {} empty action(s) left out", what, empty);
    }
    return actions;
}

class DelayTime : public FiniteAction {
  public:
    using FiniteAction::FiniteAction;
    void update(float) override {}
    ActionPtr clone() const override { return std::make_shared<DelayTime>(duration_); }
    FiniteActionPtr reverse() const override { return cloneFinite(); }
};

// Runs its steps one at a time. current_ is the step in hand, and currentStarted_ tells whether it
// holds the node; both change together as a step ends.
class Sequence : public FiniteAction {
  public:
    explicit Sequence(std::vector<FiniteActionPtr> steps) : FiniteAction(0), steps_(std::move(steps)) {
        float end = 0;
        for (const auto& s : steps_) {
            // Running sums: durations 0.5, 0 and 0.2 give ends 0.5, 0.5 and 0.7.
            end += s->duration();
            ends_.push_back(end);
        }
        // The same sum as the last entry of ends_, so t = 1 gives exactly that end and no rounding
        // can leave the last step unfinished.
        duration_ = end;
    }

    void start(Node& target) override {
        FiniteAction::start(target);
        current_ = 0;
        currentStarted_ = false;
    }

    void update(float t) override {
        // Time runs forwards only: a curve that overshoots backwards holds at the current step.
        float now = t * duration_;
        // One update may pass several steps. With ends 0.5, 0.5 and 0.7 and now at 0.6, the first
        // two get update(1) and stop, and the third gets (0.6 - 0.5) / 0.2 = 0.5.
        while (current_ < steps_.size()) {
            FiniteAction& step = *steps_[current_];
            if (!currentStarted_) {
                step.start(*target_);
                currentStarted_ = true;
            }
            if (now < ends_[current_]) {
                float begin = ends_[current_] - step.duration();
                // A step of no length can get here when an easing curve gives a time below its
                // end; it gets 1, which also avoids dividing by zero.
                step.update(step.duration() > 0 ? (now - begin) / step.duration() : 1.0f);
                return;
            }
            step.update(1);
            // The callback has stopped this sequence, and stop() has already stopped the current
            // step. Going on would start the next step on a null node.
            if (!target_) {
                return;
            }
            step.stop();
            ++current_;
            currentStarted_ = false;
        }
    }

    void stop() override {
        // Earlier steps were stopped as they ended and later ones have not started, so only the
        // current one can hold the node.
        if (current_ < steps_.size() && currentStarted_) {
            stopIfRunning(*steps_[current_]);
        }
        FiniteAction::stop();
    }

    ActionPtr clone() const override { return std::make_shared<Sequence>(cloneAll(steps_)); }

    FiniteActionPtr reverse() const override {
        std::vector<FiniteActionPtr> back;
        for (auto it = steps_.rbegin(); it != steps_.rend(); ++it) {
            FiniteActionPtr r = (*it)->reverse();
            // One step that cannot be reversed makes the whole sequence irreversible; leaving it
            // out would play back something else.
            if (!r) {
                return nullptr;
            }
            back.push_back(std::move(r));
        }
        return std::make_shared<Sequence>(std::move(back));
    }

  private:
    std::vector<FiniteActionPtr> steps_;
    std::vector<float> ends_;  ///< when each step ends, from the start of the sequence
    std::size_t current_ = 0;
    bool currentStarted_ = false;
};

class Spawn : public FiniteAction {
  public:
    explicit Spawn(std::vector<FiniteActionPtr> parts) : FiniteAction(0), parts_(std::move(parts)) {
        for (const auto& p : parts_) {
            duration_ = std::max(duration_, p->duration());
        }
    }

    void start(Node& target) override {
        FiniteAction::start(target);
        // Sized here and not in the constructor, so a spawn that was never started has an empty
        // list; stop() allows for that.
        finished_.assign(parts_.size(), false);
        for (auto& p : parts_) {
            p->start(target);
        }
    }

    void update(float t) override {
        float now = t * duration_;
        for (std::size_t i = 0; i < parts_.size(); ++i) {
            // A finished part has let go of the node and must not be updated again.
            if (finished_[i]) {
                continue;
            }
            FiniteAction& part = *parts_[i];
            float d = part.duration();
            // The cap holds a short part at its end. With parts of 0.2 and 0.5 seconds, t = 0.6
            // gives now = 0.3: the first gets 1 and stops, the second gets 0.6.
            part.update(d > 0 ? std::min(now / d, 1.0f) : 1.0f);
            // stop() has by now stopped the unfinished parts too, so the rest of the loop must not
            // touch them.
            if (!target_) {
                return;
            }
            if (now >= d) {
                finished_[i] = true;
                part.stop();
            }
        }
    }

    void stop() override {
        for (std::size_t i = 0; i < parts_.size(); ++i) {
            if (i < finished_.size() && !finished_[i]) {
                stopIfRunning(*parts_[i]);
            }
        }
        FiniteAction::stop();
    }

    ActionPtr clone() const override { return std::make_shared<Spawn>(cloneAll(parts_)); }

    FiniteActionPtr reverse() const override {
        // Each part is reversed and delayed so that all of them end together, as they began.
        std::vector<FiniteActionPtr> back;
        for (const auto& p : parts_) {
            FiniteActionPtr r = p->reverse();
            if (!r) {
                return nullptr;
            }
            // With parts of 0.2 and 0.5 seconds, the reversed short one first waits 0.3.
            float wait = duration_ - p->duration();
            back.push_back(wait > 0 ? sequence({delayTime(wait), r}) : r);
        }
        return std::make_shared<Spawn>(std::move(back));
    }

  private:
    std::vector<FiniteActionPtr> parts_;
    std::vector<bool> finished_;
};

class Repeat : public FiniteAction {
  public:
    // The base is initialised before the members, so the duration is read from inner before it is
    // moved from. The inner action must not be null; repeat() sees to that.
    Repeat(FiniteActionPtr inner, unsigned times)
        : FiniteAction(inner->duration() * static_cast<float>(times)),
          inner_(std::move(inner)),
          times_(times) {}

    void start(Node& target) override {
        FiniteAction::start(target);
        done_ = 0;
        innerStarted_ = false;
    }

    void update(float t) override {
        // Passes completed by now; all of them when the inner action takes no time.
        float now = inner_->duration() > 0 ? t * static_cast<float>(times_) : (t >= 1 ? float(times_) : 0.0f);
        // Here now counts passes, not seconds. With three times and t = 0.5 it is 1.5: the first
        // pass is completed and the second gets 0.5. With zero times the loop never runs.
        while (done_ < times_) {
            if (!innerStarted_) {
                inner_->start(*target_);
                innerStarted_ = true;
            }
            if (now < static_cast<float>(done_ + 1)) {
                inner_->update(now - static_cast<float>(done_));
                return;
            }
            inner_->update(1);
            if (!target_) {
                return;
            }
            // Stopping here and starting again at the top of the loop rewinds the inner action;
            // without that, an instant one would fire in the first pass only.
            inner_->stop();
            innerStarted_ = false;
            ++done_;
        }
    }

    void stop() override {
        // The flag is clear between passes, when the inner action holds no node.
        if (innerStarted_) {
            stopIfRunning(*inner_);
        }
        FiniteAction::stop();
    }

    ActionPtr clone() const override { return std::make_shared<Repeat>(inner_->cloneFinite(), times_); }

    FiniteActionPtr reverse() const override {
        FiniteActionPtr r = inner_->reverse();
        return r ? std::make_shared<Repeat>(std::move(r), times_) : nullptr;
    }

  private:
    FiniteActionPtr inner_;
    unsigned times_;
    unsigned done_ = 0;
    bool innerStarted_ = false;
};

// Derives from Action, not FiniteAction: it has no duration, so the types keep it out of
// sequences, spawns and easings.
class RepeatForever : public Action {
  public:
    explicit RepeatForever(FiniteActionPtr inner) : inner_(std::move(inner)) {}

    void start(Node& target) override {
        Action::start(target);
        elapsed_ = 0;
        inner_->start(target);
    }

    void step(float dt) override {
        elapsed_ += dt;
        float d = inner_->duration();
        // A pass that takes no time runs once a frame; a long frame runs every pass it covers,
        // up to a bound that keeps a stalled frame from turning into a long loop.
        int passes = 0;
        // With d = 0.5 and 1.2 seconds elapsed, two passes complete and 0.2 is left, so the update
        // below gets 0.4.
        while (elapsed_ >= d && target_) {
            inner_->update(1);
            if (!target_) {
                return;
            }
            inner_->stop();
            inner_->start(*target_);
            // With no duration the loop condition would stay true for ever, and the division below
            // would be by zero.
            if (d <= 0) {
                elapsed_ = 0;
                return;
            }
            elapsed_ -= d;
            if (++passes == kMostPassesPerFrame) {
                // Drops the remaining whole passes but keeps the position within the pass; the
                // result is below d, which ends the loop.
                elapsed_ = std::fmod(elapsed_, d);
            }
        }
        inner_->update(elapsed_ / d);
    }

    bool isDone() const override { return false; }

    void stop() override {
        stopIfRunning(*inner_);
        Action::stop();
    }

    ActionPtr clone() const override { return std::make_shared<RepeatForever>(inner_->cloneFinite()); }

  private:
    static constexpr int kMostPassesPerFrame = 1000;
    FiniteActionPtr inner_;
    float elapsed_ = 0;
};

}  // namespace

FiniteActionPtr delayTime(float seconds) {
    return std::make_shared<DelayTime>(seconds);
}

FiniteActionPtr sequence(std::vector<FiniteActionPtr> actions) {
    return std::make_shared<Sequence>(withoutEmpty(std::move(actions), "sequence"));
}

FiniteActionPtr spawn(std::vector<FiniteActionPtr> actions) {
    return std::make_shared<Spawn>(withoutEmpty(std::move(actions), "spawn"));
}

FiniteActionPtr repeat(FiniteActionPtr action, unsigned times) {
    if (!action) {
        log::warn("repeat: no action to repeat");
        // Callers still get an action that can be run or put in a sequence, and it is done after
        // its first step.
        return delayTime(0);
    }
    return std::make_shared<Repeat>(std::move(action), times);
}

ActionPtr repeatForever(FiniteActionPtr action) {
    if (!action) {
        log::warn("repeatForever: no action to repeat");
        action = delayTime(0);
    }
    return std::make_shared<RepeatForever>(std::move(action));
}

}  // namespace engine
