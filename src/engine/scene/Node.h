#pragma once
// The element of every scene: a transform, a look (opacity, tint, visibility) and children.
//
// Nodes are held by std::shared_ptr and own what runs on them: actions, timers and input
// listeners live and die with their node, so a callback that captures the node's `this` is safe.
// Timers and actions run only while the node is in the running scene; they pause while another
// scene is pushed over it. Children draw by z-order, then in the order they were added; a child
// with a negative z draws behind its parent. An untagged node has the tag -1.

#include "engine/base/Geometry.h"
#include "engine/scene/Input.h"

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;
class Renderer;
class Scene;

using NodePtr = std::shared_ptr<Node>;
using ActionPtr = std::shared_ptr<Action>;

constexpr int kNoTag = -1;
constexpr unsigned kRepeatForever = UINT_MAX;

/// What a parent hands down while drawing.
struct DrawState {
    Transform world;             ///< node space to design points
    std::uint8_t opacity = 255;  ///< the node's displayed opacity
    Color3 color;                ///< the node's displayed tint
};

/// Allocates a node, runs its init() and gives it out; nullptr when init() fails.
template <class T, class... Args>
std::shared_ptr<T> make(Args&&... args) {
    auto node = std::make_shared<T>(std::forward<Args>(args)...);
    if (!node->init()) {
        return nullptr;
    }
    return node;
}

class Node : public std::enable_shared_from_this<Node> {
  public:
    Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    static NodePtr create() { return make<Node>(); }
    /// Second construction step; a subclass that can fail answers false.
    virtual bool init() { return true; }

    // ---- The tree ----------------------------------------------------------------------------

    /// Adds a child at its own z-order (or the given one), keeping its tag unless one is given.
    /// A container whose children live inside it (a scroll view's content) takes them there.
    template <class T>
    T& addChild(const std::shared_ptr<T>& child) {
        childHost().attach(child, child->zOrder_, child->tag_);
        return *child;
    }
    template <class T>
    T& addChild(const std::shared_ptr<T>& child, int z) {
        childHost().attach(child, z, child->tag_);
        return *child;
    }
    template <class T>
    T& addChild(const std::shared_ptr<T>& child, int z, int tag) {
        childHost().attach(child, z, tag);
        return *child;
    }

    /// Removes this node from its parent. With cleanup, its actions and timers stop too.
    void removeFromParent(bool cleanup = true);
    void removeChild(Node& child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    /// Removes every child (of the content, for a container that has one).
    virtual void removeAllChildren(bool cleanup = true);

    Node* parent() const { return parent_; }
    /// Direct children in drawing order.
    const std::vector<NodePtr>& children() const;
    /// The children that a look-up by tag searches; a scroll view answers its content's.
    virtual const std::vector<NodePtr>& lookupChildren() const { return children(); }
    /// The first child that a look-up by tag finds, or nullptr. Nothing is reported.
    Node* findChild(int tag) const;
    template <class T>
    T* findChild(int tag) const {
        return dynamic_cast<T*>(findChild(tag));
    }
    Node* findChildByName(std::string_view name) const;
    /// A child that must be there. When it is missing (or of another class) the problem is
    /// reported with the layout it belongs to, and a detached stand-in is returned so that the
    /// game goes on.
    Node& child(int tag);
    template <class T>
    T& child(int tag) {
        if (auto* found = dynamic_cast<T*>(findChild(tag))) {
            return *found;
        }
        // The stand-in is initialised like any node, so that containers have their inner parts.
        return static_cast<T&>(standIn(tag, typeid(T).name(), [] {
            auto node = std::make_shared<T>();
            node->init();
            return node;
        }));
    }

    /// The scene this node is in, or nullptr.
    Scene* scene() const;
    bool isRunning() const { return running_; }
    NodePtr self() { return shared_from_this(); }

    /// Names the layout file this node was loaded from (set on a layout's root).
    void setSource(std::string path) { source_ = std::move(path); }
    /// The nearest layout file among this node and its ancestors, or "".
    std::string_view sourceLayout() const;

    // ---- Placement and look --------------------------------------------------------------------

    Vec2 position() const { return position_; }
    void setPosition(Vec2 p) { position_ = p; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    void setPositionX(float x) { position_.x = x; }
    void setPositionY(float y) { position_.y = y; }

    /// Fractions of the content size; (0.5, 0.5) is the centre.
    Vec2 anchorPoint() const { return anchor_; }
    void setAnchorPoint(Vec2 a) { anchor_ = a; }
    /// When set, the position names the bottom-left corner; scale and rotation still turn about
    /// the anchor. Layers and scenes work so.
    void setIgnoreAnchorForPosition(bool ignore) { ignoreAnchor_ = ignore; }
    bool ignoresAnchorForPosition() const { return ignoreAnchor_; }

    Size contentSize() const { return size_; }
    void setContentSize(Size s);

    float scale() const { return scaleX_; }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    void setScale(float s) { scaleX_ = scaleY_ = s; }
    void setScale(float sx, float sy) { scaleX_ = sx, scaleY_ = sy; }
    void setScaleX(float s) { scaleX_ = s; }
    void setScaleY(float s) { scaleY_ = s; }

    /// Clockwise, in degrees.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }

    bool isVisible() const { return visible_; }
    virtual void setVisible(bool v) { visible_ = v; }
    /// False when this node or any ancestor is hidden.
    bool isVisibleOnScreen() const;

    std::uint8_t opacity() const { return opacity_; }
    virtual void setOpacity(std::uint8_t o) { opacity_ = o; }
    Color3 color() const { return color_; }
    virtual void setColor(Color3 c) { color_ = c; }
    /// Whether this node's opacity and tint multiply into its children's.
    void setCascadeOpacity(bool on) { cascadeOpacity_ = on; }
    void setCascadeColor(bool on) { cascadeColor_ = on; }
    bool cascadesOpacity() const { return cascadeOpacity_; }
    bool cascadesColor() const { return cascadeColor_; }

    int zOrder() const { return zOrder_; }
    void setZOrder(int z);
    int tag() const { return tag_; }
    void setTag(int t) { tag_ = t; }
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }

    /// An identity the game compares by address (a tile's state, a power marker).
    const void* userData() const { return userData_; }
    void setUserData(const void* data) { userData_ = data; }

    // ---- Geometry ------------------------------------------------------------------------------

    /// This node's own space to its parent's.
    Transform nodeToParent() const;
    /// This node's own space to design points on screen.
    Transform nodeToWorld() const;
    Vec2 convertToWorldSpace(Vec2 local) const { return nodeToWorld().apply(local); }
    Vec2 convertToNodeSpace(Vec2 world) const { return nodeToWorld().inverse().apply(world); }
    /// The content rectangle in the parent's space.
    Rect boundingBox() const;
    /// The content rectangle on screen.
    Rect worldBoundingBox() const;

    // ---- Actions -------------------------------------------------------------------------------

    /// Starts an action on this node; it waits while the node is not in the running scene.
    Action& runAction(ActionPtr action);
    void stopAllActions();
    void stopAction(const Action& action);
    void stopActionByTag(int tag);
    Action* findActionByTag(int tag) const;
    std::size_t runningActionCount() const;

    // ---- Timers --------------------------------------------------------------------------------

    using TimerFn = std::function<void(float)>;
    /// Calls fn every `interval` seconds (every frame for 0), `repeat` more times after the first
    /// (kRepeatForever for ever), the first call after `delay`. Scheduling a key that is already
    /// scheduled only changes its interval.
    void schedule(std::string_view key, TimerFn fn, float interval = 0, unsigned repeat = kRepeatForever,
                  float delay = 0);
    void scheduleOnce(std::string_view key, TimerFn fn, float delay);
    void unschedule(std::string_view key);
    bool isScheduled(std::string_view key) const;
    /// Calls update() every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    void unscheduleAll();
    virtual void update(float /*dt*/) {}

    // ---- Input ---------------------------------------------------------------------------------

    void addTouchListener(TouchListener listener);
    void addMultiTouchListener(MultiTouchListener listener);
    void addKeyListener(KeyListener listener);
    void addWheelListener(WheelListener listener);
    void removeAllListeners();
    const std::vector<std::shared_ptr<TouchListener>>& touchListeners() const { return touchListeners_; }
    const std::vector<std::shared_ptr<MultiTouchListener>>& multiTouchListeners() const {
        return multiTouchListeners_;
    }
    const std::vector<std::shared_ptr<KeyListener>>& keyListeners() const { return keyListeners_; }
    const std::vector<std::shared_ptr<WheelListener>>& wheelListeners() const { return wheelListeners_; }

    // ---- Life in the running scene -------------------------------------------------------------

    virtual void onEnter();
    virtual void onExit();

    // ---- Drawing -------------------------------------------------------------------------------

    /// Draws this node and its children.
    virtual void visit(Renderer& renderer, const DrawState& parent);
    /// Draws this node alone, in its own space.
    virtual void draw(Renderer& /*renderer*/, const DrawState& /*state*/) {}
    /// The state this node draws with, given its parent's.
    DrawState stateUnder(const DrawState& parent) const;

    // ---- Copies and description ----------------------------------------------------------------

    /// A copy of this node and its subtree, with the same tag; nullptr for classes that cannot
    /// be copied. Listeners, actions and timers are not copied.
    virtual NodePtr clone() const;
    /// What the driver shows as text: a label's text, a button's title.
    virtual std::string describeText() const { return {}; }
    /// What the driver shows as picture: the file or frame shown.
    virtual std::string describePicture() const { return {}; }

    /// Runs this node's timers and actions for one frame (the stage calls it).
    void tick(float dt);
    bool hasWork() const;

  protected:
    /// Where addChild puts children; a container with inner content answers that content.
    virtual Node& childHost() { return *this; }
    /// Adds a child to this node itself, whatever childHost() says (a container's own parts).
    template <class T>
    T& addOwnChild(const std::shared_ptr<T>& child, int z = 0, int tag = kNoTag) {
        attach(child, z, tag);
        return *child;
    }
    /// Copies this node's own properties (not children) onto another.
    void copyPropertiesTo(Node& other) const;
    /// Copies this node's children, cloned, onto another.
    void cloneChildrenTo(Node& other) const;
    virtual void onContentSizeChanged() {}

  private:
    friend class Stage;
    struct Timer;

    void attach(const NodePtr& child, int z, int tag);
    void detach(Node& child, bool cleanup);
    void sortChildren() const;
    void enterTree();
    void exitTree();
    Node& standIn(int tag, const char* typeName, const std::function<NodePtr()>& makeOne);

    Node* parent_ = nullptr;
    mutable std::vector<NodePtr> children_;
    mutable bool childrenSorted_ = true;
    unsigned arrival_ = 0;
    unsigned nextArrival_ = 0;

    Vec2 position_;
    Vec2 anchor_;
    Size size_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    bool ignoreAnchor_ = false;
    bool visible_ = true;
    bool running_ = false;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;
    std::uint8_t opacity_ = 255;
    Color3 color_;
    int zOrder_ = 0;
    int tag_ = kNoTag;
    std::string name_;
    const void* userData_ = nullptr;
    std::string source_;

    std::vector<ActionPtr> actions_;
    std::vector<std::unique_ptr<Timer>> timers_;
    bool updateScheduled_ = false;
    std::vector<std::shared_ptr<TouchListener>> touchListeners_;
    std::vector<std::shared_ptr<MultiTouchListener>> multiTouchListeners_;
    std::vector<std::shared_ptr<KeyListener>> keyListeners_;
    std::vector<std::shared_ptr<WheelListener>> wheelListeners_;
    std::unordered_map<std::string, NodePtr> standIns_;
};

}  // namespace engine
