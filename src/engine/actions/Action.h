#pragma once
// Something that changes a node over time. An action belongs to the node it runs on; the node
// steps it once a frame while it is in the running scene and drops it when it is done.

#include <memory>

namespace engine {

class Node;
class Action;
using ActionPtr = std::shared_ptr<Action>;

class Action : public std::enable_shared_from_this<Action> {
  public:
    virtual ~Action() = default;

    /// Binds the action to its node and resets it to its beginning.
    virtual void start(Node& target);
    /// Called once when the action ends or is stopped; it lets go of the node. An action that
    /// holds others stops them too. A composite action checks target() after each callback it
    /// runs: a callback may stop everything on the node, or remove the node.
    virtual void stop();
    /// Advances by dt seconds.
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;
    /// A fresh copy, not started.
    virtual ActionPtr clone() const = 0;

    Node* target() const { return target_; }
    int tag() const { return tag_; }
    void setTag(int t) { tag_ = t; }

    /// Set by the node when the action was stopped or finished; such an action is never stepped again.
    bool isRetired() const { return retired_; }
    void retire() { retired_ = true; }

  protected:
    Node* target_ = nullptr;  ///< the node that owns this action

  private:
    int tag_ = -1;
    bool retired_ = false;
};

/// An action with a duration; it maps the time spent onto update(t) with t from 0 to 1.
class FiniteAction : public Action {
  public:
    explicit FiniteAction(float duration);

    void start(Node& target) override;
    void step(float dt) override;
    bool isDone() const override;
    /// Shows the state at the fraction t of the duration.
    virtual void update(float t) = 0;
    /// The reverse action, where one exists; nullptr otherwise.
    virtual std::shared_ptr<FiniteAction> reverse() const { return nullptr; }

    float duration() const { return duration_; }
    float elapsed() const { return elapsed_; }
    /// clone(), typed.
    std::shared_ptr<FiniteAction> cloneFinite() const;

  protected:
    float duration_;
    float elapsed_ = 0;
    bool started_ = false;
    bool stepped_ = false;
};

using FiniteActionPtr = std::shared_ptr<FiniteAction>;

/// An action that does its work at once, the first time it is stepped, and is done.
class InstantAction : public FiniteAction {
  public:
    InstantAction() : FiniteAction(0) {}
    void start(Node& target) override;
    void update(float t) override;

  protected:
    /// The work; runs once per start, however the time jumps.
    virtual void execute() = 0;

  private:
    bool executed_ = false;
};

}  // namespace engine
