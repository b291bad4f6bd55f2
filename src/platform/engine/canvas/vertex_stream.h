#pragma once

#include <span>

#include "platform/engine/render/material.h"
#include "platform/engine/render/mesh.h"

namespace Engine {

/// The mesh of a graphic: what `PopulateMesh` fills and mesh effects alter.
class VertexStream {
 public:
  /// The triangles from `firstIndex` on are drawn with these; an empty one stands for the graphic's own.
  struct Section {
    std::size_t firstIndex;
    Ref<Texture> texture;
    Ref<Material> material;
  };

  /// Keeps the memory.
  void Clear();

  std::uint32_t VertexCount() const { return static_cast<std::uint32_t>(m_vertices.size()); }
  /// To read, or to change in place.
  std::span<Vertex> Vertices() { return m_vertices; }
  std::span<const Vertex> Vertices() const { return m_vertices; }
  /// Three to a triangle; each names a vertex.
  std::span<const std::uint32_t> Indices() const { return m_indices; }
  std::span<const Section> Sections() const { return m_sections; }

  void AddVertex(const Vertex& vertex) { m_vertices.push_back(vertex); }
  /// A failure unless the three vertices have been added.
  void AddTriangle(std::uint32_t first, std::uint32_t second, std::uint32_t third);
  /// The corners of a convex shape, in order around it.
  void AddPolygon(std::span<const Vertex> corners);
  /// Four vertices: lower left, upper left, upper right, lower right.
  void AddQuad(const Rect& rect, Color32 color, const Rect& uv = {0, 0, 1, 1});
  /// A finished mesh, whose indices count from its own first vertex.
  void AddMesh(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices);

  /// For a graphic with more than one texture or material: what is added from now on is drawn with these.
  void BeginSection(Ref<Texture> texture, Ref<Material> material = nullptr);

 private:
  std::vector<Vertex> m_vertices;
  std::vector<std::uint32_t> m_indices;
  std::vector<Section> m_sections;
};

}  // namespace Engine
