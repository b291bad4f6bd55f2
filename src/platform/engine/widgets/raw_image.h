#pragma once

#include "platform/engine/canvas/graphic.h"

namespace Engine {

/// Shows a texture, or a part of it, over its whole rectangle; without one, its plain colour.
class RawImage : public Graphic {
  OBJECT(Graphic, "Engine.UI.RawImage");

  static void Describe(Fields<RawImage>& fields);

  const Ref<Texture>& GetTexture() const { return m_texture; }
  void SetTexture(Ref<Texture> texture) { m_texture = std::move(texture); }
  /// The part shown, in texture coordinates.
  Rect UvRect() const { return m_uvRect; }
  void SetUvRect(Rect uv);

  /// Makes the rectangle one unit for each pixel shown.
  void SetNativeSize();

  Texture* MainTexture() const override { return m_texture.Get(); }

 protected:
  void PopulateMesh(VertexStream& mesh) override;

 private:
  Ref<Texture> m_texture;
  Rect m_uvRect{0, 0, 1, 1};
};

}  // namespace Engine
