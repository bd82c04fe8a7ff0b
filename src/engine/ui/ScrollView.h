#pragma once
// A window onto content larger than itself, moved by dragging, flinging and the mouse wheel.
//
// The content lives in the inner container, whose bottom-left corner is its position: vertically it
// runs from (view height - content height), which shows the top of the content, to 0, which shows
// its bottom; across from 0 (left) to (view width - content width). The content is never smaller
// than the view. A drag past either end gives way elastically and springs back when let go; a fling
// coasts to a stop. Touches that widgets inside take still drag the view once they travel a few
// points, and the widget is then cancelled. A look-up by tag searches the content.

#include "engine/ui/Widget.h"

#include <functional>
#include <optional>

namespace engine {

enum class ScrollDirection { None, Vertical, Horizontal, Both };

class ScrollView : public Widget {
  public:
    /// Distance a touch must travel along a scrolling direction before it drags the view.
    static constexpr float kDragThreshold = 12;
    /// Points one notch of the mouse wheel scrolls.
    static constexpr float kWheelStep = 60;

    ScrollView();
    bool init() override;
    static std::shared_ptr<ScrollView> create(Size view = {},
                                              ScrollDirection direction = ScrollDirection::Vertical);

    /// The node that holds the content. addChild on the view puts children there too.
    Node& innerContainer() { return *inner_; }
    const Node& innerContainer() const { return *inner_; }
    template <class T>
    T& addContent(const std::shared_ptr<T>& child) {
        return inner_->addChild(child);
    }
    template <class T>
    T& addContent(const std::shared_ptr<T>& child, int z, int tag) {
        return inner_->addChild(child, z, tag);
    }

    void removeAllChildren(bool cleanup = true) override { inner_->removeAllChildren(cleanup); }

    void setDirection(ScrollDirection d) { direction_ = d; }
    ScrollDirection direction() const { return direction_; }

    /// Sets the content's size (at least the view's), keeping the same part of it at the top of the view.
    void setInnerContainerSize(Size size);
    Size innerContainerSize() const { return inner_->contentSize(); }
    /// The content's bottom-left corner in the view; setting it keeps it inside the range.
    Vec2 innerContainerPosition() const { return inner_->position(); }
    void setInnerContainerPosition(Vec2 p);
    /// The lowest position in each direction (the highest is 0 in both).
    Vec2 minPosition() const;

    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    void jumpToRight();
    /// 0 is the top, 100 the bottom.
    void jumpToPercentVertical(float percent);
    /// 0 is the left end, 100 the right end.
    void jumpToPercentHorizontal(float percent);
    /// Glides there over `seconds`, slowing towards the end when `attenuated`.
    void scrollToTop(float seconds, bool attenuated = true);
    void scrollToBottom(float seconds, bool attenuated = true);
    void scrollToPercentVertical(float percent, float seconds, bool attenuated = true);
    void scrollToPercentHorizontal(float percent, float seconds, bool attenuated = true);
    void scrollTo(Vec2 position, float seconds, bool attenuated = true);
    /// Stops any glide, coasting or spring-back where it is.
    void stopScrolling();

    void setBounceEnabled(bool on) { bounce_ = on; }
    bool isBounceEnabled() const { return bounce_; }
    void setInertiaEnabled(bool on) { inertia_ = on; }
    void setScrollBarEnabled(bool on) { scrollBar_ = on; }
    bool isScrollBarEnabled() const { return scrollBar_; }
    void setClippingEnabled(bool on) { clipping_ = on; }

    bool isDragging() const { return drag_.has_value() && drag_->dragging; }
    /// Dragged, gliding, coasting or springing back.
    bool isScrolling() const;

    /// Told whenever the content moved.
    void setScrollCallback(std::function<void(ScrollView&)> callback) { onScroll_ = std::move(callback); }

    const std::vector<NodePtr>& lookupChildren() const override { return inner_->children(); }
    bool clipsChildren() const override { return clipping_; }
    void update(float dt) override;

  protected:
    Node& childHost() override { return inner_ ? *inner_ : *this; }
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void onResized() override;
    void drawOverChildren(Renderer& renderer, const DrawState& state) override;

    /// A drag was let go with a velocity in points a second; by default the content coasts.
    virtual void onDragEnded(Vec2 velocity);
    /// Settled after a glide, coast or spring-back.
    virtual void onScrollSettled() {}
    /// The mouse wheel turned over the view; answers whether anything moved.
    virtual bool onWheel(Vec2 delta);

    /// Moves the content by a step of a drag, giving way past the ends when bouncing.
    void dragBy(Vec2 delta);
    Vec2 clamped(Vec2 p) const;
    void movedContent();
    /// False until init() has made the inner container.
    bool ready() const { return inner_ != nullptr; }
    /// Glides back inside the range when out of it, else reports the scroll as settled.
    void settle();

  private:
    friend class Widget;
    struct Drag {
        int id = 0;
        Vec2 start;
        Vec2 last;
        bool dragging = false;
        bool viaChild = false;
        std::uint64_t frame = 0;                      ///< the frame the touch began in
        std::vector<std::pair<float, Vec2>> samples;  ///< time and content position
    };
    struct Glide {
        Vec2 from;
        Vec2 to;
        float elapsed = 0;
        float duration = 0;
        bool attenuated = true;
    };

    // The touches of widgets inside, followed so that a drag on them scrolls.
    void followBegan(const Touch& touch);
    bool followMoved(const Touch& touch);
    void followEnded(const Touch& touch);
    void followCancelled(const Touch& touch);

    void beginDrag(const Touch& touch, bool viaChild);
    bool continueDrag(const Touch& touch);
    void endDrag(const Touch& touch);
    Vec2 along(Vec2 v) const;
    Vec2 releaseVelocity() const;
    bool outOfRange() const;

    std::shared_ptr<Node> inner_;
    ScrollDirection direction_ = ScrollDirection::Vertical;
    bool bounce_ = true;
    bool inertia_ = true;
    bool scrollBar_ = true;
    bool clipping_ = true;
    std::optional<Drag> drag_;
    std::optional<Glide> glide_;
    Vec2 velocity_;
    float clock_ = 0;
    float barShownUntil_ = -1;
    std::function<void(ScrollView&)> onScroll_;
};

using ScrollViewPtr = std::shared_ptr<ScrollView>;

}  // namespace engine
