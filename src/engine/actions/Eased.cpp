// An action whose time runs along an easing curve.

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

// Wraps a finite action of the same length and bends the time handed to it. Start, update and stop
// are passed on, so the inner action does the work and keeps the state for its target.
class Eased : public FiniteAction {
  public:
    // The base class is initialised before inner_, so the duration is read before the pointer is
    // moved from. inner must not be null; ease() sees to that.
    Eased(FiniteActionPtr inner, Easing easing)
        : FiniteAction(inner->duration()), inner_(std::move(inner)), easing_(easing) {}

    void start(Node& target) override {
        FiniteAction::start(target);
        inner_->start(target);
    }
    // Back and elastic curves leave [0, 1] on the way, so the inner action has to cope with
    // fractions below 0 or above 1.
    void update(float t) override { inner_->update(easing_(t)); }
    void stop() override {
        if (inner_->target()) {
            inner_->stop();
        }
        FiniteAction::stop();
    }
    // The inner action is cloned too, since it keeps state for its own target and cannot serve two
    // runs.
    ActionPtr clone() const override { return std::make_shared<Eased>(inner_->cloneFinite(), easing_); }
    FiniteActionPtr reverse() const override {
        FiniteActionPtr r = inner_->reverse();
        // The way back needs both a reversed action and a mirrored curve. In with rate 2 has
        // covered 0.5625 at t = 0.75; reversed, Out(0.25) gives 0.4375 of the way back, which is
        // the same place. An inner action without a reverse makes this one null as well.
        return r ? std::make_shared<Eased>(std::move(r), easing_.reversed()) : nullptr;
    }

  private:
    FiniteActionPtr inner_;
    Easing easing_;
};

// param stays 0 for the curves that do not read it.
FiniteActionPtr eased(FiniteActionPtr action, Easing::Kind kind, float param = 0) {
    return ease(std::move(action), Easing{kind, param});
}

}  // namespace

FiniteActionPtr ease(FiniteActionPtr action, Easing easing) {
    // A missing action becomes a delay of no length, as the Eased constructor would read the
    // duration through a null pointer.
    if (!action) {
        log::warn("ease: no action to ease");
        return delayTime(0);
    }
    return std::make_shared<Eased>(std::move(action), easing);
}

// clang-format off
FiniteActionPtr easeIn(FiniteActionPtr a, float rate) { return eased(std::move(a), Easing::Kind::In, rate); }
FiniteActionPtr easeOut(FiniteActionPtr a, float rate) { return eased(std::move(a), Easing::Kind::Out, rate); }
FiniteActionPtr easeInOut(FiniteActionPtr a, float rate) { return eased(std::move(a), Easing::Kind::InOut, rate); }
FiniteActionPtr easeSineIn(FiniteActionPtr a) { return eased(std::move(a), Easing::Kind::SineIn); }
FiniteActionPtr easeSineOut(FiniteActionPtr a) { return eased(std::move(a), Easing::Kind::SineOut); }
FiniteActionPtr easeSineInOut(FiniteActionPtr a) { return eased(std::move(a), Easing::Kind::SineInOut); }
FiniteActionPtr easeExponentialIn(FiniteActionPtr a) { return eased(std::move(a), Easing::Kind::ExponentialIn); }
FiniteActionPtr easeExponentialOut(FiniteActionPtr a) { return eased(std::move(a), Easing::Kind::ExponentialOut); }
FiniteActionPtr easeExponentialInOut(FiniteActionPtr a) { return eased(std::move(a), Easing::Kind::ExponentialInOut); }
FiniteActionPtr easeBackIn(FiniteActionPtr a) { return eased(std::move(a), Easing::Kind::BackIn); }
FiniteActionPtr easeBackOut(FiniteActionPtr a) { return eased(std::move(a), Easing::Kind::BackOut); }
FiniteActionPtr easeBackInOut(FiniteActionPtr a) { return eased(std::move(a), Easing::Kind::BackInOut); }
FiniteActionPtr easeBounceIn(FiniteActionPtr a) { return eased(std::move(a), Easing::Kind::BounceIn); }
FiniteActionPtr easeBounceOut(FiniteActionPtr a) { return eased(std::move(a), Easing::Kind::BounceOut); }
FiniteActionPtr easeBounceInOut(FiniteActionPtr a) { return eased(std::move(a), Easing::Kind::BounceInOut); }
FiniteActionPtr easeElasticIn(FiniteActionPtr a, float period) { return eased(std::move(a), Easing::Kind::ElasticIn, period); }
FiniteActionPtr easeElasticOut(FiniteActionPtr a, float period) { return eased(std::move(a), Easing::Kind::ElasticOut, period); }
FiniteActionPtr easeElasticInOut(FiniteActionPtr a, float period) { return eased(std::move(a), Easing::Kind::ElasticInOut, period); }
// clang-format on

}  // namespace engine
