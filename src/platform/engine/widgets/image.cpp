// An image's settings, size and hit test. Its geometry is in image_mesh.cpp.

#include "platform/engine/widgets/image.h"

#include "platform/engine/canvas/canvas.h"
#include "platform/engine/canvas/canvas_scaler.h"
#include "platform/engine/canvas/screen_points.h"
#include "platform/engine/scene/fields.h"

namespace Engine {

STORED_TYPE(Image);

void Image::Describe(Fields<Image>& fields) {
  // The fill's amount and origin go through their setters, so a stored amount of 1.5 becomes 1,
  // and an origin of 5 becomes 5 & 3 = 1.
  fields.Add("sprite", &Image::m_sprite)
      .Add("imageType", &Image::m_kind)
      .Add("preserveAspect", &Image::m_preservesAspect)
      .Add("fillCenter", &Image::m_fillsCenter)
      .Add("fillMethod", &Image::m_fillMethod)
      .Add("fillAmount", &Image::FillAmount, &Image::SetFillAmount)
      .Add("fillOrigin", &Image::FillOrigin, &Image::SetFillOrigin)
      .Add("fillClockwise", &Image::m_fillsClockwise)
      .Add("alphaHitTestMinimumThreshold", &Image::alphaHitTestMinimumThreshold);
}

// Serves both sprite members. Another sprite can change the texture and the measured size, not
// just the mesh, so everything is marked dirty.
void Image::ChangeSprite(Ref<Sprite>& member, Ref<Sprite> sprite) {
  if (member == sprite) return;
  member = std::move(sprite);
  SetAllDirty();
}

void Image::SetKind(Kind kind) {
  // `Measure` depends on the kind too, so marking the vertices would not be enough.
  if (std::exchange(m_kind, kind) != kind) SetAllDirty();
}

Texture* Image::MainTexture() const {
  const Sprite* sprite = Shown();
  return sprite ? sprite->GetTexture().Get() : nullptr;
}

// With 100 reference pixels per unit on the canvas and 50 in the sprite, a pixel is 2 units long.
float Image::UnitsPerPixel(const Sprite& sprite) const {
  Canvas* canvas = GetCanvas();
  return (canvas ? canvas->ReferencePixelsPerUnit() : CanvasScaler::kDefaultPixelsPerUnit) / sprite.PixelsPerUnit();
}

void Image::SetNativeSize() {
  const Sprite* sprite = Shown();
  if (!sprite) return;
  const Vector2 size = sprite->GetRect().Size() * UnitsPerPixel(*sprite);
  LayoutRect& rect = GetLayoutRect();
  // The anchors are brought together first, so that the size delta alone gives the size.
  rect.SetAnchorMax(rect.AnchorMin());
  rect.SetSizeDelta(size);
}

LayoutSizes Image::Measure(int axis) {
  const Sprite* sprite = Shown();
  if (!sprite) return {};
  const Vector4 border = sprite->Border();
  // A sliced image can do without its middle, so its two borders count: 10 and 12 pixels at 2
  // units each give 44.
  const float pixels = m_kind == Kind::Sliced ? border[axis] + border[axis + 2] : sprite->GetRect().Size()[axis];
  return {0, pixels * UnitsPerPixel(*sprite)};
}

bool Image::IsRaycastLocationValid(Vector2 screenPoint, const Camera* camera) const {
  const Sprite* sprite = Shown();
  // Written as a negation so that a NaN threshold switches the test off too.
  if (!(alphaHitTestMinimumThreshold > 0) || !sprite || !IsAlive(sprite->GetTexture())) return true;
  const auto local = ScreenPointToLocalPoint(GetTransform(), screenPoint, camera);
  if (!local || !DrawnRect().Contains(*local)) return false;

  Vector2 uv;
  for (int axis = 0; axis < 2; ++axis) {
    const auto [places, uvs] = Slice(*sprite, axis);
    const float place = (*local)[axis];
    const int slice = place < places[1] ? 0 : place < places[2] ? 1 : 2;
    // With places 0, 10, 90, 100 and uvs 0, 0.25, 0.75, 1, place 30 lies in the middle slice, a
    // quarter of the way along: 0.25 + 0.25 * 0.5 = 0.375. A slice without width counts as a share
    // of 0.
    uv[axis] =
        glm::mix(uvs[slice], uvs[slice + 1], DivideOr(place - places[slice], places[slice + 1] - places[slice], 0));
  }
  Texture& texture = *sprite->GetTexture();
  const Vector2 pixel = uv * texture.Size();
  return texture.GetPixel(FloorToInt(pixel.x), FloorToInt(pixel.y)).a >= alphaHitTestMinimumThreshold;
}

}  // namespace Engine
