#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/render/bitmap.h"
#include "platform/engine/render/gpu_object.h"
#include "platform/engine/scene/engine_object.h"

namespace Engine {

/// The one vertex of everything that is drawn.
struct Vertex {
  Vector3 position{0};
  Color32 color;
  Vector2 uv{0};
  /// Free for a shader's own use.
  Vector2 uv1{0};
};

/// Triangles, seen from both sides. They stay on the GPU, and travel there again only after an edit:
///
///     mesh.EditVertices()[0].position = tip;
class Mesh : public Asset {
  OBJECT(Asset, "Engine.Mesh");

  const std::vector<Vertex>& Vertices() const { return m_vertices; }
  /// Three to a triangle.
  const std::vector<std::uint32_t>& Indices() const { return m_indices; }

  /// Each notes the change, so ask again for every edit.
  std::vector<Vertex>& EditVertices();
  std::vector<std::uint32_t>& EditIndices();
  /// Appends four corners, given in order around the quad.
  void AddQuad(std::span<const Vertex, 4> corners);
  /// Keeps the memory.
  void Clear();

  Ref<Asset> Clone() const override;

  /// For the painter: brings the GPU's copy up to date and binds it. A failure when an index names no vertex.
  void Bind() const;

 private:
  void OnDestroy() override;

  std::vector<Vertex> m_vertices;
  std::vector<std::uint32_t> m_indices;
  mutable bool m_verticesChanged = true;
  mutable bool m_indicesChanged = true;
  mutable std::uint32_t m_highestIndex = 0;
  mutable GpuObject m_layout;
  mutable GpuObject m_vertexBuffer;
  mutable GpuObject m_indexBuffer;
};

}  // namespace Engine
