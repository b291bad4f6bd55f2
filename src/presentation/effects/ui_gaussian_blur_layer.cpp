/*
 * Start finds the shader and notes whether a snapshot can be taken, and the first rendered picture
 * after that uses up the note: it is blurred in several draws, handed to the raw image, and the
 * camera is switched off. Without a usable shader the pictures just pass through unchanged.
 */
#include "presentation/effects/ui_gaussian_blur_layer.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/painter.h"
#include "platform/engine/scene/fields.h"

using namespace Engine;

namespace {

constexpr int kMaxHalvings = 13;
constexpr int kMaxIterations = 64;
// The values are handed to the painter as pass numbers, so their order must match the shader's
// passes.
enum Pass { kDownSample, kFirstBlur, kSecondBlur };

}  // namespace

STORED_TYPE(UIGaussianBlurLayer);

void UIGaussianBlurLayer::Describe(Fields<UIGaussianBlurLayer>& fields) {
  fields.Add("rImg", &UIGaussianBlurLayer::rImg)
      .Add("m_shr_name", &UIGaussianBlurLayer::shaderName)
      .Add("m_shr", &UIGaussianBlurLayer::shader)
      .Add("DownSampleNum", &UIGaussianBlurLayer::DownSampleNum)
      .Add("BlurSpreadSize", &UIGaussianBlurLayer::BlurSpreadSize)
      .Add("BlurIterations", &UIGaussianBlurLayer::BlurIterations);
}

void UIGaussianBlurLayer::Start() {
  m_color = rImg->GetColor();
  m_color.a = 0.94f;
  if (!IsAlive(shader)) shader = Shader::Find(shaderName);
  m_wantsSnapshot = shader && shader->IsSupported();
  if (!m_wantsSnapshot) Log::Warning("{} has no usable shader", ToString());
}

void UIGaussianBlurLayer::RenderImage(RenderTexture& source, RenderTexture& destination) {
  Painter::Get().Blit(source, destination);
  // Clears the wish as it reads it, so a later call only copies the picture.
  if (!std::exchange(m_wantsSnapshot, false)) return;
  rImg->SetTexture(Blur(source));
  rImg->SetColor(m_color);
  GetSceneObject().RequireComponent<Camera>().SetEnabled(false);
}

Ref<RenderTexture> UIGaussianBlurLayer::Blur(RenderTexture& source) const {
  const int halvings = std::clamp(DownSampleNum, 0, kMaxHalvings);
  // The spread shrinks with the picture: by default 3 / 4 = 0.75, for a quarter of the width and
  // height.
  const float spread = BlurSpreadSize / static_cast<float>(1 << halvings);
  const auto material = New<Material>(shader);
  Ref<RenderTexture> picture = &source;
  const auto redraw = [&](Pass pass, float value) {
    // Each draw needs a fresh target, because it reads the one before.
    const auto result = RenderTexture::Temporary(source.Width() >> halvings, source.Height() >> halvings,
                                                 RenderTexture::Format::FloatRgb);
    material->SetFloat("_DownSampleValue", value);
    Painter::Get().Blit(*picture, *result, material.Get(), pass);
    picture = result;
  };

  redraw(kDownSample, spread);
  // The defaults give spreads of 0.75, 1.75 and 2.75, each drawn twice; a count of 0 or less
  // leaves only the reduced picture.
  for (int i = 0; i < std::min(BlurIterations, kMaxIterations); ++i) {
    for (Pass pass : {kFirstBlur, kSecondBlur}) redraw(pass, spread + static_cast<float>(i));
  }
  return picture;
}
