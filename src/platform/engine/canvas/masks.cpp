/*
 * Lets a pointer pass only inside the mask's rectangle, for both kinds of mask; the transparency
 * of a mask's graphic is not consulted here.
 */
#include "platform/engine/canvas/masks.h"

#include "platform/engine/canvas/screen_points.h"
#include "platform/engine/scene/fields.h"

namespace Engine {

STORED_TYPE(RectMask);
STORED_TYPE(Mask);

void Mask::Describe(Fields<Mask>& fields) { fields.Add("showMaskGraphic", &Mask::showMaskGraphic); }

bool MaskBase::IsRaycastLocationValid(Vector2 screenPoint, const Camera* camera) const {
  return ContainsScreenPoint(LayoutRect::Of(*this), screenPoint, camera);
}

}  // namespace Engine
