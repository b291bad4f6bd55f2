/*
 * Checks a sprite's numbers once, in the constructor, and derives from them the two rectangles
 * that drawing needs: where to read in the texture, and where the picture lies around its pivot.
 */
#include "platform/engine/render/sprite.h"

#include "platform/base/failure.h"

namespace Engine {

Sprite::Sprite(Ref<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit, Vector4 border)
    : m_texture(std::move(texture)), m_rect(rect), m_pivot(pivot), m_pixelsPerUnit(pixelsPerUnit), m_border(border) {
  // Reads the member, since the parameter has been moved from.
  if (!IsAlive(m_texture)) Fail("a sprite needs a texture");
  // A non-number or an infinity anywhere shows in the sum.
  const Vector4 sum = Vector4(rect.Min(), rect.Size()) + Vector4(pivot, pixelsPerUnit, 0) + border;
  if (!std::isfinite(sum.x + sum.y + sum.z + sum.w)) Fail("a sprite's numbers must be finite");
  // A width or height of zero passes.
  if (rect.width < 0 || rect.height < 0) Fail("a sprite cannot be {} by {} pixels", rect.width, rect.height);
  if (pixelsPerUnit <= 0) Fail("a sprite cannot have {} pixels per unit", pixelsPerUnit);
  if (glm::any(glm::lessThan(border, Vector4(0)))) Fail("a sprite's border cannot be negative");
}

Ref<Sprite> Sprite::Whole(const Ref<Texture>& texture, Vector2 pivot, float pixelsPerUnit) {
  auto sprite = New<Sprite>(texture, Rect::Between(Vector2(0), texture->Size()), pivot, pixelsPerUnit);
  sprite->SetName(texture->Name());
  return sprite;
}

Rect Sprite::Uv() const {
  const Vector2 size = m_texture->Size();
  // A rectangle at x 64 and 32 wide, in a texture 256 wide, gives x 0.25 and width 0.125.
  return {m_rect.x / size.x, m_rect.y / size.y, m_rect.width / size.x, m_rect.height / size.y};
}

Rect Sprite::Bounds() const {
  const Vector2 size = m_rect.Size() / m_pixelsPerUnit;
  // 200 by 100 pixels at 100 per unit, with the pivot at (0.5, 0), give {-1, 0, 2, 1}.
  return {-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y};
}

Ref<Asset> Sprite::Clone() const {
  auto copy = New<Sprite>(m_texture, m_rect, m_pivot, m_pixelsPerUnit, m_border);
  copy->SetName(Name());
  return copy;
}

}  // namespace Engine
