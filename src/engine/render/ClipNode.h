#pragma once
// Shows its children only inside a stencil, or, inverted, everywhere but inside it.
//
// The stencil is a node in the clip node's space that is never drawn itself and is not part of the
// tree (it runs no actions). Plain clipping uses the stencil's bounding rectangle, which is exact
// for the usual rectangular stencil. Inverted clipping draws the children into an offscreen target,
// punches the stencil's shapes out of it and shows the result: a dim layer with a lit hole.
// A translucent layer that fills the node comes out as it would on the screen; translucent
// drawing over it inside the node comes out somewhat off, as blending into a target that
// is itself translucent cannot be undone exactly without premultiplied blending.

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

#include <optional>

namespace engine {

class ClipNode : public Node {
  public:
    static std::shared_ptr<ClipNode> create(NodePtr stencil = nullptr);

    /// Without a stencil nothing is clipped.
    void setStencil(NodePtr stencil) { stencil_ = std::move(stencil); }
    Node* stencil() const { return stencil_.get(); }
    void setInverted(bool inverted) { inverted_ = inverted; }
    bool isInverted() const { return inverted_; }

    /// The stencil's bounding rectangle under `world` (the clip node's space to design points).
    std::optional<Rect> stencilBounds(const Transform& world) const;

    void visit(Renderer& renderer, const DrawState& parent) override;
    NodePtr clone() const override;

  private:
    void visitInverted(Renderer& renderer, const DrawState& parent);

    NodePtr stencil_;
    bool inverted_ = false;
    TexturePtr target_;
    int targetForWidth_ = 0;
    int targetForHeight_ = 0;
};

using ClipNodePtr = std::shared_ptr<ClipNode>;

}  // namespace engine
