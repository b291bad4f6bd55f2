/*
 * Fetches the image's material once at the start, then clamps the strength and writes it on each
 * update, so changes to the field need no call.
 */
#include "presentation/effects/ui_material_blur.h"

#include "platform/engine/scene/fields.h"
#include "platform/engine/widgets/image.h"

using namespace Engine;

STORED_TYPE(UIMaterialBlur);

void UIMaterialBlur::Describe(Fields<UIMaterialBlur>& fields) { fields.Add("blurFactor", &UIMaterialBlur::blurFactor); }

void UIMaterialBlur::Start() { m_material = GetSceneObject().RequireComponent<Image>().GetMaterial(); }

void UIMaterialBlur::Update() {
  if (!IsAlive(m_material)) return;
  blurFactor = Clamp01(blurFactor);
  m_material->SetFloat("_BlurFactor", blurFactor);
}
