#pragma once

#include "platform/engine/canvas/graphic.h"
#include "platform/engine/canvas/layout.h"
#include "platform/engine/render/sprite.h"

namespace Engine {

/// Shows a sprite in its rectangle; without one, its plain colour.
class Image : public Graphic, public LayoutSource, public RaycastFilter {
  OBJECT(Graphic, "Engine.UI.Image");

  enum class Kind {
    Simple,
    Sliced,  ///< The sprite's borders keep their thickness, and only its middle is stretched.
    Filled,  ///< Only a share is shown: a bar, a dial.
  };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

  static void Describe(Fields<Image>& fields);

  const Ref<Sprite>& GetSprite() const { return m_sprite; }
  void SetSprite(Ref<Sprite> sprite) { ChangeSprite(m_sprite, std::move(sprite)); }
  /// Shown in place of the sprite while it is set. It is not stored: a pressed button shows its state with it.
  void SetOverrideSprite(Ref<Sprite> sprite) { ChangeSprite(m_overrideSprite, std::move(sprite)); }

  Kind GetKind() const { return m_kind; }
  void SetKind(Kind kind);
  /// A simple or filled image keeps the sprite's shape, around the pivot.
  bool PreservesAspect() const { return m_preservesAspect; }
  void SetPreservesAspect(bool preserves) { Change(m_preservesAspect, preserves); }
  /// Whether a sliced image has its middle.
  bool FillsCenter() const { return m_fillsCenter; }
  void SetFillsCenter(bool fills) { Change(m_fillsCenter, fills); }

  FillMethod GetFillMethod() const { return m_fillMethod; }
  void SetFillMethod(FillMethod method) { Change(m_fillMethod, method); }
  /// From 0 to 1.
  float FillAmount() const { return m_fillAmount; }
  void SetFillAmount(float amount) { Change(m_fillAmount, Clamp01(amount)); }
  /// Where the fill starts, counted from 0. Horizontal: left, right. Vertical: bottom, top. Radial90: the corners
  /// clockwise from the lower left. Radial180: bottom, left, top, right. Radial360: bottom, right, top, left.
  int FillOrigin() const { return m_fillOrigin; }
  void SetFillOrigin(int origin) { Change(m_fillOrigin, origin & 3); }
  bool FillsClockwise() const { return m_fillsClockwise; }
  void SetFillsClockwise(bool clockwise) { Change(m_fillsClockwise, clockwise); }

  /// Gives the rectangle the sprite's own size.
  void SetNativeSize();

  Texture* MainTexture() const override;
  LayoutSizes Measure(int axis) override;
  bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* camera) const override;

  /// Pointers pass through the pixels that are less opaque than this.
  float alphaHitTestMinimumThreshold = 0;

 protected:
  void PopulateMesh(VertexStream& mesh) override;

 private:
  /// The edges of the three slices along one axis, in the rectangle and in the texture.
  struct Slices {
    std::array<float, 4> places;
    std::array<float, 4> uvs;
  };

  template <class Value>
  void Change(Value& member, Value value) {
    if (std::exchange(member, value) != value) SetVerticesDirty();
  }
  void ChangeSprite(Ref<Sprite>& member, Ref<Sprite> sprite);

  const Sprite* Shown() const { return m_overrideSprite ? m_overrideSprite.Get() : m_sprite.Get(); }
  float UnitsPerPixel(const Sprite& sprite) const;
  /// The part of the rectangle that the whole sprite covers.
  Rect DrawnRect() const;
  Slices Slice(const Sprite& sprite, int axis) const;
  void AddSliced(VertexStream& mesh, const Sprite& sprite) const;
  void AddFilled(VertexStream& mesh, const Rect& uv) const;

  Ref<Sprite> m_sprite;
  Ref<Sprite> m_overrideSprite;
  Kind m_kind = Kind::Simple;
  FillMethod m_fillMethod = FillMethod::Radial360;
  float m_fillAmount = 1;
  int m_fillOrigin = 0;
  bool m_fillsClockwise = true;
  bool m_fillsCenter = true;
  bool m_preservesAspect = false;
};

ENUM_NAMES(Image::Kind, "Engine.UI.Image.Type", Simple, Sliced, Filled);
ENUM_NAMES(Image::FillMethod, "Engine.UI.Image.FillMethod", Horizontal, Vertical, Radial90, Radial180, Radial360);

}  // namespace Engine
