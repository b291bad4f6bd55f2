/*
 * Collects the images once in Awake, and from then on SetGrey swaps the material of that fixed
 * list.
 */
#include "ui/effects/grey.h"

#include "platform/engine/scene/fields.h"

namespace Zarn {

STORED_TYPE(Grey);

void Grey::Describe(Engine::Fields<Grey>& fields) {
  fields.Add("greyMats", &Grey::greyMats).Add("_isGrey", &Grey::m_isGrey);
}

void Grey::Awake() {
  const auto images = GetSceneObject().GetComponentsInChildren<Engine::Image>();
  m_images.assign(images.begin(), images.end());
  SetGrey(m_isGrey);
}

void Grey::SetGrey(bool grey) {
  m_isGrey = grey;
  if (!IsAlive(greyMats)) return;
  for (const auto& image : m_images) {
    // Images destroyed since Awake are skipped; null takes the grey material off again.
    if (image) image->SetMaterial(grey ? greyMats : nullptr);
  }
}

}  // namespace Zarn
