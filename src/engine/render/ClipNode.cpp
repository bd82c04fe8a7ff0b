/*
 * Draws a node's children limited by a separate stencil node. A visit picks one of two paths:
 * plain clipping wraps the normal visit in a clip rectangle, while inverted clipping goes through
 * an offscreen target that is kept between frames and made anew when the viewport or output size
 * changes.
 */
#include "engine/render/ClipNode.h"

#include "engine/render/Renderer.h"
#include "engine/render/ShapeNode.h"

namespace engine {

namespace {

// Grows the result by the rectangle of the node and of each visible descendant. A hidden node
// drops out with its whole subtree, but one without area still has its children counted.
// Rectangles (0, 0, 10, 10) and (20, 0, 5, 5) merge into (0, 0, 25, 10).
void addBounds(const Node& node, const Transform& parentWorld, std::optional<Rect>& out) {
    if (!node.isVisible()) {
        return;
    }
    Transform world = parentWorld * node.nodeToParent();
    Rect local{0, 0, node.contentSize().width, node.contentSize().height};
    // What a shape draws need not match its content size, so a shape that has content is measured
    // by its own bounds.
    if (const auto* shape = dynamic_cast<const ShapeNode*>(&node); shape && !shape->isEmpty()) {
        local = shape->shapeBounds();
    }
    if (local.size.width > 0 && local.size.height > 0) {
        Rect r = world.applyToRect(local);
        out = out ? out->merged(r) : r;
    }
    for (const auto& child : node.children()) {
        addBounds(*child, world, out);
    }
}

}  // namespace

std::shared_ptr<ClipNode> ClipNode::create(NodePtr stencil) {
    auto node = make<ClipNode>();
    node->setStencil(std::move(stencil));
    return node;
}

std::optional<Rect> ClipNode::stencilBounds(const Transform& world) const {
    std::optional<Rect> bounds;
    if (stencil_) {
        addBounds(*stencil_, world, bounds);
    }
    return bounds;
}

void ClipNode::visit(Renderer& renderer, const DrawState& parent) {
    if (!isVisible()) {
        return;
    }
    if (!stencil_) {
        Node::visit(renderer, parent);
        return;
    }
    if (inverted_) {
        visitInverted(renderer, parent);
        return;
    }
    // The stencil lives in this node's space, so its bounds start from this node's world
    // transform, not the parent's.
    std::optional<Rect> bounds = stencilBounds(stateUnder(parent).world);
    if (!bounds) {
        return;  // an empty stencil shows nothing
    }
    renderer.pushClip(*bounds);
    Node::visit(renderer, parent);
    renderer.popClip();
}

void ClipNode::visitInverted(Renderer& renderer, const DrawState& parent) {
    Size whole = renderer.viewportSize();
    if (!target_ || !target_->handle() || target_->size() != whole ||
        targetForWidth_ != renderer.outputWidth() || targetForHeight_ != renderer.outputHeight()) {
        target_ = renderer.createTarget(whole);
        targetForWidth_ = renderer.outputWidth();
        targetForHeight_ = renderer.outputHeight();
    }
    // With no target to punch, the children are drawn unclipped rather than not at all.
    if (!target_) {
        Node::visit(renderer, parent);
        return;
    }
    // The target maps points as the screen does, so the subtree draws into it unchanged.
    renderer.pushTarget(target_);
    // The target is reused, so last frame's picture must be wiped to full transparency first.
    renderer.clear({0, 0, 0, 0});
    Node::visit(renderer, parent);
    // Punching comes after the children, as it cuts into what they drew, and is switched off
    // before the result goes to the screen.
    renderer.setPunching(true);
    stencil_->visit(renderer, stateUnder(parent));
    renderer.setPunching(false);
    renderer.popTarget();
    renderer.drawTexture(
        *target_,
        {0, 0, static_cast<float>(target_->pixelWidth()), static_cast<float>(target_->pixelHeight())}, whole,
        Transform::identity(), Color4(255, 255, 255, 255));
}

NodePtr ClipNode::clone() const {
    // A subclass without its own override gets null instead of a copy cut down to a plain
    // ClipNode.
    if (typeid(*this) != typeid(ClipNode)) {
        return nullptr;
    }
    auto copy = std::make_shared<ClipNode>();
    copyPropertiesTo(*copy);
    // The stencil is copied too, so the two nodes do not share one; the target is left out, and
    // the copy creates its own when first drawn inverted.
    copy->stencil_ = stencil_ ? stencil_->clone() : nullptr;
    copy->inverted_ = inverted_;
    cloneChildrenTo(*copy);
    return copy;
}

}  // namespace engine
