#pragma once

#include <span>
#include <vector>

#include "platform/engine/render/mesh.h"

namespace Engine {

/// Cuts a convex polygon down to the inner side of some planes. Its memory serves one polygon after another.
class PolygonClipper {
 public:
  /// How far the point is on the inner side of the plane; negative on the other.
  static float Inside(const Vector4& plane, Vector3 point) { return glm::dot(plane, Vector4(point, 1)); }

  /// The corners of what is left, which last until the next call.
  std::span<const Vertex> Clip(std::span<const Vertex> corners, std::span<const Vector4> planes);

 private:
  std::vector<Vertex> m_corners;
  std::vector<Vertex> m_kept;
};

}  // namespace Engine
