#pragma once
// A layer filled with one colour: the node's tint and opacity. It covers the visible area unless
// given a size; a dim layer behind a dialog, a panel's backing.

#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace engine {

class ColorLayer : public Layer {
  public:
    static std::shared_ptr<ColorLayer> create(Color4 color);
    static std::shared_ptr<ColorLayer> create(Color4 color, Size size);

    void setBlendMode(BlendMode b) { blend_ = b; }
    BlendMode blendMode() const { return blend_; }

    void draw(Renderer& renderer, const DrawState& state) override;
    NodePtr clone() const override;

  private:
    BlendMode blend_ = BlendMode::Normal;
};

using ColorLayerPtr = std::shared_ptr<ColorLayer>;

}  // namespace engine
