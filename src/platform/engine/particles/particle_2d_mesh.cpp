/*
 * Turns the live particles into one mesh of quads, four vertices and six indices to each, in the
 * order of `m_particles`. A rebuild settles the origin, fits the buffers to the count and then
 * overwrites each vertex. The other methods rely on that layout: vertex i is corner i % 4 of quad
 * i / 4.
 */
#include "platform/engine/particles/particle_2d.h"

namespace Engine {
namespace {

/// Each quad lies a little nearer to the camera than the one before.
constexpr float kDepthPerQuad = -0.00004f;

/// Upper left, lower left, lower right, upper right.
std::array<Vector2, 4> CornerUvs(const Particle2DConfig& config) {
  if (!IsAlive(config.sprite)) return {{{0, 1}, {0, 0}, {1, 0}, {1, 1}}};
  // A sprite is shown mirrored from left to right.
  const Vector2 min = config.sprite->Uv().Min(), max = config.sprite->Uv().Max();
  return {{max, {max.x, min.y}, min, {min.x, max.y}}};
}

void SetQuadCount(Mesh& mesh, std::uint32_t count) {
  mesh.EditVertices().resize(count * 4);
  if (mesh.Indices().size() == count * 6) return;
  std::vector<std::uint32_t>& indices = mesh.EditIndices();
  // A quad's indices depend on its place alone, so those already there stay valid. With 12 of
  // them, for two quads, the next quad starts at vertex 12 / 6 * 4 = 8.
  for (auto first = static_cast<std::uint32_t>(indices.size() / 6 * 4); first < count * 4; first += 4)
    indices.insert(indices.end(), {first + 2, first + 1, first, first, first + 3, first + 2});
  // Cuts the surplus when there are fewer quads than before; the loop has then added none.
  indices.resize(count * 6);
}

}  // namespace

void Particle2D::UpdateMesh() {
  const Particle2DConfig& config = *m_config;
  const std::array<Vector2, 4> uvs = CornerUvs(config);
  const float heightPerWidth = DivideOr(TextureSize().y, TextureSize().x, 1);
  // Must come before the loop, which adds `m_origin` to each position.
  UpdateOrigin();

  SetQuadCount(*m_mesh, NumParticles());
  Vertex* vertex = m_mesh->EditVertices().data();
  float depth = 0;
  for (const Particle& particle : m_particles) {
    Color tint = Color{particle.color.r, particle.color.g, particle.color.b, particle.color.a} * color;
    if (config.enableLifeColor) tint = tint * config.lifeColors.Evaluate(particle.currentTime / particle.totalTime);
    const Color32 packed = Color32::From(tint);

    const Vector2 center = m_origin + particle.position;
    const Vector2 right = Vector2(std::cos(particle.rotation), std::sin(particle.rotation)) * (particle.size / 2);
    // `right` turned by a quarter and scaled to the picture's shape. For a 100 by 50 picture, size
    // 40 and no rotation, `right` is (20, 0) and `up` is (0, 10).
    const Vector2 up = Vector2(-right.y, right.x) * heightPerWidth;
    const Vector2 corners[] = {up - right, -up - right, right - up, right + up};
    for (int i = 0; i < 4; ++i) *vertex++ = {{center + corners[i], depth}, packed, uvs[i]};
    depth += kDepthPerQuad;
  }
}

void Particle2D::UpdateUV() {
  const std::array<Vector2, 4> uvs = CornerUvs(*m_config);
  std::vector<Vertex>& vertices = m_mesh->EditVertices();
  for (std::size_t i = 0; i < vertices.size(); ++i) vertices[i].uv = uvs[i % 4];
}

void Particle2D::SetVertex(int index, float x, float y) {
  Vector3& position = m_mesh->EditVertices()[CheckIndex(index, m_mesh->Vertices().size())].position;
  // The depth belongs to the quad's place in the drawing order, so it is carried over.
  position = {x, y, position.z};
}

Vector2 Particle2D::TextureSize() const {
  if (IsAlive(m_config->sprite)) return m_config->sprite->GetRect().Size();
  return IsAlive(m_config->texture) ? m_config->texture->Size() : Vector2(2);
}

}  // namespace Engine
