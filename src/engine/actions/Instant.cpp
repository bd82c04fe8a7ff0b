// Actions that act at once: visibility, placing, removing and callbacks.

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

// Show and Hide reverse into each other without regard to what the node was before; Toggle undoes
// itself.
class SetVisible : public InstantAction {
  public:
    enum class Mode { Show, Hide, Toggle };
    explicit SetVisible(Mode mode) : mode_(mode) {}
    ActionPtr clone() const override { return std::make_shared<SetVisible>(mode_); }
    FiniteActionPtr reverse() const override {
        switch (mode_) {
            case Mode::Show:
                return std::make_shared<SetVisible>(Mode::Hide);
            case Mode::Hide:
                return std::make_shared<SetVisible>(Mode::Show);
            case Mode::Toggle:
                break;
        }
        return std::make_shared<SetVisible>(Mode::Toggle);
    }

  protected:
    void execute() override {
        // Show gives true and Hide gives false; Toggle reads the node's state at the moment it
        // runs.
        target_->setVisible(mode_ == Mode::Toggle ? !target_->isVisible() : mode_ == Mode::Show);
    }

  private:
    Mode mode_;
};

class Place : public InstantAction {
  public:
    explicit Place(Vec2 at) : at_(at) {}
    ActionPtr clone() const override { return std::make_shared<Place>(at_); }
    // The former position is not recorded, so the reverse places the node at the same point again.
    FiniteActionPtr reverse() const override { return cloneFinite(); }

  protected:
    void execute() override { target_->setPosition(at_); }

  private:
    Vec2 at_;
};

// Does not override reverse(), so it takes whatever the base class answers.
class RemoveSelf : public InstantAction {
  public:
    ActionPtr clone() const override { return std::make_shared<RemoveSelf>(); }

  protected:
    // Nothing follows this call here, so nothing relies on the node after it has left its parent.
    void execute() override { target_->removeFromParent(true); }
};

class CallFunc : public InstantAction {
  public:
    explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}
    // The clone gets a copy of the function: values it captured are copied, while captured
    // pointers and references still lead to the same objects.
    ActionPtr clone() const override { return std::make_shared<CallFunc>(fn_); }
    /// A call is a moment in time, the same either way.
    FiniteActionPtr reverse() const override { return cloneFinite(); }

  protected:
    void execute() override {
        // An empty std::function would throw when called, so it is skipped.
        if (fn_) {
            // The call may stop this action and drop the last hold on it; keep the function alive.
            auto keep = shared_from_this();
            fn_();
        }
    }

  private:
    std::function<void()> fn_;
};

}  // namespace

FiniteActionPtr show() {
    return std::make_shared<SetVisible>(SetVisible::Mode::Show);
}

FiniteActionPtr hide() {
    return std::make_shared<SetVisible>(SetVisible::Mode::Hide);
}

FiniteActionPtr toggleVisibility() {
    return std::make_shared<SetVisible>(SetVisible::Mode::Toggle);
}

FiniteActionPtr place(Vec2 position) {
    return std::make_shared<Place>(position);
}

FiniteActionPtr removeSelf() {
    return std::make_shared<RemoveSelf>();
}

FiniteActionPtr callFunc(std::function<void()> fn) {
    return std::make_shared<CallFunc>(std::move(fn));
}

}  // namespace engine
