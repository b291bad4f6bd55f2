/*
 * Draws glyphs from a distance field, with face and outline taken from one texture sample.
 * `MaterialForDrawing` prefers the base label's material, then the shared one, and makes a copy
 * when there is an outline to draw.
 */
#include "platform/packages/rich_text/sdf_text.h"

#include "platform/engine/render/material.h"
#include "platform/engine/scene/fields.h"
#include "platform/engine/scene/service.h"

namespace RichText {
namespace {

// The glyph's edge lies where the field is 0.5, and dividing by the change per pixel keeps the
// ramp about a pixel wide. An outline width of 1 moves the outer edge to 0.5 - 0.42 = 0.08. The
// 0.0001 terms avoid dividing zero by zero.
constexpr std::string_view kShader = R"(@name DistanceField
@property float _OutlineWidth 0
@property vec4 _OutlineColor 0 0 0 1
@pass alpha
vec4 Shade() {
  float field = texture(_MainTex, v_uv).a;
  float perPixel = max(length(vec2(dFdx(field), dFdy(field))), 0.001);
  float face = clamp((field - 0.5) / perPixel + 0.5, 0.0, 1.0);
  float rim = clamp((field - 0.5 + 0.42 * _OutlineWidth) / perPixel + 0.5, 0.0, 1.0);
  float border = (rim - face) * _OutlineColor.a;
  vec3 color = mix(_OutlineColor.rgb, v_color.rgb, (face + 0.0001) / (face + border + 0.0001));
  return vec4(color, (face + border) * v_color.a);
}
)";

class SharedMaterial {
 public:
  Engine::Material& Get() {
    if (!IsAlive(m_material)) m_material = New<Engine::Material>(New<Engine::Shader>(kShader));
    return *m_material;
  }

 private:
  Ref<Engine::Material> m_material;
};

}  // namespace

STORED_TYPE(SdfText);

void SdfText::Describe(Engine::Fields<SdfText>& fields) {
  fields.Add("outlineWidth", &SdfText::outlineWidth).Add("outlineColor", &SdfText::outlineColor);
}

Engine::Material* SdfText::MaterialForDrawing() const {
  if (Engine::Material* own = Text::MaterialForDrawing()) return own;
  Engine::Material& shared = Engine::Service<SharedMaterial>().Get();
  if (Clamp01(outlineWidth) == 0) return &shared;
  // Width and colour are set on the material itself, so setting them on the shared one would
  // outline the other labels too.
  if (!IsAlive(m_outlined)) m_outlined = shared.Copy();
  m_outlined->SetFloat("_OutlineWidth", Clamp01(outlineWidth));
  m_outlined->SetColor("_OutlineColor", outlineColor);
  return m_outlined.Get();
}

}  // namespace RichText
