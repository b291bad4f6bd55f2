/*
 * Turns a sprite into four coloured, textured corners in the world and hands them to the painter.
 * OrderIn comes first for each view: it places the corners and drops the sprite if they are out of
 * sight. Draw then fills in colour and texture coordinates, and relies on the positions that
 * OrderIn left.
 */
#include "platform/engine/render/sprite_renderer.h"

#include "platform/engine/render/painter.h"
#include "platform/engine/scene/fields.h"

namespace Engine {
namespace {

const Vector2 kQuadCorners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

/// Whether all the corners lie beyond the same side of the view.
bool IsOutOfSight(const std::array<Vertex, 4>& corners, const Matrix& worldToClip) {
  // One bit for each side: left 1, right 2, bottom 4, top 8. A corner beyond the left and the
  // bottom gives 0b0101, the next beyond the left alone 0b0001, and their common bit stays. A bit
  // that outlasts all four corners means that none can be seen.
  unsigned beyond = 0b1111;
  for (const Vertex& corner : corners) {
    const Vector4 clip = worldToClip * Vector4(corner.position, 1);
    beyond &= (clip.x < -clip.w) | (clip.x > clip.w) << 1 | (clip.y < -clip.w) << 2 | (clip.y > clip.w) << 3;
    if (beyond == 0) return false;
  }
  return true;
}

}  // namespace

STORED_TYPE(SpriteRenderer);

void SpriteRenderer::Describe(Fields<SpriteRenderer>& fields) {
  fields.Add("sprite", &SpriteRenderer::sprite)
      .Add("color", &SpriteRenderer::color)
      .Add("flipX", &SpriteRenderer::flipX)
      .Add("flipY", &SpriteRenderer::flipY);
}

std::optional<DrawOrder> SpriteRenderer::OrderIn(const View& view) {
  const auto order = Renderer::OrderIn(view);
  if (!order || !IsAlive(sprite)) return std::nullopt;
  PlaceCorners();
  return IsOutOfSight(m_corners, view.worldToClip) ? std::nullopt : order;
}

void SpriteRenderer::Draw(Painter& painter, const View&) {
  const Rect uv = sprite->Uv();
  const Color32 tint = Color32::From(color);
  for (int i = 0; i < 4; ++i) {
    m_corners[i].color = tint;
    m_corners[i].uv = uv.Min() + uv.Size() * kQuadCorners[i];
  }
  Texture* texture = sprite->GetTexture().Get();
  if (properties.IsEmpty()) return painter.DrawQuad(m_corners, sharedMaterial.Get(), texture);

  if (!m_ownMesh) m_ownMesh = New<Mesh>();
  m_ownMesh->Clear();
  m_ownMesh->AddQuad(m_corners);
  painter.Draw(
      {.mesh = m_ownMesh.Get(), .material = sharedMaterial.Get(), .texture = texture, .properties = &properties});
}

void SpriteRenderer::PlaceCorners() {
  const Rect bounds = sprite->Bounds();
  const Vector2 mirror(flipX ? -1 : 1, flipY ? -1 : 1);
  const Matrix& toWorld = GetTransform().LocalToWorld();
  for (int i = 0; i < 4; ++i) {
    // The pivot is at zero here, so a change of sign mirrors about it: a span from -0.25 to 0.75
    // becomes 0.25 to -0.75.
    const Vector2 local = (bounds.Min() + bounds.Size() * kQuadCorners[i]) * mirror;
    m_corners[i].position = toWorld[3] + toWorld[0] * local.x + toWorld[1] * local.y;
  }
}

}  // namespace Engine
