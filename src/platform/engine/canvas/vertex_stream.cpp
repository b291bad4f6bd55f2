/*
 * Collects vertices, triangle indices and section starts in three growing lists. Shapes append
 * behind what is there and shift their indices by the earlier vertex count, so many can share one
 * stream. A section records only where its indices begin and so runs until the next one.
 */
#include "platform/engine/canvas/vertex_stream.h"

namespace Engine {

void VertexStream::Clear() {
  m_vertices.clear();
  m_indices.clear();
  m_sections.clear();
}

void VertexStream::AddTriangle(std::uint32_t first, std::uint32_t second, std::uint32_t third) {
  // If the largest index is in range, the other two are as well.
  CheckIndex(std::max({first, second, third}), m_vertices.size());
  m_indices.insert(m_indices.end(), {first, second, third});
}

void VertexStream::AddPolygon(std::span<const Vertex> corners) {
  const std::uint32_t first = VertexCount();
  m_vertices.insert(m_vertices.end(), corners.begin(), corners.end());
  // A fan around the first corner: four corners added after 10 vertices give 10, 11, 12 and 10,
  // 12, 13. Fewer than three corners add no triangle.
  for (std::uint32_t i = 2; i < corners.size(); ++i)
    m_indices.insert(m_indices.end(), {first, first + i - 1, first + i});
}

void VertexStream::AddQuad(const Rect& rect, Color32 color, const Rect& uv) {
  const auto corner = [&](Vector2 at) {
    return Vertex{{rect.Min() + rect.Size() * at, 0}, color, uv.Min() + uv.Size() * at};
  };
  AddPolygon(std::array{corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
}

void VertexStream::AddMesh(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices) {
  const std::uint32_t first = VertexCount();
  m_vertices.insert(m_vertices.end(), vertices.begin(), vertices.end());
  // Adding to i, not subtracting from the unsigned size, keeps an empty span from wrapping around.
  // One or two leftover indices are ignored.
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    AddTriangle(first + indices[i], first + indices[i + 1], first + indices[i + 2]);
  }
}

void VertexStream::BeginSection(Ref<Texture> texture, Ref<Material> material) {
  if (!m_sections.empty() && m_sections.back().texture == texture && m_sections.back().material == material) return;
  m_sections.push_back({m_indices.size(), std::move(texture), std::move(material)});
}

}  // namespace Engine
