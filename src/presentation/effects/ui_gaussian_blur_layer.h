#pragma once

#include "platform/engine/render/image_effect.h"
#include "platform/engine/widgets/raw_image.h"

/// Takes one blurred snapshot of its camera's picture, shows it in a raw image, and disables the camera. The snapshot
/// then belongs to the image, and lasts for as long as that shows it.
class UIGaussianBlurLayer : public Engine::ImageEffect {
  OBJECT(Engine::ImageEffect, "UIGaussianBlurLayer");

  static void Describe(Engine::Fields<UIGaussianBlurLayer>& fields);

  void RenderImage(Engine::RenderTexture& source, Engine::RenderTexture& destination) override;

  Handle<Engine::RawImage> rImg;
  /// When no shader is given, the one of this name is looked for among those that are loaded.
  std::string shaderName = "UI/UIGaussianBlurLayer";
  Ref<Engine::Shader> shader;
  /// How often the picture's size is halved.
  int DownSampleNum = 2;
  float BlurSpreadSize = 3;
  int BlurIterations = 3;

 private:
  void Start() override;
  Ref<Engine::RenderTexture> Blur(Engine::RenderTexture& source) const;

  Color m_color;
  bool m_wantsSnapshot = false;
};
