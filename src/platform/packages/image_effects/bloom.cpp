/*
 * Adds a blurred copy of the picture's bright parts to the picture. One pass picks the bright
 * parts at reduced size, a chain of passes shrinks them, a second chain grows them back while
 * mixing in each finer level, and a last pass adds the result to the source. The passes share one
 * material, so its properties are set just before the draws that read them.
 */
#include "platform/packages/image_effects/bloom.h"

#include <array>

#include "platform/engine/render/painter.h"
#include "platform/engine/scene/fields.h"

namespace ImageEffects {
namespace {

using namespace Engine;

constexpr int kMaxLevels = 8;
// Passed to Blit as the pass number, so the order must match that of the @pass blocks in the
// shader.
enum Pass { kPickBright, kShrink, kGrow, kCombine };

constexpr std::string_view kShader = R"(@name Hidden/Bloom
@property float _Threshold
@property float _Knee
@property float _Steady
@property float _Weight
@property texture _Finer

vec3 Tap(float x, float y) { return texture(_MainTex, v_uv + vec2(x, y) * u_texelSize).rgb; }
vec3 Box(float reach) { return (Tap(-reach, -reach) + Tap(reach, -reach) + Tap(-reach, reach) + Tap(reach, reach)) / 4.0; }

@pass replace
vec4 Shade() {
  vec3 color = _Steady > 0.0 ? Box(1.0) : Tap(0.0, 0.0);
  float brightness = max(color.r, max(color.g, color.b));
  float share = smoothstep(_Threshold - _Knee, _Threshold + _Knee, brightness);
  return vec4(color * share, 1.0);
}

@pass replace
vec4 Shade() { return vec4(Box(1.0), 1.0); }

@pass replace
vec4 Shade() { return vec4(mix(texture(_Finer, v_uv).rgb, Box(0.75), _Weight), 1.0); }

@pass replace
vec4 Shade() {
  vec4 picture = texture(_Finer, v_uv);
  return vec4(picture.rgb + Tap(0.0, 0.0) * _Weight, picture.a);
})";

}  // namespace

STORED_TYPE(Bloom);

void Bloom::Describe(Fields<Bloom>& fields) {
  fields.Add("threshold", &Bloom::threshold)
      .Add("softKnee", &Bloom::softKnee)
      .Add("radius", &Bloom::radius)
      .Add("intensity", &Bloom::intensity)
      .Add("highQuality", &Bloom::highQuality)
      .Add("antiFlicker", &Bloom::antiFlicker);
}

// The bright parts are halved again and again, and on the way back each size is mixed with the blur of the next.
void Bloom::RenderImage(RenderTexture& source, RenderTexture& destination) {
  // The material can outlive its shader, so both are made anew when the shader is gone.
  if (!m_material || !IsAlive(m_material->GetShader())) m_material = New<Material>(New<Shader>(kShader));
  Material& material = *m_material;
  const auto draw = [&](RenderTexture& from, int width, int height, Pass pass) {
    const auto to = RenderTexture::Temporary(width, height, RenderTexture::Format::FloatRgb);
    Painter::Get().Blit(from, *to, &material, pass);
    return to;
  };

  material.SetFloat("_Threshold", Clamp01(threshold));
  // The knee is scaled to the room above the threshold, and the small addend keeps the two edges
  // of smoothstep apart, as equal edges are undefined. The defaults give 0.5 * 0.2 + 0.001 =
  // 0.101: the glow sets in at 0.699 and is full at 0.901.
  material.SetFloat("_Knee", Clamp01(softKnee) * (1 - Clamp01(threshold)) + 0.001f);
  material.SetFloat("_Steady", antiFlicker);
  const int divisor = highQuality ? 2 : 4;
  std::array<Ref<RenderTexture>, kMaxLevels> levels;
  levels[0] = draw(source, source.Width() / divisor, source.Height() / divisor, kPickBright);

  const float halvings = Clamp01(radius / (kMaxLevels - 1)) * (kMaxLevels - 1);
  // A radius of 2.5 needs three halvings. The cap keeps the index inside the array even if the
  // product above rounds up.
  const int last = std::min(CeilToInt(halvings), kMaxLevels - 1);
  for (int i = 0; i < last; ++i)
    levels[i + 1] = draw(*levels[i], levels[i]->Width() / 2, levels[i]->Height() / 2, kShrink);

  // With a radius of 0 neither loop runs, and the glow is the picked bright parts themselves.
  Ref<RenderTexture> glow = levels[last];
  // Runs from last - 1 down to 0. With a radius of 2.5 the weights are 0.35 for level 2 and 0.7
  // for levels 1 and 0.
  for (int i = last; i-- > 0;) {
    // The coarsest level fades in with the fraction of the radius, so that the radius can be animated.
    material.SetFloat("_Weight", 0.7f * Clamp01(halvings - static_cast<float>(i)));
    material.SetTexture("_Finer", levels[i]);
    glow = draw(*glow, levels[i]->Width(), levels[i]->Height(), kGrow);
  }

  // A negative intensity counts as 0, which leaves the picture as it was.
  material.SetFloat("_Weight", intensity > 0 ? intensity : 0);
  material.SetTexture("_Finer", &source);
  Painter::Get().Blit(*glow, destination, &material, kCombine);
  // The material outlives this call and should not go on naming the caller's source.
  material.SetTexture("_Finer", nullptr);
}

}  // namespace ImageEffects
