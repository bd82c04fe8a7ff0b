#pragma once
// Cuts a simple polygon, convex or not, into triangles for filling.

#include "engine/base/Geometry.h"

#include <span>
#include <vector>

namespace engine {

/// Indices into `polygon`, three a triangle, covering the polygon (either winding). A polygon that
/// crosses itself comes out as a fan from its first point.
std::vector<int> triangulate(std::span<const Vec2> polygon);

}  // namespace engine
