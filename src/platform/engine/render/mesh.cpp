/*
 * Keeps triangles in main memory and mirrors them to the GPU when they are bound. `EditVertices`
 * and `EditIndices` each raise a flag; `Bind` creates the GL objects at first use, uploads only
 * the flagged lists and then checks the indices. Only `Bind` therefore needs a current context.
 */
#include "platform/engine/render/mesh.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>

#include "platform/base/failure.h"

namespace Engine {
namespace {

void DescribeAttribute(GLuint location, int count, GLenum type, std::size_t offset) {
  glEnableVertexAttribArray(location);
  // Types other than float are normalised, so a colour byte of 255 reaches the shader as 1.0.
  glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

// Fresh storage each time, so that the GPU can go on reading the old.
template <class Element>
void Fill(GLenum target, const GpuObject& buffer, const std::vector<Element>& elements) {
  glBindBuffer(target, buffer.Name());
  glBufferData(target, elements.size() * sizeof(Element), elements.data(), GL_DYNAMIC_DRAW);
}

}  // namespace

std::vector<Vertex>& Mesh::EditVertices() {
  // Raised when the reference is handed out, not when it is written to, so an edit through a
  // reference kept past the next `Bind` goes unnoticed.
  m_verticesChanged = true;
  return m_vertices;
}

std::vector<std::uint32_t>& Mesh::EditIndices() {
  m_indicesChanged = true;
  return m_indices;
}

void Mesh::AddQuad(std::span<const Vertex, 4> corners) {
  const auto first = static_cast<std::uint32_t>(m_vertices.size());
  EditVertices().insert(m_vertices.end(), corners.begin(), corners.end());
  // The two triangles share the diagonal from the first corner to the third. With 4 vertices
  // already present the indices are 4, 5, 6, 6, 7, 4.
  EditIndices().insert(m_indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

void Mesh::Clear() {
  EditVertices().clear();
  EditIndices().clear();
}

Ref<Asset> Mesh::Clone() const {
  auto copy = New<Mesh>();
  copy->SetName(Name());
  // The copy's flags start raised, so its first `Bind` uploads to buffers of its own.
  copy->m_vertices = m_vertices;
  copy->m_indices = m_indices;
  return copy;
}

void Mesh::Bind() const {
  if (m_layout) {
    glBindVertexArray(m_layout.Name());
  } else {
    m_layout = GpuObject(GpuObject::Kind::VertexArray);
    m_vertexBuffer = GpuObject(GpuObject::Kind::Buffer);
    m_indexBuffer = GpuObject(GpuObject::Kind::Buffer);
    // Must be bound before the attributes are described, because the vertex array records them
    // together with the buffer they read from.
    glBindVertexArray(m_layout.Name());
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer.Name());
    DescribeAttribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
    DescribeAttribute(1, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    DescribeAttribute(2, 2, GL_FLOAT, offsetof(Vertex, uv));
    DescribeAttribute(3, 2, GL_FLOAT, offsetof(Vertex, uv1));
  }
  if (std::exchange(m_verticesChanged, false)) Fill(GL_ARRAY_BUFFER, m_vertexBuffer, m_vertices);
  if (std::exchange(m_indicesChanged, false)) {
    // This also attaches the index buffer to the bound vertex array; the flag starts raised, so it
    // happens on the first bind.
    Fill(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer, m_indices);
    m_highestIndex = m_indices.empty() ? 0 : std::ranges::max(m_indices);
  }
  // Tested on every bind, since removing vertices alone can strand an index: with a highest index
  // of 5, six vertices pass and five fail.
  if (m_highestIndex >= m_vertices.size())
    Fail("the mesh \"{}\" has {} vertices, but a triangle uses number {}", Name(), m_vertices.size(), m_highestIndex);
}

void Mesh::OnDestroy() {
  // Assigning a new vector gives the memory back, which `clear` would not.
  EditVertices() = std::vector<Vertex>();
  EditIndices() = std::vector<std::uint32_t>();
  m_layout = m_vertexBuffer = m_indexBuffer = {};
}

}  // namespace Engine
