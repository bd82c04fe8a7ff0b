#pragma once
// A node that the player can touch: the base of buttons, check boxes, fields, panels and scroll views.
//
// A widget takes a touch that begins on its content rectangle while it, every ancestor, is visible and
// it is enabled and touch-enabled; by default it then keeps the touch from everything below it. It
// tells its touch callback of each phase and its click callback of a touch that ended on it. Inside a
// scroll view a drag still scrolls: once the touch travels past a few points the scroll view takes it
// over and the widget hears Cancelled. A widget's copy keeps its tag, look, pictures and children, but
// not its callbacks.

#include "engine/scene/Node.h"

#include <functional>
#include <memory>
#include <typeinfo>

namespace engine {

class ScrollView;
class Widget;

using WidgetTouchCallback = std::function<void(Widget& sender, TouchPhase phase)>;
using WidgetClickCallback = std::function<void(Widget& sender)>;

class Widget : public Node {
  public:
    Widget();
    ~Widget() override;
    bool init() override;

    void setEnabled(bool on);
    bool isEnabled() const { return enabled_; }
    /// Whether the widget takes touches at all (an image or a text does not, unless told to).
    void setTouchEnabled(bool on) { touchEnabled_ = on; }
    bool isTouchEnabled() const { return touchEnabled_; }
    /// Whether a touch this widget takes is kept from the nodes below it.
    void setSwallowTouches(bool on);
    bool isSwallowingTouches() const { return swallow_; }
    /// True while a touch that began on the widget is held on it.
    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool on);

    /// Told of every phase of the touches this widget takes. Ended comes only for a touch released
    /// on the widget; one released elsewhere, or taken over by a scroll view, ends Cancelled.
    void addTouchEventListener(WidgetTouchCallback callback) { onTouch_ = std::move(callback); }
    /// Told when a touch ends on the widget.
    void addClickEventListener(WidgetClickCallback callback) { onClick_ = std::move(callback); }
    /// Whether anyone hears this widget's touches or clicks.
    bool hasCallbacks() const { return onTouch_ != nullptr || onClick_ != nullptr; }

    /// Whether a point on screen falls on the widget's content, and inside every clipping ancestor.
    virtual bool hitTest(Vec2 world) const;
    /// Visible on screen, enabled and touch-enabled: what taking a touch needs, besides a hit.
    bool canTakeTouches() const;
    /// Whether this widget cuts its children's drawing (and touches) to its own rectangle.
    virtual bool clipsChildren() const { return false; }

    /// Ends the touch this widget holds as Cancelled (a scroll view took it over).
    void cancelTouch();

    void visit(Renderer& renderer, const DrawState& parent) override;
    NodePtr clone() const override;

  protected:
    /// Drawn after the children, inside the clip (a scroll bar).
    virtual void drawOverChildren(Renderer& /*renderer*/, const DrawState& /*state*/) {}
    /// Touch phases as the widget sees them; the base keeps the highlight and calls the callbacks.
    virtual bool onTouchBegan(const Touch& touch);
    virtual void onTouchMoved(const Touch& touch);
    virtual void onTouchEnded(const Touch& touch);
    virtual void onTouchCancelled(const Touch& touch);
    /// The widget's look follows these.
    virtual void onHighlightChanged() {}
    virtual void onEnabledChanged() {}
    /// The click itself: by default the click callback.
    virtual void onClicked();

    void notifyTouch(TouchPhase phase);
    /// Takes a picture's size as the widget's, unless a size of its own was set since.
    void adoptPictureSize(Size pictureSize);
    /// Whether the size still follows the picture; setting a size stops it.
    void setSizeFromPicture(bool on) { sizeFromPicture_ = on; }
    bool sizeFromPicture() const { return sizeFromPicture_; }
    void onContentSizeChanged() override;
    /// After the size changed, whoever set it.
    virtual void onResized() {}
    /// Copies the widget's own state (not callbacks) onto another widget.
    void copyWidgetTo(Widget& other) const;
    /// A copy of a widget of exactly the class T (nullptr for a subclass that does not copy itself):
    /// the widget's state, then what `copyOwn` copies, then the children.
    template <class T, class F>
    NodePtr cloneAs(F&& copyOwn) const {
        if (typeid(*this) != typeid(T)) {
            return nullptr;
        }
        auto copy = make<T>();
        copyWidgetTo(*copy);
        copyOwn(*copy);
        cloneChildrenTo(*copy);
        return copy;
    }

  private:
    friend class ScrollView;
    /// The scroll views around this widget, innermost first, that follow its touch.
    std::vector<ScrollView*> draggingAncestors() const;

    bool enabled_ = true;
    bool touchEnabled_ = false;
    bool swallow_ = true;
    bool highlighted_ = false;
    bool tracking_ = false;
    bool sizeFromPicture_ = true;
    bool adopting_ = false;
    int touchId_ = -1;
    std::shared_ptr<TouchListener> listener_;
    WidgetTouchCallback onTouch_;
    WidgetClickCallback onClick_;
};

using WidgetPtr = std::shared_ptr<Widget>;

}  // namespace engine
