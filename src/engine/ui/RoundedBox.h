#pragma once
// A rounded rectangle drawn from shapes alone: a fill, an optional edge around it and an optional
// gloss over its upper half. Dialogs and their buttons are made of these, so they need no art.

#include "engine/scene/Node.h"

#include <vector>

namespace engine {

class RoundedBox : public Node {
  public:
    RoundedBox();
    static std::shared_ptr<RoundedBox> create(Size size, float radius, Color4 fill);

    void setFill(Color4 fill) { fill_ = fill; }
    Color4 fill() const { return fill_; }
    /// A lower colour that the fill fades into from top to bottom; the same colour for none.
    void setFillBottom(Color4 bottom) {
        bottom_ = bottom;
        hasBottom_ = true;
    }
    void setRadius(float radius) { radius_ = radius; }
    /// An edge of `width` points inside the rectangle's bounds.
    void setEdge(Color4 color, float width) { edge_ = color, edgeWidth_ = width; }
    /// A light band over the upper half, as on a glossy button.
    void setGloss(std::uint8_t alpha) { gloss_ = alpha; }

    /// The outline of a rounded rectangle, counter-clockwise from its right edge.
    static std::vector<Vec2> outline(Rect rect, float radius, int segmentsPerCorner = 8);

    void draw(Renderer& renderer, const DrawState& state) override;

  private:
    Color4 fill_;
    Color4 bottom_;
    bool hasBottom_ = false;
    float radius_ = 12;
    Color4 edge_;
    float edgeWidth_ = 0;
    std::uint8_t gloss_ = 0;
};

using RoundedBoxPtr = std::shared_ptr<RoundedBox>;

}  // namespace engine
