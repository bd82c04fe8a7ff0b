/*
 * Splits a polygon into triangles by ear clipping on a list of point indices. The sign of the area
 * sets the walking direction, then corners are cut off one at a time until three points remain or
 * the tries run out.
 */
#include "engine/render/Triangulation.h"

#include <algorithm>
#include <numeric>

namespace engine {

namespace {

float cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

bool insideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    // Counter-clockwise triangle; points on an edge count as inside so that no ear swallows one.
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

std::vector<int> fan(int n) {
    std::vector<int> out;
    for (int i = 1; i + 1 < n; ++i) {
        out.insert(out.end(), {0, i, i + 1});
    }
    return out;
}

}  // namespace

std::vector<int> triangulate(std::span<const Vec2> polygon) {
    const int n = static_cast<int>(polygon.size());
    if (n < 3) {
        return {};
    }
    float area = 0;
    for (int i = 0; i < n; ++i) {
        const Vec2& p = polygon[i];
        const Vec2& q = polygon[(i + 1) % n];
        area += p.x * q.y - q.x * p.y;
    }
    // Ear clipping over the points in counter-clockwise order.
    std::vector<int> left(n);
    std::iota(left.begin(), left.end(), 0);
    // A negative sum means clockwise points. The index list is turned round rather than the
    // points, so the result still refers to the caller's order.
    if (area < 0) {
        std::reverse(left.begin(), left.end());
    }
    std::vector<int> out;
    out.reserve(static_cast<std::size_t>(n - 2) * 3);
    int guard = 2 * n * n;
    std::size_t i = 0;
    while (left.size() > 3 && guard-- > 0) {
        std::size_t m = left.size();
        int a = left[(i + m - 1) % m], b = left[i % m], c = left[(i + 1) % m];
        // Strictly greater than zero: a reflex corner, or one on a straight line, is no ear.
        bool ear = cross(polygon[a], polygon[b], polygon[c]) > 0;
        for (std::size_t k = 0; ear && k < m; ++k) {
            int p = left[k];
            if (p != a && p != b && p != c &&
                insideTriangle(polygon[p], polygon[a], polygon[b], polygon[c])) {
                ear = false;
            }
        }
        if (ear) {
            out.insert(out.end(), {a, b, c});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i % m));
        } else {
            ++i;
        }
    }
    // More than three left means the tries ran out; the triangles cut so far are dropped for a
    // plain fan.
    if (left.size() != 3) {
        return fan(n);
    }
    out.insert(out.end(), {left[0], left[1], left[2]});
    return out;
}

}  // namespace engine
