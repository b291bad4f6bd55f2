#pragma once

#include "platform/engine/render/texture.h"

namespace Engine {

/// A rectangle of a texture, with what is needed to place and to stretch it. It never changes.
class Sprite : public Asset {
  OBJECT(Asset, "Engine.Sprite");

  /// `rect` is in pixels from the texture's lowest corner, `pivot` in fractions of the rectangle, and `border` in
  /// pixels: left, bottom, right, top. A failure without a texture, or when a number makes no sense.
  Sprite(Ref<Texture> texture, Rect rect, Vector2 pivot = Vector2(0.5f), float pixelsPerUnit = 100,
         Vector4 border = Vector4(0));
  /// Over the whole texture, and named like it.
  static Ref<Sprite> Whole(const Ref<Texture>& texture, Vector2 pivot = Vector2(0.5f), float pixelsPerUnit = 100);

  const Ref<Texture>& GetTexture() const { return m_texture; }
  const Rect& GetRect() const { return m_rect; }
  Vector2 Pivot() const { return m_pivot; }
  float PixelsPerUnit() const { return m_pixelsPerUnit; }
  Vector4 Border() const { return m_border; }

  /// The rectangle in texture coordinates.
  Rect Uv() const;
  /// The rectangle in units, around the pivot.
  Rect Bounds() const;

  Ref<Asset> Clone() const override;
  /// A texture that it alone holds, such as one decoded for it from a file, weighs with it: nothing else would weigh
  /// that. One that others hold too, such as an atlas, weighs for itself or for them.
  std::size_t HeldBytes() const override {
    return m_texture->ReferenceCount() == 1 ? sizeof(Texture) + UnseenBytes(m_texture.Get()) : 0;
  }
  /// Its end only drops its texture.
  bool EndsQuietly() const override { return m_texture->ReferenceCount() > 1 || m_texture->EndsQuietly(); }

 private:
  Ref<Texture> m_texture;
  Rect m_rect;
  Vector2 m_pivot;
  float m_pixelsPerUnit;
  Vector4 m_border;
};

}  // namespace Engine
