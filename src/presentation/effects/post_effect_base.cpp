/*
 * Builds a material from the shader when one is needed and draws the source into the destination
 * through it, after derived effects have set their values.
 */
#include "presentation/effects/post_effect_base.h"

#include "platform/base/log.h"
#include "platform/engine/render/painter.h"
#include "platform/engine/scene/fields.h"

using namespace Engine;

STORED_TYPE(PostEffectBase);

void PostEffectBase::Describe(Fields<PostEffectBase>& fields) { fields.Add("shader", &PostEffectBase::shader); }

Ref<Material> PostEffectBase::GetMaterial() {
  // A lost material or shader leads to a new attempt, and so does an earlier failure, so a shader
  // that becomes usable later is picked up.
  if (!IsAlive(m_material) || !IsAlive(m_material->GetShader()))
    m_material = IsAlive(shader) && shader->IsSupported() ? New<Material>(shader) : nullptr;
  return m_material;
}

void PostEffectBase::RenderImage(RenderTexture& source, RenderTexture& destination) {
  const Ref<Material> material = GetMaterial();
  if (material) SetProperties(*material);
  Painter::Get().Blit(source, destination, material.Get());
  if (!material && !std::exchange(m_warned, true)) Log::Warning("{} has no usable shader", ToString());
}
