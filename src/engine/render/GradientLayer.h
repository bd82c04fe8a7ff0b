#pragma once
// A layer shaded from one colour to another along a direction: skies, panel sheens. The node's
// tint and opacity multiply both colours.

#include "engine/scene/Scene.h"

namespace engine {

class GradientLayer : public Layer {
  public:
    /// `along` points from where `start` is to where `end` is; the default runs top to bottom.
    static std::shared_ptr<GradientLayer> create(Color4 start, Color4 end, Vec2 along = {0, -1});
    static std::shared_ptr<GradientLayer> create(Color4 start, Color4 end, Size size, Vec2 along = {0, -1});

    Color4 startColor() const { return start_; }
    Color4 endColor() const { return end_; }
    Vec2 vector() const { return along_; }
    void setStartColor(Color4 c) { start_ = c; }
    void setEndColor(Color4 c) { end_ = c; }
    void setVector(Vec2 along) { along_ = along; }

    void draw(Renderer& renderer, const DrawState& state) override;
    NodePtr clone() const override;

  private:
    Color4 start_;
    Color4 end_;
    Vec2 along_{0, -1};
};

using GradientLayerPtr = std::shared_ptr<GradientLayer>;

}  // namespace engine
