/*
 * Drives a stack of scenes, of which the top one runs, plus an overlay node that stays entered
 * beside them. Requests for a scene change wait in one slot until tick() applies them, after the
 * frame hooks and before timers and actions; render() then draws the result. Input walks the
 * drawing order backwards, so what is drawn last hears first. A touch that begins is bound to its
 * listeners by claims, and its later phases go to those claims alone. A scene change clears claims
 * and active touches, so a finger still down goes unheard until it begins again.
 */
#include "engine/scene/Stage.h"

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {

// The one scene change waiting for a tick. The scene is null for Pop, and the seconds count only
// for Transition.
struct Stage::Pending {
    enum class Kind { Replace, Transition, Push, Pop } kind;
    ScenePtr scene;
    float seconds = 0;
};

// Binds a touch id to one listener that hears its later phases. Either the single-touch or the
// multi-touch pointer is set, and the one that locks decides how the touch is delivered. All
// pointers are weak, so a claim keeps neither node nor listener alive.
struct Stage::ClaimedTouch {
    int id;
    std::weak_ptr<Node> node;
    std::weak_ptr<TouchListener> listener;
    std::weak_ptr<MultiTouchListener> multi;
};

Stage::Stage(Size designSize) : design_(designSize), overlay_(std::make_shared<Node>()) {
    overlay_->setContentSize(designSize);
    overlay_->enterTree();  // dialogs run whatever scene is shown
}

Stage::~Stage() {
    if (textTarget_) {
        textTarget_ = nullptr;
    }
}

// Scenes leave from the top down. A scene covered by a push has already exited, so the running
// check keeps it from exiting twice. The overlay itself stays entered and loses only its children;
// frame hooks, renderer and lifecycle stay set.
void Stage::restart() {
    while (!stack_.empty()) {
        if (stack_.back()->isRunning()) {
            stack_.back()->exitTree();
        }
        stack_.pop_back();
    }
    pending_.reset();
    transition_.reset();
    claims_.clear();
    activeTouches_.clear();
    overlay_->removeAllChildren();
    textTarget_ = nullptr;
    ended_ = false;
    background_ = false;
    frames_ = 0;
}

Scene* Stage::runningScene() const {
    return stack_.empty() ? nullptr : stack_.back().get();
}

// Only the first scene enters immediately; with a scene already on the stack this becomes an
// ordinary replacement, applied by a tick.
void Stage::runScene(ScenePtr scene) {
    if (!scene) {
        return;
    }
    if (stack_.empty()) {
        stack_.push_back(std::move(scene));
        stack_.back()->enterTree();
    } else {
        replaceScene(std::move(scene));
    }
}

void Stage::replaceScene(ScenePtr scene) {
    if (scene) {
        // Overwriting the slot drops an earlier request whole: its scene never enters the stage.
        pending_ = std::make_unique<Pending>(Pending{Pending::Kind::Replace, std::move(scene)});
    }
}

void Stage::replaceSceneWithTransition(ScenePtr scene, float seconds) {
    if (scene) {
        pending_ = std::make_unique<Pending>(Pending{Pending::Kind::Transition, std::move(scene), seconds});
    }
}

void Stage::pushScene(ScenePtr scene) {
    if (scene) {
        pending_ = std::make_unique<Pending>(Pending{Pending::Kind::Push, std::move(scene)});
    }
}

void Stage::popScene() {
    pending_ = std::make_unique<Pending>(Pending{Pending::Kind::Pop, nullptr});
}

void Stage::applyPending() {
    if (!pending_) {
        return;
    }
    // The slot is emptied before any scene exits or enters, so a change requested during those
    // calls is kept for the next tick instead of being lost.
    std::unique_ptr<Pending> p = std::move(pending_);
    // Touches in progress belong to the scene that goes.
    claims_.clear();
    activeTouches_.clear();
    switch (p->kind) {
        case Pending::Kind::Replace:
        case Pending::Kind::Transition: {
            ScenePtr old;
            if (!stack_.empty()) {
                // Holds the old scene after it leaves the stack, as a transition still has to draw
                // it. Only the top entry is replaced; scenes paused beneath it stay.
                old = stack_.back();
                stack_.pop_back();
                if (old->isRunning()) {
                    old->exitTree();
                }
            }
            if (transition_) {
                transition_.reset();
            }
            stack_.push_back(p->scene);
            p->scene->enterTree();
            // Without an old scene or a positive duration this is a plain replacement. The check
            // also keeps render() from dividing by zero. The old scene has exited by now, so it is
            // drawn during the transition but its timers and actions stand still.
            if (p->kind == Pending::Kind::Transition && old && p->seconds > 0) {
                transition_ = Transition{old, 0, p->seconds};
            }
            break;
        }
        case Pending::Kind::Push:
            // The covered scene exits but keeps its place on the stack, so a later pop can enter
            // the same object again.
            if (!stack_.empty() && stack_.back()->isRunning()) {
                stack_.back()->exitTree();
            }
            transition_.reset();
            stack_.push_back(p->scene);
            p->scene->enterTree();
            break;
        case Pending::Kind::Pop:
            // Popping the last scene only marks the game as ended; the scene stays on the stack
            // and keeps running until the host reacts.
            if (stack_.size() <= 1) {
                end();
                break;
            }
            stack_.back()->exitTree();
            stack_.pop_back();
            stack_.back()->enterTree();
            break;
    }
}

void Stage::addFrameHook(std::function<void()> hook) {
    hooks_.push_back(std::move(hook));
}

namespace {

// Gathers the nodes of a subtree that have timers or actions to run, each parent ahead of its
// children.
void collectWork(const NodePtr& node, std::vector<NodePtr>& out) {
    if (node->hasWork()) {
        out.push_back(node);
    }
    for (const auto& c : node->children()) {
        collectWork(c, out);
    }
}

}  // namespace

void Stage::tick(float dt) {
    // Set only when empty, so if several ticks run before one render, the measured time starts at
    // the first of them.
    if (!frameStart_) {
        frameStart_ = std::chrono::steady_clock::now();
    }
    lastDt_ = dt;
    ++frames_;
    // Hooks run before the pending change is applied, so a scene change requested by a hook takes
    // effect in this same tick.
    for (std::size_t i = 0; i < hooks_.size(); ++i) {
        hooks_[i]();
    }
    applyPending();
    if (transition_) {
        transition_->elapsed += dt;
        if (transition_->elapsed >= transition_->duration) {
            transition_.reset();
        }
    }
    // The list is complete before any callback runs, because callbacks may add or remove nodes.
    // Its shared pointers keep removed nodes alive through the loop, the running check skips those
    // that have left, and nodes added meanwhile wait for the next frame.
    std::vector<NodePtr> work;
    if (!stack_.empty()) {
        collectWork(stack_.back(), work);
    }
    collectWork(overlay_, work);
    for (auto& n : work) {
        if (n->isRunning()) {
            n->tick(dt);
        }
    }
}

void Stage::render(Renderer& renderer) {
    renderer.beginScene();
    DrawState root;
    if (transition_ && !stack_.empty()) {
        // The new scene below; the old one shrinks towards the centre over it.
        stack_.back()->visit(renderer, root);
        float t = std::clamp(transition_->elapsed / transition_->duration, 0.0f, 1.0f);
        float k = 1.0f - t;
        // The old scene is not scaled, only clipped to a centred rectangle. On a 1136 by 640
        // stage, a quarter of the way through, k is 0.75 and the clip is 852 by 480 with its
        // corner at (142, 80).
        Rect clip{design_.width * (1 - k) / 2, design_.height * (1 - k) / 2, design_.width * k,
                  design_.height * k};
        if (k > 0) {
            renderer.pushClip(clip);
            transition_->out->visit(renderer, root);
            renderer.popClip();
        }
    } else if (!stack_.empty()) {
        stack_.back()->visit(renderer, root);
    }
    overlay_->visit(renderer, root);
    renderer.endScene();
    if (frameStart_) {
        frameWork_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - *frameStart_).count();
        frameStart_.reset();
    }
}

// ---- Touches ----------------------------------------------------------------------------------

namespace {

/// Drawing order of a subtree, every node included whether shown or not (hidden plain listeners hear).
void drawOrder(const NodePtr& node, std::vector<NodePtr>& out) {
    // Relies on the children being sorted by z-order: those below zero come before their parent,
    // the rest after it.
    const auto& kids = node->children();
    std::size_t i = 0;
    for (; i < kids.size() && kids[i]->zOrder() < 0; ++i) {
        drawOrder(kids[i], out);
    }
    out.push_back(node);
    for (; i < kids.size(); ++i) {
        drawOrder(kids[i], out);
    }
}

}  // namespace

std::vector<NodePtr> Stage::dispatchOrder() const {
    std::vector<NodePtr> order;
    if (!stack_.empty()) {
        drawOrder(stack_.back(), order);
    }
    // Appended last, the overlay comes first once the list is reversed.
    drawOrder(overlay_, order);
    std::reverse(order.begin(), order.end());
    return order;
}

void Stage::dispatchTouch(TouchPhase phase, int id, Vec2 p) {
    Touch touch;
    auto active = std::find_if(activeTouches_.begin(), activeTouches_.end(),
                               [&](const Touch& t) { return t.id == id; });
    if (phase == TouchPhase::Began) {
        if (active != activeTouches_.end()) {
            // A second start with the same id replaces the earlier touch, so an id occurs at most
            // once in the list.
            activeTouches_.erase(active);
        }
        touch = Touch{id, p, p, p};
        activeTouches_.push_back(touch);
    } else {
        if (active == activeTouches_.end()) {
            // An id that never began, or was forgotten at a scene change, is ignored.
            return;
        }
        active->previousLocation = active->location;
        active->location = p;
        touch = *active;
        if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
            activeTouches_.erase(active);
        }
    }

    if (phase == TouchPhase::Began) {
        if (transition_) {
            // The touch is already recorded as active but gets no claims, so its later phases
            // reach nobody, even after the transition ends.
            return;  // nothing reacts while scenes change
        }
        std::erase_if(claims_, [&](const ClaimedTouch& c) { return c.id == id; });
        bool swallowed = false;
        std::vector<NodePtr> order = dispatchOrder();
        for (auto& node : order) {
            // Iterates over a copy, as a began handler may add or remove listeners on this node.
            // The listener added last is asked first.
            auto listeners = node->touchListeners();
            for (auto it = listeners.rbegin(); it != listeners.rend() && !swallowed; ++it) {
                auto& l = *it;
                if (!l->enabled || !l->began) {
                    continue;
                }
                // Answering true claims the touch; without the swallow flag, listeners further
                // down are still offered it and may claim it as well.
                if (l->began(touch)) {
                    claims_.push_back({id, node, l, {}});
                    if (l->swallow) {
                        swallowed = true;
                    }
                }
            }
            if (swallowed) {
                break;
            }
        }
        // Multi-touch listeners come second and hear only touches that nobody swallowed. Each gets
        // a claim, whether or not it has a began handler.
        if (!swallowed) {
            for (auto& node : order) {
                for (auto& m : node->multiTouchListeners()) {
                    claims_.push_back({id, node, {}, m});
                    if (m->began) {
                        m->began({touch});
                    }
                }
            }
        }
        return;
    }

    // Handlers may change the claims, for instance by starting another touch, so delivery works on
    // a copy. For a final phase the claims are removed before the first handler runs.
    std::vector<ClaimedTouch> mine;
    for (auto& c : claims_) {
        if (c.id == id) {
            mine.push_back(c);
        }
    }
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
        std::erase_if(claims_, [&](const ClaimedTouch& c) { return c.id == id; });
    }
    for (auto& c : mine) {
        NodePtr node = c.node.lock();
        if (!node) {
            continue;
        }
        if (auto l = c.listener.lock()) {
            // A listener removed from its node meanwhile hears no more.
            const auto& current = node->touchListeners();
            if (std::find(current.begin(), current.end(), l) == current.end()) {
                continue;
            }
            switch (phase) {
                case TouchPhase::Moved:
                    if (l->moved)
                        l->moved(touch);
                    break;
                case TouchPhase::Ended:
                    if (l->ended)
                        l->ended(touch);
                    break;
                case TouchPhase::Cancelled:
                    // A listener without a cancelled handler gets ended instead, so it still
                    // learns that the touch is over. Multi-touch listeners have no such fallback.
                    if (l->cancelled) {
                        l->cancelled(touch);
                    } else if (l->ended) {
                        l->ended(touch);
                    }
                    break;
                case TouchPhase::Began:
                    break;
            }
        } else if (auto m = c.multi.lock()) {
            switch (phase) {
                case TouchPhase::Moved:
                    if (m->moved)
                        m->moved({touch});
                    break;
                case TouchPhase::Ended:
                    if (m->ended)
                        m->ended({touch});
                    break;
                case TouchPhase::Cancelled:
                    if (m->cancelled)
                        m->cancelled({touch});
                    break;
                case TouchPhase::Began:
                    break;
            }
        }
    }
}

void Stage::touchBegan(int id, Vec2 p) {
    dispatchTouch(TouchPhase::Began, id, p);
}
void Stage::touchMoved(int id, Vec2 p) {
    dispatchTouch(TouchPhase::Moved, id, p);
}
void Stage::touchEnded(int id, Vec2 p) {
    dispatchTouch(TouchPhase::Ended, id, p);
}
void Stage::touchCancelled(int id) {
    auto active = std::find_if(activeTouches_.begin(), activeTouches_.end(),
                               [&](const Touch& t) { return t.id == id; });
    // A cancel carries no position, so the last known one is used. For an unknown id the zero
    // point is never delivered, as dispatchTouch() returns early.
    dispatchTouch(TouchPhase::Cancelled, id, active == activeTouches_.end() ? Vec2{} : active->location);
}

// ---- Keys and text ----------------------------------------------------------------------------

void Stage::wheel(Vec2 at, Vec2 delta) {
    if (transition_) {
        return;
    }
    for (auto& node : dispatchOrder()) {
        for (auto& l : node->wheelListeners()) {
            // The first listener that answers true uses up the wheel movement.
            if (l->wheel && l->wheel(at, delta)) {
                return;
            }
        }
    }
}

void Stage::keyPressed(Key key) {
    for (auto& node : dispatchOrder()) {
        for (auto& l : node->keyListeners()) {
            if (l->pressed) {
                l->pressed(key);
            }
        }
    }
}

void Stage::keyReleased(Key key) {
    if (transition_) {
        return;
    }
    // Every listener hears the key; the list is taken first, as a handler may change the tree.
    std::vector<std::pair<NodePtr, std::shared_ptr<KeyListener>>> targets;
    for (auto& node : dispatchOrder()) {
        for (auto& l : node->keyListeners()) {
            targets.emplace_back(node, l);
        }
    }
    for (auto& [node, l] : targets) {
        // Skips nodes that an earlier handler took out of the running scene.
        if (l->released && node->isRunning()) {
            l->released(key);
        }
    }
}

void Stage::focusText(TextInputTarget* target) {
    if (textTarget_ == target) {
        return;
    }
    TextInputTarget* old = textTarget_;
    // The new target is stored before the old one is told, so detachInput() already sees the new
    // focus. If it calls focusText(nullptr) while the keyboard is being taken away, that call
    // returns at once. The stage does not own targets, so a field must give up focus before it is
    // destroyed.
    textTarget_ = target;
    if (old) {
        old->detachInput();
    }
}

void Stage::insertText(std::string_view utf8) {
    if (textTarget_) {
        textTarget_->insertText(utf8);
    }
}

void Stage::deleteBackward() {
    if (textTarget_) {
        textTarget_->deleteBackward();
    }
}

// ---- Application ------------------------------------------------------------------------------

void Stage::enterBackground() {
    // Repeated reports from the host are dropped, so the application hears each change once.
    if (background_) {
        return;
    }
    background_ = true;
    if (lifecycle_) {
        lifecycle_->didEnterBackground();
    }
}

void Stage::enterForeground() {
    if (!background_) {
        return;
    }
    background_ = false;
    if (lifecycle_) {
        lifecycle_->willEnterForeground();
    }
}

}  // namespace engine
