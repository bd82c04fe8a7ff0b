/*
 * Builds a rounded rectangle as a polygon and paints it in layers, with no texture. draw() works
 * from back to front: the edge as a full-size shape, the body inset on top of it, then the gloss.
 * Each layer gets its points from outline() and its alpha from faded(), while mix() and cutBelow()
 * serve the two-colour blend. Nothing is cached, so a changed setting shows at the next draw.
 */
#include "engine/ui/RoundedBox.h"

#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// Scales the alpha alone, in int arithmetic, so 255 * 255 does not overflow; alpha 128 at opacity
// 128 gives 64.
Color4 faded(Color4 c, std::uint8_t opacity) {
    return {c.r, c.g, c.b, static_cast<std::uint8_t>(c.a * opacity / 255)};
}

// Blends the channels, alpha included; y - x is a signed int, so a falling channel works too: 100
// to 50 at t 0.25 gives 87.5, rounded to 88.
Color4 mix(Color4 a, Color4 b, float t) {
    auto lerp = [t](std::uint8_t x, std::uint8_t y) {
        return static_cast<std::uint8_t>(std::lround(x + (y - x) * t));
    };
    return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b), lerp(a.a, b.a)};
}

/// The part of a convex polygon above a horizontal line.
std::vector<Vec2> cutBelow(const std::vector<Vec2>& points, float y) {
    std::vector<Vec2> out;
    for (std::size_t i = 0; i < points.size(); ++i) {
        Vec2 p = points[i];
        Vec2 q = points[(i + 1) % points.size()];
        bool pIn = p.y >= y;
        bool qIn = q.y >= y;
        if (pIn) {
            out.push_back(p);
        }
        // The edge crosses the line. One end is at or above y and the other below, so q.y - p.y
        // cannot be zero here.
        if (pIn != qIn) {
            float t = (y - p.y) / (q.y - p.y);
            out.push_back({p.x + (q.x - p.x) * t, y});
        }
    }
    return out;
}

}  // namespace

RoundedBox::RoundedBox() {
    setAnchorPoint({0.5f, 0.5f});
}

std::shared_ptr<RoundedBox> RoundedBox::create(Size size, float radius, Color4 fill) {
    auto box = make<RoundedBox>();
    box->setContentSize(size);
    box->radius_ = radius;
    box->fill_ = fill;
    return box;
}

std::vector<Vec2> RoundedBox::outline(Rect r, float radius, int segments) {
    // Half the shorter side is the largest radius at which neighbouring arcs do not overlap.
    radius = std::clamp(radius, 0.0f, std::min(r.size.width, r.size.height) / 2);
    segments = std::max(segments, 1);
    std::vector<Vec2> points;
    points.reserve(static_cast<std::size_t>(4 * (segments + 1)));
    // Corner centres, counter-clockwise from the top right, and the angle each arc starts at.
    const Vec2 centres[4] = {{r.maxX() - radius, r.maxY() - radius},
                             {r.minX() + radius, r.maxY() - radius},
                             {r.minX() + radius, r.minY() + radius},
                             {r.maxX() - radius, r.minY() + radius}};
    const float quarter = std::numbers::pi_v<float> / 2;
    for (int corner = 0; corner < 4; ++corner) {
        // Both ends of the arc are included, so 8 segments give 9 points a corner and 36 in all;
        // the straight sides are the gaps between corners.
        for (int i = 0; i <= segments; ++i) {
            float a = quarter * corner + quarter * i / segments;
            points.push_back(
                {centres[corner].x + radius * std::cos(a), centres[corner].y + radius * std::sin(a)});
        }
    }
    return points;
}

void RoundedBox::draw(Renderer& renderer, const DrawState& state) {
    Size s = contentSize();
    Rect all{0, 0, s.width, s.height};
    std::uint8_t o = state.opacity;
    float inset = 0;
    if (edgeWidth_ > 0) {
        renderer.fillPolygon(state.world, outline(all, radius_), faded(edge_, o));
        inset = edgeWidth_;
    }
    Rect body{inset, inset, s.width - 2 * inset, s.height - 2 * inset};
    // Shrinking the radius by the inset keeps both arcs on the same centres and the edge evenly
    // wide: radius 12 with an edge of 2 gives 10.
    float r = std::max(0.0f, radius_ - inset);
    if (!hasBottom_) {
        renderer.fillPolygon(state.world, outline(body, r), faded(fill_, o));
    } else {
        // A vertical blend in bands: each band is the shape cut off below a line.
        auto shape = outline(body, r);
        renderer.fillPolygon(state.world, shape, faded(bottom_, o));
        constexpr int kBands = 8;
        for (int i = 1; i <= kBands; ++i) {
            // For a body 90 high the cuts lie at 10, 20 and so on to 80. Later bands are smaller
            // and paint over earlier ones, and the last, with t = 1, has the plain fill colour.
            float y = body.minY() + body.size.height * i / (kBands + 1);
            auto band = cutBelow(shape, y);
            if (band.size() >= 3) {
                renderer.fillPolygon(state.world, band,
                                     faded(mix(bottom_, fill_, static_cast<float>(i) / kBands), o));
            }
        }
    }
    if (gloss_ > 0) {
        Rect top{body.minX() + 3, body.midY(), body.size.width - 6, body.size.height / 2 - 3};
        renderer.fillPolygon(state.world, outline(top, std::max(0.0f, r - 3)),
                             faded({255, 255, 255, gloss_}, o));
    }
}

}  // namespace engine
