/*
 * Keeps a tree of nodes and carries entering, leaving, frame ticks and drawing through it.
 * Attaching to a running node brings the whole subtree in, parents before children; leaving goes
 * the other way, children first. Child order is sorted lazily, and callbacks may change the tree,
 * so walks that call them work on snapshots. Timers and actions are marked as cancelled or retired
 * and swept at the end of tick(), which keeps its indices right while callbacks stop things.
 */
#include "engine/scene/Node.h"

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/base/WorkCounts.h"
#include "engine/scene/Scene.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

// One scheduled callback. While waitingDelay is set, elapsed counts towards delay; afterwards it
// counts the time since the last call. executed is counted only for timers with a limited repeat.
// A repeat of 2 gives three calls: the check after the third finds executed at 2 and cancels the
// timer.
struct Node::Timer {
    std::string key;
    TimerFn fn;
    float interval = 0;
    unsigned repeat = kRepeatForever;  // further calls after the first
    float delay = 0;
    float elapsed = 0;
    unsigned executed = 0;
    bool waitingDelay = false;
    bool cancelled = false;
};

namespace {

// Turns a compiler's type name into the bare class name for messages: "N6engine4NodeE" becomes
// "engine::Node" and then "Node". A name that can't be read is used as it is. The buffer comes
// from malloc, hence the free().
std::string demangle(const char* name) {
    int status = 0;
    char* out = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    std::string result = status == 0 && out ? out : name;
    std::free(out);
    auto colon = result.rfind("::");
    return colon == std::string::npos ? result : result.substr(colon + 2);
}

}  // namespace

Node::Node() {
    WorkCounts::shared().nodesMade.fetch_add(1, std::memory_order_relaxed);
}

Node::~Node() {
    // Children held elsewhere outlive this node, so their back pointer must not be left dangling.
    // Actions held elsewhere are retired, without the stop() call they get on other paths.
    for (auto& c : children_) {
        c->parent_ = nullptr;
    }
    for (auto& a : actions_) {
        a->retire();
    }
}

// ---- Tree -------------------------------------------------------------------------------------

void Node::attach(const NodePtr& child, int z, int tag) {
    if (!child || child.get() == this) {
        return;
    }
    if (child->parent_) {
        log::warn("node {} already has a parent; not added again", child->tag_);
        return;
    }
    child->parent_ = this;
    child->zOrder_ = z;
    child->tag_ = tag;
    // The arrival number settles the order among children of equal z, so the one added later is
    // drawn later.
    child->arrival_ = nextArrival_++;
    children_.push_back(child);
    childrenSorted_ = false;
    // Last, so that the child's onEnter() already finds its parent, z order and tag in place.
    if (running_) {
        child->enterTree();
    }
}

void Node::detach(Node& child, bool cleanup) {
    auto it =
        std::find_if(children_.begin(), children_.end(), [&](const NodePtr& c) { return c.get() == &child; });
    if (it == children_.end()) {
        return;
    }
    NodePtr keep = *it;  // the child may be destroyed by the erase; finish with it first
    if (child.running_) {
        child.exitTree();
    }
    // Without cleanup the child keeps its timers and actions, and still has them if it is added to
    // a parent again.
    if (cleanup) {
        child.stopAllActions();
        child.unscheduleAll();
    }
    child.parent_ = nullptr;
    children_.erase(std::find(children_.begin(), children_.end(), keep));
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) {
        parent_->detach(*this, cleanup);
    }
}

void Node::removeChild(Node& child, bool cleanup) {
    detach(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* c = findChild(tag)) {
        c->removeFromParent(cleanup);
    }
}

void Node::removeAllChildren(bool cleanup) {
    // The list is emptied first, so a child that onExit() adds to this node goes into the new list
    // and survives. Each old child keeps its parent until it has left and been cleaned up.
    std::vector<NodePtr> old;
    old.swap(children_);
    for (auto& c : old) {
        if (c->running_) {
            c->exitTree();
        }
        if (cleanup) {
            c->stopAllActions();
            c->unscheduleAll();
        }
        c->parent_ = nullptr;
    }
}

// Called before the order matters; attach() and setZOrder() only clear the flag, so adding many
// children costs one sort.
void Node::sortChildren() const {
    if (childrenSorted_) {
        return;
    }
    std::stable_sort(children_.begin(), children_.end(), [](const NodePtr& l, const NodePtr& r) {
        return l->zOrder_ != r->zOrder_ ? l->zOrder_ < r->zOrder_ : l->arrival_ < r->arrival_;
    });
    childrenSorted_ = true;
}

const std::vector<NodePtr>& Node::children() const {
    sortChildren();
    return children_;
}

Node* Node::findChild(int tag) const {
    for (const auto& c : lookupChildren()) {
        if (c->tag_ == tag) {
            return c.get();
        }
    }
    return nullptr;
}

Node* Node::findChildByName(std::string_view name) const {
    for (const auto& c : lookupChildren()) {
        if (c->name_ == name) {
            return c.get();
        }
    }
    return nullptr;
}

Node& Node::child(int tag) {
    if (Node* found = findChild(tag)) {
        return *found;
    }
    return standIn(tag, typeid(Node).name(), [] { return std::make_shared<Node>(); });
}

Node& Node::standIn(int tag, const char* typeName, const std::function<NodePtr()>& makeOne) {
    std::string key = std::string(typeName) + "#" + std::to_string(tag);
    auto it = standIns_.find(key);
    if (it == standIns_.end()) {
        std::string_view layout = sourceLayout();
        Node* wrongType = findChild(tag);
        std::string what = fmt::format("layout {}: child {} ({}){}", layout.empty() ? "(none)" : layout, tag,
                                       demangle(typeName), wrongType ? " has another class" : "");
        problems::report(std::move(what));
        NodePtr made = makeOne();
        made->setTag(tag);
        made->setVisible(false);
        it = standIns_.emplace(std::move(key), std::move(made)).first;
    }
    return *it->second;
}

// Climbs to the topmost node; the answer is null when that is not a Scene, as in a subtree that is
// not attached to one.
Scene* Node::scene() const {
    const Node* n = this;
    while (n->parent_) {
        n = n->parent_;
    }
    return dynamic_cast<Scene*>(const_cast<Node*>(n));
}

// The nearest source_ wins, starting with this node. The view points into that node's string, so
// it must not outlive it.
std::string_view Node::sourceLayout() const {
    for (const Node* n = this; n; n = n->parent_) {
        if (!n->source_.empty()) {
            return n->source_;
        }
    }
    return {};
}

// running_ is set before onEnter(), so a child added there enters at once through attach(). The
// loop then skips it because it is running already, and also skips children that an earlier
// sibling's callback took away.
void Node::enterTree() {
    running_ = true;
    onEnter();
    sortChildren();
    std::vector<NodePtr> snapshot = children_;
    for (auto& c : snapshot) {
        if (c->parent_ == this && !c->running_) {
            c->enterTree();
        }
    }
}

void Node::exitTree() {
    std::vector<NodePtr> snapshot = children_;
    for (auto& c : snapshot) {
        if (c->running_) {
            c->exitTree();
        }
    }
    // The node still counts as running during its own onExit(), when its children have already
    // left.
    onExit();
    running_ = false;
}

void Node::onEnter() {}
void Node::onExit() {}

// ---- Look -------------------------------------------------------------------------------------

void Node::setContentSize(Size s) {
    // An unchanged size returns early, so the hook runs only for real changes.
    if (s == size_) {
        return;
    }
    size_ = s;
    onContentSizeChanged();
}

void Node::setZOrder(int z) {
    if (z == zOrder_) {
        return;
    }
    // arrival_ stays as it was, so among equal z values the node goes back to its place by order
    // of adding.
    zOrder_ = z;
    if (parent_) {
        parent_->childrenSorted_ = false;
    }
}

// Looks at the visible flags up to the top only; opacity, position and being in a scene play no
// part.
bool Node::isVisibleOnScreen() const {
    for (const Node* n = this; n; n = n->parent_) {
        if (!n->visible_) {
            return false;
        }
    }
    return true;
}

// ---- Geometry ---------------------------------------------------------------------------------

Transform Node::nodeToParent() const {
    float ax = anchor_.x * size_.width;
    float ay = anchor_.y * size_.height;
    float x = position_.x;
    float y = position_.y;
    if (ignoreAnchor_) {
        x += ax;
        y += ay;
    }
    float rad = rotation_ * std::numbers::pi_v<float> / 180.0f;
    float cs = rotation_ == 0 ? 1.0f : std::cos(rad);
    float sn = rotation_ == 0 ? 0.0f : std::sin(rad);
    Transform t;
    t.a = cs * scaleX_;
    t.b = -sn * scaleX_;
    t.c = sn * scaleY_;
    t.d = cs * scaleY_;
    t.tx = x - t.a * ax - t.c * ay;
    t.ty = y - t.b * ax - t.d * ay;
    return t;
}

Transform Node::nodeToWorld() const {
    Transform t = nodeToParent();
    for (const Node* n = parent_; n; n = n->parent_) {
        // Each ancestor goes on the left, so the node's own transform is applied first.
        t = n->nodeToParent() * t;
    }
    return t;
}

Rect Node::boundingBox() const {
    return nodeToParent().applyToRect({0, 0, size_.width, size_.height});
}

Rect Node::worldBoundingBox() const {
    return nodeToWorld().applyToRect({0, 0, size_.width, size_.height});
}

// ---- Actions ----------------------------------------------------------------------------------

namespace {

/// Stands in for an action that could not be made (a reverse that does not exist), so that
/// callers chaining on the result go on safely.
class NoAction final : public InstantAction {
  public:
    ActionPtr clone() const override { return std::make_shared<NoAction>(); }

  protected:
    void execute() override {}
};

}  // namespace

Action& Node::runAction(ActionPtr action) {
    // The method returns a reference, so an empty pointer needs a real object in its place.
    if (!action) {
        log::warn("an empty action was run on node {}; nothing happens", tag_);
        action = std::make_shared<NoAction>();
    }
    Action& a = *action;
    a.start(*this);
    actions_.push_back(std::move(action));
    return a;
}

void Node::stopAllActions() {
    std::vector<ActionPtr> old;
    // The list is swapped out so that an action started from a stop() call lands in the fresh list
    // and keeps running. Retiring comes before stop(), so a nested call does not stop the same
    // action twice.
    old.swap(actions_);
    for (auto& a : old) {
        if (!a->isRetired()) {
            a->retire();
            a->stop();
        }
    }
}

// The entry stays in the list, retired, until tick() sweeps it; lookups and counts pass over it
// meanwhile.
void Node::stopAction(const Action& action) {
    for (auto& a : actions_) {
        if (a.get() == &action && !a->isRetired()) {
            a->retire();
            a->stop();
        }
    }
}

// Stops just the first live action with the tag, in the order they were run.
void Node::stopActionByTag(int tag) {
    for (auto& a : actions_) {
        if (a->tag() == tag && !a->isRetired()) {
            a->retire();
            a->stop();
            return;
        }
    }
}

Action* Node::findActionByTag(int tag) const {
    for (const auto& a : actions_) {
        if (a->tag() == tag && !a->isRetired()) {
            return a.get();
        }
    }
    return nullptr;
}

std::size_t Node::runningActionCount() const {
    return static_cast<std::size_t>(
        std::count_if(actions_.begin(), actions_.end(), [](const ActionPtr& a) { return !a->isRetired(); }));
}

// ---- Timers -----------------------------------------------------------------------------------

void Node::schedule(std::string_view key, TimerFn fn, float interval, unsigned repeat, float delay) {
    for (auto& t : timers_) {
        if (!t->cancelled && t->key == key) {
            t->interval = interval;
            return;
        }
    }
    auto t = std::make_unique<Timer>();
    t->key = std::string(key);
    t->fn = std::move(fn);
    t->interval = interval;
    t->repeat = repeat;
    t->delay = delay;
    t->waitingDelay = delay > 0;
    timers_.push_back(std::move(t));
}

void Node::scheduleOnce(std::string_view key, TimerFn fn, float delay) {
    // No interval and no repeats: with a delay of 0 it fires on the next tick that reaches it,
    // otherwise once the delay has passed.
    schedule(key, std::move(fn), 0, 0, delay);
}

void Node::unschedule(std::string_view key) {
    for (auto& t : timers_) {
        if (t->key == key) {
            // Marked rather than erased, because the timer may be cancelling itself from its own
            // callback while tick() still refers to it.
            t->cancelled = true;
        }
    }
}

bool Node::isScheduled(std::string_view key) const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [&](const auto& t) { return !t->cancelled && t->key == key; });
}

void Node::scheduleUpdate() {
    updateScheduled_ = true;
}

void Node::unscheduleUpdate() {
    updateScheduled_ = false;
}

void Node::unscheduleAll() {
    updateScheduled_ = false;
    for (auto& t : timers_) {
        t->cancelled = true;
    }
}

bool Node::hasWork() const {
    // Cancelled timers and retired actions still count here until a tick sweeps them.
    return updateScheduled_ || !timers_.empty() || !actions_.empty();
}

void Node::tick(float dt) {
    // A callback may drop the last outside reference to this node. The node must itself be held by
    // a shared pointer, or this call throws.
    NodePtr keep = shared_from_this();
    if (updateScheduled_) {
        update(dt);
    }
    // Timers: those added while running wait for the next frame.
    std::size_t timerCount = timers_.size();
    // Testing running_ on every turn ends the loop as soon as a callback takes the node out of the
    // tree.
    for (std::size_t i = 0; i < timerCount && i < timers_.size() && running_; ++i) {
        Timer& t = *timers_[i];
        if (t.cancelled) {
            continue;
        }
        t.elapsed += dt;
        if (t.waitingDelay) {
            if (t.elapsed < t.delay) {
                continue;
            }
            // Time beyond the delay is kept. With a delay of 0.5 and an interval of 0.2, two ticks
            // of 0.3 make the first call and leave 0.1, so the next call is due 0.1 later.
            t.elapsed -= t.delay;
            t.waitingDelay = false;
            TimerFn fn = t.fn;
            fn(t.delay);
            if (t.repeat != kRepeatForever && t.executed++ >= t.repeat) {
                t.cancelled = true;
            }
            continue;
        }
        // Without an interval the timer fires once a tick and is given the time since its last
        // call.
        if (t.interval <= 0) {
            float elapsed = t.elapsed;
            t.elapsed = 0;
            TimerFn fn = t.fn;
            fn(elapsed);
            if (t.repeat != kRepeatForever && t.executed++ >= t.repeat) {
                t.cancelled = true;
            }
            continue;
        }
        // Catch up at most a few intervals after a long frame.
        int guard = 0;
        while (!t.cancelled && t.elapsed >= t.interval && guard++ < 4) {
            t.elapsed -= t.interval;
            TimerFn fn = t.fn;
            fn(t.interval);
            if (t.repeat != kRepeatForever && t.executed++ >= t.repeat) {
                t.cancelled = true;
            }
        }
        // Drops the whole intervals that were not caught up but keeps the phase. With an interval
        // of 0.1 and 1.05 elapsed, four calls leave 0.65 and the remainder is about 0.05.
        if (guard >= 4) {
            t.elapsed = std::fmod(t.elapsed, t.interval);
        }
    }
    std::erase_if(timers_, [](const auto& t) { return t->cancelled; });

    std::size_t actionCount = actions_.size();
    // Actions added during the loop wait for the next tick. The second bound is needed because
    // stopAllActions() empties the list at once, and the local pointer keeps the current action
    // alive through that.
    for (std::size_t i = 0; i < actionCount && i < actions_.size() && running_; ++i) {
        ActionPtr a = actions_[i];
        if (a->isRetired()) {
            continue;
        }
        a->step(dt);
        if (!a->isRetired() && a->isDone()) {
            a->retire();
            a->stop();
        }
    }
    std::erase_if(actions_, [](const ActionPtr& a) { return a->isRetired(); });
}

// ---- Input ------------------------------------------------------------------------------------

void Node::addTouchListener(TouchListener listener) {
    touchListeners_.push_back(std::make_shared<TouchListener>(std::move(listener)));
}

void Node::addMultiTouchListener(MultiTouchListener listener) {
    multiTouchListeners_.push_back(std::make_shared<MultiTouchListener>(std::move(listener)));
}

void Node::addKeyListener(KeyListener listener) {
    keyListeners_.push_back(std::make_shared<KeyListener>(std::move(listener)));
}

void Node::addWheelListener(WheelListener listener) {
    wheelListeners_.push_back(std::make_shared<WheelListener>(std::move(listener)));
}

void Node::removeAllListeners() {
    wheelListeners_.clear();
    touchListeners_.clear();
    multiTouchListeners_.clear();
    keyListeners_.clear();
}

// ---- Drawing ----------------------------------------------------------------------------------

DrawState Node::stateUnder(const DrawState& parent) const {
    DrawState s;
    s.world = parent.world * nodeToParent();
    s.opacity = static_cast<std::uint8_t>(opacity_ * parent.opacity / 255);
    s.color = {static_cast<std::uint8_t>(color_.r * parent.color.r / 255),
               static_cast<std::uint8_t>(color_.g * parent.color.g / 255),
               static_cast<std::uint8_t>(color_.b * parent.color.b / 255)};
    return s;
}

void Node::visit(Renderer& renderer, const DrawState& parent) {
    if (!visible_) {
        return;
    }
    DrawState mine = stateUnder(parent);
    DrawState down = mine;
    // The node itself still takes its parent's opacity and colour; with cascading off, its
    // children start again from full opacity or white.
    if (!cascadeOpacity_) {
        down.opacity = 255;
    }
    if (!cascadeColor_) {
        down.color = Color3::white();
    }
    sortChildren();
    std::size_t i = 0;
    // Children with a negative z are drawn behind this node, the rest in front of it.
    for (; i < children_.size() && children_[i]->zOrder_ < 0; ++i) {
        children_[i]->visit(renderer, down);
    }
    draw(renderer, mine);
    for (; i < children_.size(); ++i) {
        children_[i]->visit(renderer, down);
    }
}

// ---- Copies -----------------------------------------------------------------------------------

NodePtr Node::clone() const {
    // Only a plain Node is copied here. A subclass that does not override this yields null, and
    // cloneChildrenTo() then leaves it out together with its subtree.
    if (typeid(*this) != typeid(Node)) {
        return nullptr;
    }
    auto copy = std::make_shared<Node>();
    copyPropertiesTo(*copy);
    cloneChildrenTo(*copy);
    return copy;
}

// Takes the look, place and identity; timers, actions, listeners, the parent and source_ are not
// carried over.
void Node::copyPropertiesTo(Node& o) const {
    o.position_ = position_;
    o.anchor_ = anchor_;
    o.size_ = size_;
    o.scaleX_ = scaleX_;
    o.scaleY_ = scaleY_;
    o.rotation_ = rotation_;
    o.ignoreAnchor_ = ignoreAnchor_;
    o.visible_ = visible_;
    o.cascadeOpacity_ = cascadeOpacity_;
    o.cascadeColor_ = cascadeColor_;
    o.opacity_ = opacity_;
    o.color_ = color_;
    o.zOrder_ = zOrder_;
    o.tag_ = tag_;
    o.name_ = name_;
    o.userData_ = userData_;
}

void Node::cloneChildrenTo(Node& other) const {
    // Sorted first, so the copies get their arrival numbers in drawing order and equal z values
    // keep their sequence.
    sortChildren();
    for (const auto& c : children_) {
        if (NodePtr copy = c->clone()) {
            other.addChild(copy, c->zOrder_, c->tag_);
        }
    }
}

}  // namespace engine
