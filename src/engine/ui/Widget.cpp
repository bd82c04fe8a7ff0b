/*
 * Turns raw touches on a node into highlight changes, touch phases and clicks. init() registers a
 * listener whose handlers pass a touch both to the widget's overridable methods and to the scroll
 * views around it. A tracking flag marks a touch the widget still holds; once a scroll view takes
 * the drag over, the widget hears a cancel and nothing more of it. Drawing can clip the children,
 * and a size set by hand stops later pictures from changing it.
 */
#include "engine/ui/Widget.h"

#include "engine/render/Renderer.h"
#include "engine/ui/ScrollView.h"

namespace engine {

Widget::Widget() {
    setAnchorPoint({0.5f, 0.5f});
}

Widget::~Widget() = default;

bool Widget::init() {
    // The listener holds the widget weakly: it belongs to the widget and must not keep it alive.
    std::weak_ptr<Node> weak = weak_from_this();
    // weak_from_this() is empty in a constructor, so this is done in init(), on an object a
    // shared_ptr already owns. The locked pointer also keeps the widget alive while a handler
    // runs.
    auto lock = [weak]() { return std::static_pointer_cast<Widget>(weak.lock()); };
    TouchListener l;
    l.swallow = swallow_;
    l.began = [lock](const Touch& t) {
        auto self = lock();
        if (!self || !self->onTouchBegan(t)) {
            return false;
        }
        self->tracking_ = true;
        self->touchId_ = t.id;
        for (ScrollView* scroll : self->draggingAncestors()) {
            scroll->followBegan(t);
        }
        return true;
    };
    l.moved = [lock](const Touch& t) {
        auto self = lock();
        if (!self) {
            return;
        }
        bool takenOver = false;
        for (ScrollView* scroll : self->draggingAncestors()) {
            // followMoved comes first so that || cannot skip it: each scroll view must see the
            // move even after an inner one took over.
            takenOver = scroll->followMoved(t) || takenOver;
        }
        if (takenOver && self->tracking_) {
            self->cancelTouch();
        }
        if (self->tracking_) {
            self->onTouchMoved(t);
        }
    };
    auto finish = [lock](const Touch& t, bool cancelled) {
        auto self = lock();
        if (!self) {
            return;
        }
        // Told even when the widget no longer tracks, so a scroll view that took the drag hears
        // its end.
        for (ScrollView* scroll : self->draggingAncestors()) {
            cancelled ? scroll->followCancelled(t) : scroll->followEnded(t);
        }
        if (self->tracking_) {
            // Cleared first, so a callback that calls cancelTouch() does not cause a second end.
            self->tracking_ = false;
            cancelled ? self->onTouchCancelled(t) : self->onTouchEnded(t);
        }
    };
    l.ended = [finish](const Touch& t) { finish(t, false); };
    l.cancelled = [finish](const Touch& t) { finish(t, true); };
    addTouchListener(std::move(l));
    // Must directly follow the add, as it takes the last listener; setSwallowTouches() changes it
    // later.
    listener_ = touchListeners().back();
    return true;
}

void Widget::setEnabled(bool on) {
    if (on == enabled_) {
        return;
    }
    enabled_ = on;
    // A touch still held is not cancelled here; if the widget is still disabled at its release,
    // onTouchEnded() reports Cancelled.
    if (!on) {
        setHighlighted(false);
    }
    onEnabledChanged();
}

void Widget::setSwallowTouches(bool on) {
    swallow_ = on;
    if (listener_) {
        listener_->swallow = on;
    }
}

void Widget::setHighlighted(bool on) {
    if (on == highlighted_) {
        return;
    }
    highlighted_ = on;
    onHighlightChanged();
}

bool Widget::canTakeTouches() const {
    return enabled_ && touchEnabled_ && isVisibleOnScreen();
}

bool Widget::hitTest(Vec2 world) const {
    auto inside = [world](const Node& n) {
        Vec2 p = n.convertToNodeSpace(world);
        Size s = n.contentSize();
        return p.x >= 0 && p.y >= 0 && p.x <= s.width && p.y <= s.height;
    };
    if (!inside(*this)) {
        return false;
    }
    // A point on a part cut off by a clipping ancestor is not a hit, since nothing of the widget
    // is drawn there.
    for (const Node* n = parent(); n; n = n->parent()) {
        auto* w = dynamic_cast<const Widget*>(n);
        if (w && w->clipsChildren() && !inside(*w)) {
            return false;
        }
    }
    return true;
}

std::vector<ScrollView*> Widget::draggingAncestors() const {
    std::vector<ScrollView*> out;
    for (Node* n = parent(); n; n = n->parent()) {
        if (auto* scroll = dynamic_cast<ScrollView*>(n)) {
            out.push_back(scroll);
        }
    }
    return out;
}

void Widget::cancelTouch() {
    if (!tracking_) {
        return;
    }
    tracking_ = false;
    // Only the id is filled in, so handlers must not rely on this touch's location.
    Touch t;
    t.id = touchId_;
    onTouchCancelled(t);
}

bool Widget::onTouchBegan(const Touch& touch) {
    if (!canTakeTouches() || !hitTest(touch.location)) {
        return false;
    }
    setHighlighted(true);
    notifyTouch(TouchPhase::Began);
    return true;
}

void Widget::onTouchMoved(const Touch& touch) {
    setHighlighted(hitTest(touch.location));
    notifyTouch(TouchPhase::Moved);
}

void Widget::onTouchEnded(const Touch& touch) {
    NodePtr keep = self();  // a callback may remove the widget
    // Checked again because the widget may have been disabled or hidden since the touch began.
    bool inside = canTakeTouches() && hitTest(touch.location);
    setHighlighted(false);
    if (inside) {
        notifyTouch(TouchPhase::Ended);
        onClicked();
    } else {
        notifyTouch(TouchPhase::Cancelled);
    }
}

void Widget::onTouchCancelled(const Touch& /*touch*/) {
    setHighlighted(false);
    notifyTouch(TouchPhase::Cancelled);
}

void Widget::onClicked() {
    if (onClick_) {
        WidgetClickCallback call = onClick_;  // the callback may replace itself
        call(*this);
    }
}

void Widget::notifyTouch(TouchPhase phase) {
    if (onTouch_) {
        WidgetTouchCallback call = onTouch_;
        call(*this, phase);
    }
}

void Widget::visit(Renderer& renderer, const DrawState& parent) {
    if (!isVisible()) {
        return;
    }
    bool clip = clipsChildren();
    DrawState mine = stateUnder(parent);
    if (clip) {
        Size s = contentSize();
        // Pushed and popped within one call, after the visibility return, so the clips stay
        // balanced.
        renderer.pushClip(mine.world.applyToRect({0, 0, s.width, s.height}));
    }
    Node::visit(renderer, parent);
    drawOverChildren(renderer, mine);
    if (clip) {
        renderer.popClip();
    }
}

void Widget::adoptPictureSize(Size pictureSize) {
    if (!sizeFromPicture_ || (pictureSize.width <= 0 && pictureSize.height <= 0)) {
        return;
    }
    // Tells onContentSizeChanged() that this size comes from the picture; without it the first
    // adoption would clear sizeFromPicture_ and the next picture would be ignored.
    adopting_ = true;
    setContentSize(pictureSize);
    adopting_ = false;
}

void Widget::onContentSizeChanged() {
    if (!adopting_) {
        sizeFromPicture_ = false;
    }
    onResized();
}

void Widget::copyWidgetTo(Widget& o) const {
    copyPropertiesTo(o);
    // Comes after copyPropertiesTo(), so a size set there cannot leave the flag cleared.
    o.sizeFromPicture_ = sizeFromPicture_;
    o.enabled_ = enabled_;
    o.touchEnabled_ = touchEnabled_;
    // Goes through the setter so that a listener the copy already has is changed too.
    o.setSwallowTouches(swallow_);
}

NodePtr Widget::clone() const {
    return cloneAs<Widget>([](Widget&) {});
}

}  // namespace engine
