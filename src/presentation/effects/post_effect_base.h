#pragma once

#include "platform/engine/render/image_effect.h"
#include "platform/engine/render/material.h"

/// A camera effect that draws the picture through one shader. Without a usable shader it warns once and lets the
/// picture pass.
class PostEffectBase : public Engine::ImageEffect {
  OBJECT(Engine::ImageEffect, "PostEffectBase");

  static void Describe(Engine::Fields<PostEffectBase>& fields);

  /// Made from `shader` at the first use, and kept. Null while the shader is absent or does not compile.
  Ref<Engine::Material> GetMaterial();

  void RenderImage(Engine::RenderTexture& source, Engine::RenderTexture& destination) override;

  Ref<Engine::Shader> shader;

 private:
  /// Before each use.
  virtual void SetProperties(Engine::Material& /*material*/) {}

  Ref<Engine::Material> m_material;
  bool m_warned = false;
};
