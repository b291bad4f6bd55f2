/*
 * Rebuilds a graphic's mesh with shifted copies in one colour behind the original. Both effects
 * share AddCopies and differ only in the directions they give it, and a change of colour or
 * distance marks the vertices dirty.
 */
#include "platform/engine/widgets/shadow.h"

#include "platform/engine/scene/fields.h"

namespace Engine {
namespace {

/// Effects on top of each other multiply the mesh; one that would take it beyond this is left out.
constexpr std::size_t kMostVertices = 500'000;

}  // namespace

STORED_TYPE(Shadow);
STORED_TYPE(Outline);

void Shadow::Describe(Fields<Shadow>& fields) {
  fields.Add("effectColor", &Shadow::m_color).Add("effectDistance", &Shadow::m_distance);
}

void Shadow::SetEffectColor(Color color) {
  m_color = color;
  SetVerticesDirty();
}

void Shadow::SetEffectDistance(Vector2 distance) {
  m_distance = distance;
  SetVerticesDirty();
}

void Shadow::AddCopies(VertexStream& mesh, std::span<const Vector2> directions) const {
  // Each section hands over the whole vertex list once per copy and once for the original, so the
  // estimate multiplies all three: 1,000 vertices, four directions and one section give 1,000 * 5
  // * 2 = 10,000.
  if (mesh.VertexCount() * (directions.size() + 1) * (mesh.Sections().size() + 1) > kMostVertices) return;
  // Each section is drawn with its own texture, so its copies go right before it.
  const VertexStream front = mesh;
  mesh.Clear();
  const auto addSection = [&](std::size_t first, std::size_t end) {
    const auto indices = front.Indices().subspan(first, end - first);
    if (indices.empty()) return;
    for (Vector2 direction : directions) {
      const std::uint32_t start = mesh.VertexCount();
      mesh.AddMesh(front.Vertices(), indices);
      for (Vertex& copy : mesh.Vertices().subspan(start)) {
        copy.position += Vector3(m_distance * direction, 0);
        // The vertex gives only its alpha: at 0.5, under an effect alpha of 0.5, the copy gets
        // 0.25.
        copy.color = Color32::From(m_color * Color{1, 1, 1, copy.color.ToColor().a});
      }
    }
    mesh.AddMesh(front.Vertices(), indices);
  };
  std::size_t first = 0;
  for (const VertexStream::Section& section : front.Sections()) {
    // A section's first index is also the end of the indices before it; those after the last
    // section's start are added below the loop.
    addSection(std::exchange(first, section.firstIndex), section.firstIndex);
    mesh.BeginSection(section.texture, section.material);
  }
  addSection(first, front.Indices().size());
}

void Shadow::ModifyMesh(VertexStream& mesh) { AddCopies(mesh, std::array{Vector2(1, 1)}); }

void Outline::ModifyMesh(VertexStream& mesh) {
  AddCopies(mesh, std::array{Vector2(1, 1), Vector2(1, -1), Vector2(-1, 1), Vector2(-1, -1)});
}

}  // namespace Engine
