/*
 * Cuts the polygon by one plane after another, walking its edges, keeping the corners on the inner
 * side and adding one where an edge crosses. The result of each plane is the input for the next,
 * and once nothing is left the remaining planes have no effect.
 */
#include "platform/engine/canvas/polygon_clipper.h"

namespace Engine {
namespace {

Vertex Between(const Vertex& from, const Vertex& to, float t) {
  return {glm::mix(from.position, to.position, t), Color32::From(Lerp(from.color.ToColor(), to.color.ToColor(), t)),
          glm::mix(from.uv, to.uv, t), glm::mix(from.uv1, to.uv1, t)};
}

}  // namespace

std::span<const Vertex> PolygonClipper::Clip(std::span<const Vertex> corners, std::span<const Vector4> planes) {
  m_corners.assign(corners.begin(), corners.end());
  for (const Vector4& plane : planes) {
    m_kept.clear();
    for (std::size_t i = 0; i < m_corners.size(); ++i) {
      const Vertex& corner = m_corners[i];
      const Vertex& next = m_corners[(i + 1) % m_corners.size()];
      const float here = Inside(plane, corner.position), there = Inside(plane, next.position);
      if (here >= 0) m_kept.push_back(corner);
      // Always from the inner end, so that two triangles cut their common edge at the very same point.
      if (here > 0 && there < 0) m_kept.push_back(Between(corner, next, here / (here - there)));
      // With distances of -1 and 3 the cut lies 0.75 of the way from `next`. A corner exactly on
      // the plane is kept above and adds no cut, so it is not doubled.
      if (here < 0 && there > 0) m_kept.push_back(Between(next, corner, there / (there - here)));
    }
    m_corners.swap(m_kept);
  }
  return m_corners;
}

}  // namespace Engine
