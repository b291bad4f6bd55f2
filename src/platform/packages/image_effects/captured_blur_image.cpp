/*
 * Copies the display's frame at the end of a frame, blurs it and shows it as this image's texture.
 * Capture starts a routine that waits, lets a callback prepare the scene and then calls ShowCopy;
 * Release stops the routine and drops the texture. Without a texture the mesh stays empty, so both
 * ShowCopy and Release mark the vertices dirty.
 */
#include "platform/packages/image_effects/captured_blur_image.h"

#include "platform/base/log.h"
#include "platform/engine/canvas/canvas.h"
#include "platform/engine/device/display.h"
#include "platform/engine/render/painter.h"
#include "platform/engine/scene/fields.h"
#include "platform/packages/tween/tween.h"

namespace UIEffects {
namespace {

using namespace Engine;

constexpr float kFadeSeconds = 0.35f;
/// How many pixels the shader reaches to either side when its step is 1.
constexpr float kReach = 4;
// Bounds the work: 256 / 4 is a step of 64, which six halvings bring down to 1.
constexpr float kMaxRadius = 256;

// Nine binomial weights, read two at a time by the bilinear filter.
constexpr std::string_view kShader = R"(@name Hidden/CapturedBlur
@property vec4 _Step
@pass replace
vec3 Pair(float reach) {
  vec2 offset = _Step.xy * u_texelSize * reach;
  return texture(_MainTex, v_uv - offset).rgb + texture(_MainTex, v_uv + offset).rgb;
}
vec4 Shade() {
  return vec4(texture(_MainTex, v_uv).rgb * 0.2270 + Pair(1.3846) * 0.3162 + Pair(3.2308) * 0.0703, 1.0) * v_color;
})";

Ref<RenderTexture> Redraw(RenderTexture& source, int divisor, const Material* material) {
  const auto result = RenderTexture::Temporary(source.Width() / divisor, source.Height() / divisor);
  Painter::Get().Blit(source, *result, material);
  return result;
}

}  // namespace

STORED_TYPE(CapturedBlurImage);

void CapturedBlurImage::Describe(Fields<CapturedBlurImage>& fields) {
  fields.Add("effectColor", &CapturedBlurImage::effectColor)
      .Add("blurRadius", &CapturedBlurImage::blurRadius)
      .Add("captureOnEnable", &CapturedBlurImage::captureOnEnable)
      .Add("fitToScreen", &CapturedBlurImage::fitToScreen)
      .Add("immediateCapturing", &CapturedBlurImage::immediateCapturing);
}

void CapturedBlurImage::Capture() {
  // Stops a run still under way, so that two captures never compete for the texture.
  Release();
  m_capture = StartRoutine(RunCapture());
}

void CapturedBlurImage::Release() {
  if (m_capture) m_capture->Stop();
  SetTexture(nullptr);
  SetVerticesDirty();
}

void CapturedBlurImage::OnEnable() {
  Base::OnEnable();
  if (captureOnEnable) Capture();
}

void CapturedBlurImage::OnDisable() {
  Base::OnDisable();
  // Drops only what OnEnable will capture again; a copy that was asked for by hand is kept.
  if (captureOnEnable) Release();
}

void CapturedBlurImage::PopulateMesh(VertexStream& mesh) {
  if (GetTexture()) Base::PopulateMesh(mesh);
}

Routine CapturedBlurImage::RunCapture() {
  co_await EndOfFrame{};
  // Read after the first wait, when Capture has stored the run. The local reference still names
  // this run if the callback below starts another capture and replaces m_capture.
  const Ref<RoutineRun> run = m_capture;
  // A fade left from an earlier capture would go on changing the colour set below.
  if (m_fade) m_fade->Kill();
  SetColor({});
  if (fitToScreen) CoverRootCanvas();
  Log::Guard(OnBeginCapture);
  // The callback may have destroyed the image or called Release or Capture, either of which ends
  // this run.
  if (IsDestroyed() || run->IsDone()) co_return;
  if (immediateCapturing) co_return ShowCopy(effectColor);

  // Waits for another frame, drawn after the callback has made its changes.
  co_await EndOfFrame{};
  // The copy stays untinted here because the fade tints the image's own colour. An immediate
  // capture puts the tint into the copy instead.
  ShowCopy({});
  m_fade = &Tween::GraphicColor(*this, effectColor, kFadeSeconds);
  OnEndUpdateRT();
}

void CapturedBlurImage::CoverRootCanvas() {
  Canvas* canvas = GetCanvas();
  if (!canvas) return;
  const LayoutRect& root = LayoutRect::Of(canvas->RootCanvas());
  LayoutRect& own = GetLayoutRect();
  if (&own == &root) return;
  own.SetSize(root.GetRect().Size());
  // The position is that of the pivot, so it goes to the same fraction of the root's area: a pivot
  // of (0.5, 0.5) lands at the centre.
  own.SetPosition(root.TransformPoint({root.GetRect().Min() + own.Pivot() * root.GetRect().Size(), 0}));
}

// A wide blur is a narrow one of a smaller picture.
void CapturedBlurImage::ShowCopy(Color tint) {
  if (!m_blur || !IsAlive(m_blur->GetShader())) m_blur = New<Material>(New<Shader>(kShader));
  Ref<RenderTexture> picture = &Service<Display>().Frame();
  float step = Clamp01(blurRadius / kMaxRadius) * kMaxRadius / kReach;
  // A radius of 16 gives a step of 4, halved twice to 1 on a picture of a quarter the width and
  // height.
  for (; step > 1; step /= 2) picture = Redraw(*picture, 2, nullptr);

  // The blur runs across and then down. The tint waits for the second pass, or it would be
  // multiplied in twice.
  m_blur->SetMainColor({});
  m_blur->SetVector("_Step", {step, 0, 0, 0});
  picture = Redraw(*picture, 1, m_blur.Get());
  m_blur->SetMainColor(tint);
  m_blur->SetVector("_Step", {0, step, 0, 0});
  SetTexture(Redraw(*picture, 1, m_blur.Get()));
  SetVerticesDirty();
}

}  // namespace UIEffects
