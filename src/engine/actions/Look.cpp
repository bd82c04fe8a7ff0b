// Fades, tints and blinking.

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

// Blends one colour or opacity value, rounded to the nearest integer. The clamp comes before the
// cast because an eased t may overshoot: from 200 to 255 at t = 1.1 gives 261, which would wrap to
// 5 in eight bits.
std::uint8_t channel(float from, float to, float t) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(from + (to - from) * t), 0L, 255L));
}

// Fades from the opacity the node has at the start, so a fade-in on a node already at 255 changes
// nothing. kind_ matters to reverse() alone.
class FadeTo : public FiniteAction {
  public:
    /// `kind` tells a fade-in and a fade-out apart, which reverse into each other.
    enum class Kind { To, In, Out };

    FadeTo(float seconds, std::uint8_t to, Kind kind = Kind::To)
        : FiniteAction(seconds), to_(to), kind_(kind) {}
    void start(Node& target) override {
        FiniteAction::start(target);
        from_ = target.opacity();
    }
    void update(float t) override { target_->setOpacity(channel(from_, to_, t)); }
    ActionPtr clone() const override { return std::make_shared<FadeTo>(duration_, to_, kind_); }
    FiniteActionPtr reverse() const override {
        switch (kind_) {
            case Kind::In:
                return std::make_shared<FadeTo>(duration_, 0, Kind::Out);
            case Kind::Out:
                return std::make_shared<FadeTo>(duration_, 255, Kind::In);
            case Kind::To:
                break;
        }
        // A fade to a given value has no reverse, as the opacity it will start from is not known
        // here.
        return nullptr;
    }

  private:
    std::uint8_t from_ = 255;
    std::uint8_t to_;
    Kind kind_;
};

class TintTo : public FiniteAction {
  public:
    TintTo(float seconds, Color3 to) : FiniteAction(seconds), to_(to) {}
    void start(Node& target) override {
        FiniteAction::start(target);
        from_ = target.color();
    }
    void update(float t) override {
        target_->setColor(
            {channel(from_.r, to_.r, t), channel(from_.g, to_.g, t), channel(from_.b, to_.b, t)});
    }
    ActionPtr clone() const override { return std::make_shared<TintTo>(duration_, to_); }

  private:
    Color3 from_;
    Color3 to_;
};

// The change is kept as int, so it can be negative and the sum can pass 255 without wrapping;
// channel() clamps the result. Red 200 with +100 reaches 250 at t = 0.5 and 255 soon after.
class TintBy : public FiniteAction {
  public:
    TintBy(float seconds, std::array<int, 3> by) : FiniteAction(seconds), by_(by) {}
    void start(Node& target) override {
        FiniteAction::start(target);
        from_ = target.color();
    }
    void update(float t) override {
        target_->setColor({channel(from_.r, from_.r + by_[0], t), channel(from_.g, from_.g + by_[1], t),
                           channel(from_.b, from_.b + by_[2], t)});
    }
    ActionPtr clone() const override { return std::make_shared<TintBy>(duration_, by_); }
    FiniteActionPtr reverse() const override {
        // Restores the colour if no channel was clamped on the way: 200 + 100 ends at 255, and
        // -100 from there gives 155.
        return std::make_shared<TintBy>(duration_, std::array{-by_[0], -by_[1], -by_[2]});
    }

  private:
    Color3 from_;
    std::array<int, 3> by_;
};

class Blink : public FiniteAction {
  public:
    // At least one blink, since update() divides by times_.
    Blink(float seconds, int times) : FiniteAction(seconds), times_(std::max(times, 1)) {}
    void start(Node& target) override {
        FiniteAction::start(target);
        wasVisible_ = target.isVisible();
    }
    void update(float t) override {
        // The end brings back the visibility found at the start, so a hidden node ends hidden.
        if (t >= 1) {
            target_->setVisible(wasVisible_);
            return;
        }
        float slice = 1.0f / static_cast<float>(times_);
        // A slice is hidden in its first half and shown in its second. With 2 blinks the slice is
        // 0.5: hidden at t = 0.1, shown at 0.3, hidden again at 0.6.
        target_->setVisible(std::fmod(t, slice) > slice / 2);
    }
    void stop() override {
        // A stop during a hidden half must not leave the node invisible. This needs target_, so it
        // runs before the base stop.
        if (target_) {
            target_->setVisible(wasVisible_);
        }
        FiniteAction::stop();
    }
    ActionPtr clone() const override { return std::make_shared<Blink>(duration_, times_); }
    FiniteActionPtr reverse() const override { return std::make_shared<Blink>(duration_, times_); }

  private:
    int times_;
    bool wasVisible_ = true;
};

}  // namespace

FiniteActionPtr fadeIn(float seconds) {
    return std::make_shared<FadeTo>(seconds, 255, FadeTo::Kind::In);
}

FiniteActionPtr fadeOut(float seconds) {
    return std::make_shared<FadeTo>(seconds, 0, FadeTo::Kind::Out);
}

FiniteActionPtr fadeTo(float seconds, std::uint8_t opacity) {
    return std::make_shared<FadeTo>(seconds, opacity);
}

FiniteActionPtr tintTo(float seconds, Color3 color) {
    return std::make_shared<TintTo>(seconds, color);
}

FiniteActionPtr tintBy(float seconds, int red, int green, int blue) {
    return std::make_shared<TintBy>(seconds, std::array{red, green, blue});
}

FiniteActionPtr blink(float seconds, int times) {
    return std::make_shared<Blink>(seconds, times);
}

}  // namespace engine
