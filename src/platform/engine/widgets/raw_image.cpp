/*
 * Draws one quad over the layout rectangle, with m_uvRect as its texture coordinates.
 */
#include "platform/engine/widgets/raw_image.h"

#include "platform/engine/scene/fields.h"

namespace Engine {

STORED_TYPE(RawImage);

void RawImage::Describe(Fields<RawImage>& fields) {
  fields.Add("texture", &RawImage::m_texture).Add("uvRect", &RawImage::m_uvRect);
}

void RawImage::SetUvRect(Rect uv) {
  if (std::exchange(m_uvRect, uv) != uv) SetVerticesDirty();
}

void RawImage::SetNativeSize() {
  if (!IsAlive(m_texture)) return;
  LayoutRect& rect = GetLayoutRect();
  rect.SetAnchorMax(rect.AnchorMin());
  // A mirrored part has a negative size, hence the absolute value: 256 pixels times -0.5 gives 128
  // units.
  rect.SetSizeDelta(glm::abs(m_texture->Size() * m_uvRect.Size()));
}

void RawImage::PopulateMesh(VertexStream& mesh) {
  mesh.AddQuad(GetLayoutRect().GetRect(), Color32::From(GetColor()), m_uvRect);
}

}  // namespace Engine
