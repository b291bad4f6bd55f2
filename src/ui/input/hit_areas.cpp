/*
 * Both components narrow the area in which an image takes the pointer: one tests the point against
 * a polygon in local space, the other sets an alpha threshold on the image at its start.
 */
#include "ui/input/hit_areas.h"

#include "platform/base/log.h"
#include "platform/engine/canvas/screen_points.h"
#include "platform/engine/scene/fields.h"

using namespace Engine;

STORED_TYPE(NonRectangularButtonImage);

bool NonRectangularButtonImage::IsRaycastLocationValid(Vector2 screenPoint, const Camera* camera) const {
  const auto point = ScreenPointToLocalPoint(GetTransform(), screenPoint, camera);
  bool inside = false;
  // A missing collider must not keep the pointer from everything else.
  Log::Guard([&] { inside = point && Polygon().ShapeContains(*point); });
  // Still false when the point has no place on the plane or the guarded test failed.
  return inside;
}

namespace Zarn {

STORED_TYPE(UIPolygonClick);

void UIPolygonClick::Start() { GetSceneObject().RequireComponent<Image>().alphaHitTestMinimumThreshold = 0.1f; }

void UIPolygonClick::OnPointerClick(PointerEvent&) { Log::Info("{}", Name()); }

}  // namespace Zarn
