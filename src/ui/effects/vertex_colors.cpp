/*
 * Mesh effects that rewrite vertex colours in place. RecolorEffect passes the vertices on only
 * while it is active and enabled. GradientColor and BlendColor work out a colour and store it
 * through Recolor, which keeps the vertex's alpha, while DoRichTextFade writes the alpha alone.
 */
#include "ui/effects/vertex_colors.h"

#include "platform/engine/scene/fields.h"

using Engine::Vertex;

namespace Zarn {
namespace {

void Recolor(Vertex& vertex, Color color) {
  const std::uint8_t alpha = vertex.color.a;
  vertex.color = Engine::Color32::From(color);
  vertex.color.a = alpha;
}

// A place of 25 between 0 and 100 gives a colour a quarter of the way to `to`; a box without
// extent gives `from`.
Color Ramp(Color from, Color to, float place, float low, float high) {
  return Lerp(from, to, Clamp01(DivideOr(place - low, high - low, 0)));
}

}  // namespace

STORED_TYPE(GradientColor);
STORED_TYPE(BlendColor);

void RecolorEffect::ModifyMesh(Engine::VertexStream& mesh) {
  if (IsActiveAndEnabled()) ModifyVertices(mesh.Vertices());
}

void GradientColor::Describe(Engine::Fields<GradientColor>& fields) {
  fields.Add("direction", &GradientColor::direction)
      .Add("colorTop", &GradientColor::colorTop)
      .Add("colorBottom", &GradientColor::colorBottom)
      .Add("colorLeft", &GradientColor::colorLeft)
      .Add("colorRight", &GradientColor::colorRight);
}

void GradientColor::ModifyVertices(std::span<Vertex> vertices) const {
  // Both corners start at the origin, so vertices from x 20 to 100 use a ramp from 0 to 100 and
  // begin a fifth of the way along.
  Vector3 low(0), high(0);
  for (const Vertex& vertex : vertices) {
    low = glm::min(low, vertex.position);
    high = glm::max(high, vertex.position);
  }
  // A second pass, because the ramps need the finished box.
  for (Vertex& vertex : vertices) {
    const Vector3 place = vertex.position;
    Color color = vertex.color.ToColor();
    // With `Both`, neither test skips its ramp and the two multiply: the default colours turn a
    // white graphic red at the upper left and black along the bottom.
    if (direction != DIRECTION::Horizontal) color = color * Ramp(colorBottom, colorTop, place.y, low.y, high.y);
    if (direction != DIRECTION::Vertical) color = color * Ramp(colorLeft, colorRight, place.x, low.x, high.x);
    Recolor(vertex, color);
  }
}

void BlendColor::Describe(Engine::Fields<BlendColor>& fields) {
  fields.Add("blendMode", &BlendColor::blendMode).Add("color", &BlendColor::color);
}

void BlendColor::ModifyVertices(std::span<Vertex> vertices) const {
  for (Vertex& vertex : vertices) Recolor(vertex, Blend(vertex.color.ToColor()));
}

Color BlendColor::Blend(Color base) const {
  switch (blendMode) {
    case BLEND_MODE::Multiply: return base * color;
    // The alpha can be left out, since Recolor puts the vertex's own back.
    case BLEND_MODE::Additive: return {base.r + color.r, base.g + color.g, base.b + color.b};
    case BLEND_MODE::Subtractive: return {base.r - color.r, base.g - color.g, base.b - color.b};
    case BLEND_MODE::Override: return color;
  }
  // Reached only by a value that is none of the named modes; the colour then stays.
  return base;
}

}  // namespace Zarn

STORED_TYPE(DoRichTextFade);

void DoRichTextFade::Describe(Engine::Fields<DoRichTextFade>& fields) {
  fields.Add("m_alpha", &DoRichTextFade::m_alpha).Add("duration", &DoRichTextFade::duration);
}

void DoRichTextFade::SetAlpha(float alpha) {
  m_alpha = alpha;
  Refresh();
}

void DoRichTextFade::ModifyVertices(std::span<Vertex> vertices) const {
  // Clamped first, because converting a float that does not fit the byte is undefined; 0.5 gives
  // 127.
  for (Vertex& vertex : vertices) vertex.color.a = static_cast<std::uint8_t>(Clamp01(m_alpha) * 255);
}
