/*
 * Keeps a list of shapes in local coordinates and replays it on each draw. Circles and rectangles
 * are reduced to polygons, so only two kinds are stored: closed outlines with a fill and an
 * optional border, and open segments. Tint and opacity are applied during the replay, which leaves
 * the stored colours as given.
 */
#include "engine/render/ShapeNode.h"

#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

void ShapeNode::drawSegment(Vec2 from, Vec2 to, float width, Color4 color) {
    shapes_.push_back({{from, to}, Color4{0, 0, 0, 0}, width, color, false});
}

void ShapeNode::drawPolygon(std::vector<Vec2> points, Color4 fill, float borderWidth, Color4 border) {
    if (points.size() >= 3) {
        shapes_.push_back({std::move(points), fill, borderWidth, border, true});
    }
}

void ShapeNode::drawCircle(Vec2 centre, float radius, Color4 fill, int segments) {
    if (radius <= 0) {
        return;
    }
    if (segments < 3) {
        // Without a usable count, one side per unit of radius: 10 gives 24 sides, 50 gives 50, 500
        // gives 128.
        segments = std::clamp(static_cast<int>(radius), 24, 128);
    }
    std::vector<Vec2> points;
    points.reserve(static_cast<std::size_t>(segments));
    for (int i = 0; i < segments; ++i) {
        float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
        points.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
    }
    drawPolygon(std::move(points), fill);
}

void ShapeNode::drawRect(Rect rect, Color4 fill) {
    drawPolygon(
        {rect.origin, {rect.maxX(), rect.minY()}, {rect.maxX(), rect.maxY()}, {rect.minX(), rect.maxY()}},
        fill);
}

Rect ShapeNode::shapeBounds() const {
    // Lets the first point replace the default rectangle, which would otherwise be merged into the
    // bounds. With no points the default is returned.
    bool any = false;
    Rect bounds;
    for (const Shape& s : shapes_) {
        float pad = s.lineWidth / 2;
        for (const Vec2& p : s.points) {
            Rect r{p.x - pad, p.y - pad, 2 * pad, 2 * pad};
            bounds = any ? bounds.merged(r) : r;
            any = true;
        }
    }
    return bounds;
}

void ShapeNode::draw(Renderer& renderer, const DrawState& state) {
    for (const Shape& s : shapes_) {
        if (s.closed) {
            renderer.fillPolygon(state.world, s.points, tinted(s.fill, state.color, state.opacity));
        }
        if (s.lineWidth > 0) {
            Color4 line = tinted(s.line, state.color, state.opacity);
            std::size_t n = s.points.size();
            // A closed shape has one more edge, from the last point back to the first, which the
            // modulo below provides. A segment's two points give one edge.
            std::size_t edges = s.closed ? n : n - 1;
            for (std::size_t i = 0; i < edges; ++i) {
                renderer.drawSegment(state.world, s.points[i], s.points[(i + 1) % n], s.lineWidth, line);
            }
        }
    }
}

NodePtr ShapeNode::clone() const {
    // A derived class would be copied as a plain ShapeNode and lose its own part, so only the
    // exact type is cloned here.
    if (typeid(*this) != typeid(ShapeNode)) {
        return nullptr;
    }
    auto copy = std::make_shared<ShapeNode>();
    copyPropertiesTo(*copy);
    copy->shapes_ = shapes_;
    cloneChildrenTo(*copy);
    return copy;
}

}  // namespace engine
