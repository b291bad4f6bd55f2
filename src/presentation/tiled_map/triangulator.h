#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/base/geometry.h"

namespace Tamrel::Utils {

/// Cuts an outline of either winding into triangles, by ear clipping: three indices of `points` for each.
/// Of an outline that crosses itself, a part may be left out.
std::vector<std::uint32_t> Triangulate(std::span<const Vector2> points);

/// Clockwise where y points up.
Vector2 RotatePoint(Vector2 point, Vector2 anchor, float radians);

}  // namespace Tamrel::Utils
