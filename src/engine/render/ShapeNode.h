#pragma once
// A node that draws shapes given in its own space: segments, filled polygons, circles and
// rectangles. Also the usual stencil of a clip node. The node's tint and opacity multiply the
// shapes' colours.

#include "engine/scene/Node.h"

#include <vector>

namespace engine {

class ShapeNode : public Node {
  public:
    static std::shared_ptr<ShapeNode> create() { return make<ShapeNode>(); }

    void drawSegment(Vec2 from, Vec2 to, float width, Color4 color);
    /// A filled polygon (convex or not), with an outline when `borderWidth` is above 0.
    void drawPolygon(std::vector<Vec2> points, Color4 fill, float borderWidth = 0, Color4 border = {});
    /// A filled circle, as a polygon of `segments` sides (0: enough for its size).
    void drawCircle(Vec2 centre, float radius, Color4 fill, int segments = 0);
    void drawRect(Rect rect, Color4 fill);
    void clear() { shapes_.clear(); }
    bool isEmpty() const { return shapes_.empty(); }
    /// What the shapes cover, in the node's space.
    Rect shapeBounds() const;

    void draw(Renderer& renderer, const DrawState& state) override;
    NodePtr clone() const override;

  private:
    struct Shape {
        std::vector<Vec2> points;
        Color4 fill;  ///< alpha 0 for a segment
        float lineWidth = 0;
        Color4 line;
        bool closed = true;
    };
    std::vector<Shape> shapes_;
};

using ShapeNodePtr = std::shared_ptr<ShapeNode>;

}  // namespace engine
