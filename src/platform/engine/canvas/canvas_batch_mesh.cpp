// How a sorting canvas keeps its one mesh in step with its graphics.

#include <algorithm>

#include "platform/engine/canvas/canvas_batch.h"
#include "platform/engine/canvas/canvas_group.h"
#include "platform/engine/canvas/masks.h"

namespace Engine {

// Compares each entry with what it was last drawn from, then does the least that will do: nothing,
// a rewrite of its vertices in place, or a new assembly of the whole mesh. Needs the lists that
// Gather() has brought up to date.
void CanvasBatch::Refresh() {
  RefreshGroups();
  if (RefreshClips()) m_assembled = false;

  for (Entry& entry : m_entries) {
    const Graphic& graphic = *entry.graphic;
    Color tint = graphic.Tint();
    if (entry.around.group != kNone) tint.a *= m_groups[entry.around.group].alpha;
    const bool opensMask = entry.around.stencil.operation == Stencil::Operation::Push;
    const Look look{graphic.m_meshVersion, graphic.MaterialForDrawing(), graphic.MainTexture(), tint.a > 0,
                    !entry.mask || (opensMask && entry.mask->showMaskGraphic)};
    // The loop goes on after this, because Assemble() needs the current look and tint of the later
    // entries too.
    if (std::exchange(entry.look, look) != look) m_assembled = false;

    const std::uint32_t worldVersion = entry.transform->WorldVersion();
    if (worldVersion == entry.worldVersion && tint == entry.tint) continue;
    entry.worldVersion = worldVersion;
    entry.tint = tint;
    // A hidden entry has no vertices in the mesh, so nothing may be written at its `firstVertex`.
    if (!look.visible) continue;
    // Moving a clipped graphic changes where its triangles are cut, which can alter their number,
    // so rewriting in place is not enough.
    if (entry.around.clip != kNone) m_assembled = false;
    if (m_assembled) Place(entry, m_mesh->EditVertices().data() + entry.firstVertex);
  }
  if (!m_assembled) Assemble();
}

void CanvasBatch::RefreshGroups() {
  for (auto& [group, outer, alpha] : m_groups) {
    // The outer group comes earlier in the list, so its alpha is already final: 0.5 inside 0.5
    // gives 0.25, or 0.5 when the inner one ignores its parents.
    alpha = Clamp01(group->alpha) * (outer == kNone || group->ignoreParentGroups ? 1 : m_groups[outer].alpha);
  }
}

bool CanvasBatch::RefreshClips() {
  bool moved = false;
  for (Clip& clip : m_clips) {
    // The rows of the matrix give a world point's x and y within the mask.
    const Matrix rows = glm::transpose(clip.rect->WorldToLocal());
    const Vector2 min = clip.rect->GetRect().Min(), max = clip.rect->GetRect().Max();
    // Each side gives a world point's distance inward from one edge. With x from -50 to 50, a
    // point at x = 60 gets 110 from the left side and -10 from the right, so it is outside.
    const std::array sides{rows[0] - rows[3] * min.x, rows[3] * max.x - rows[0], rows[1] - rows[3] * min.y,
                           rows[3] * max.y - rows[1]};
    moved |= std::exchange(clip.sides, sides) != sides;
  }
  return moved;
}

void CanvasBatch::Assemble() {
  m_mesh->Clear();
  m_calls.clear();
  for (Entry& entry : m_entries) {
    if (entry.look.visible) Append(entry);
  }
  m_assembled = true;
}

// The destination must have room for all the graphic's vertices.
void CanvasBatch::Place(const Entry& entry, Vertex* destination) {
  const Matrix& toWorld = entry.transform->LocalToWorld();
  const bool tinted = entry.tint != Color();
  for (Vertex vertex : entry.graphic->m_mesh.Vertices()) {
    vertex.position = MultiplyPoint(toWorld, vertex.position);
    if (tinted) vertex.color = Color32::From(vertex.color.ToColor() * entry.tint);
    *destination++ = vertex;
  }
}

void CanvasBatch::Append(Entry& entry) {
  const VertexStream& mesh = entry.graphic->m_mesh;
  std::vector<Vertex>& vertices = m_mesh->EditVertices();
  entry.firstVertex = vertices.size();
  vertices.resize(entry.firstVertex + mesh.VertexCount());
  Place(entry, vertices.data() + entry.firstVertex);
  // The cuts are found in world space, so the vertices are placed first and taken out again if
  // nothing can show.
  if (!FindCuts(entry.around.clip, std::span(vertices).subspan(entry.firstVertex))) {
    return vertices.resize(entry.firstVertex);
  }

  const Material* material = entry.look.material;
  Texture* texture = entry.look.texture;
  std::size_t from = 0;
  // A section's material and texture hold until the next section starts. With 12 indices and one
  // section at 6, the first six use the entry's own and the rest the section's, falling back to
  // the entry's where it names none.
  for (const VertexStream::Section& section : mesh.Sections()) {
    AppendTriangles(entry, mesh.Indices().subspan(from, section.firstIndex - from), material, texture);
    from = section.firstIndex;
    material = section.material ? section.material.Get() : entry.look.material;
    texture = section.texture ? section.texture.Get() : entry.look.texture;
  }
  AppendTriangles(entry, mesh.Indices().subspan(from), material, texture);
}

bool CanvasBatch::FindCuts(int clip, std::span<const Vertex> vertices) {
  m_cuts.clear();
  for (; clip != kNone; clip = m_clips[clip].outer) {
    for (const Vector4& side : m_clips[clip].sides) {
      const auto inside = std::ranges::count_if(
          vertices, [&](const Vertex& vertex) { return PolygonClipper::Inside(side, vertex.position) >= 0; });
      if (inside == 0) return false;
      // A side with all the vertices inside it cannot cut a triangle and is left out.
      if (inside < std::ssize(vertices)) m_cuts.push_back(side);
    }
  }
  return true;
}

void CanvasBatch::AppendTriangles(const Entry& entry, std::span<const std::uint32_t> indices, const Material* material,
                                  Texture* texture) {
  std::vector<std::uint32_t>& all = m_mesh->EditIndices();
  const std::size_t firstIndex = all.size();
  const auto base = static_cast<std::uint32_t>(entry.firstVertex);
  if (m_cuts.empty()) {
    for (std::uint32_t index : indices) all.push_back(base + index);
  } else {
    // Cutting here rather than in the shader keeps the batch whole, and works with any material at any angle.
    std::vector<Vertex>& vertices = m_mesh->EditVertices();
    for (std::size_t i = 0; i < indices.size(); i += 3) {
      const auto at = [&](std::size_t corner) { return vertices[base + indices[i + corner]]; };
      const auto corners = m_clipper.Clip(std::array{at(0), at(1), at(2)}, m_cuts);
      const auto first = static_cast<std::uint32_t>(vertices.size());
      vertices.insert(vertices.end(), corners.begin(), corners.end());
      // A fan around the first corner: five corners give 0-1-2, 0-2-3 and 0-3-4, and fewer than
      // three give nothing.
      for (std::uint32_t k = 2; k < corners.size(); ++k) all.insert(all.end(), {first, first + k - 1, first + k});
    }
  }
  if (all.size() == firstIndex) return;

  Stencil stencil = entry.around.stencil;
  stencil.writesColor = entry.look.writesColor;
  const DrawCall* last = m_calls.empty() ? nullptr : &m_calls.back();
  // Only the last call may grow; joining an earlier one would draw these triangles beneath
  // whatever lies between.
  if (!last || last->material != material || last->texture != texture || last->stencil != stencil) {
    DrawCall& call = m_calls.emplace_back();
    call.mesh = m_mesh.Get();
    call.firstIndex = firstIndex;
    call.material = material;
    call.texture = texture;
    call.stencil = stencil;
  }
  m_calls.back().indexCount = all.size() - m_calls.back().firstIndex;
}

}  // namespace Engine
