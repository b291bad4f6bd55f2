/*
 * Writes sorting orders into renderers and canvases, once for each component. One component adds
 * the order of the surrounding canvas to what the renderer already has, in an update; the other
 * two overwrite orders with a stored number when they start.
 */
#include "presentation/particles/render_order.h"

#include "platform/engine/canvas/canvas.h"
#include "platform/engine/particles/particle_system.h"
#include "platform/engine/scene/fields.h"

using namespace Engine;

namespace Zarn {

STORED_TYPE(AutoOrderInLayer);

void AutoOrderInLayer::Update() {
  // First, so that a missing renderer is reported only once.
  Destroy(this);
  Canvas* canvas = Canvas::Around(&GetSceneObject());
  if (!canvas) return;
  Renderer& renderer = GetSceneObject().RequireComponent<Renderer>();
  // Added in doubles, so that the sum cannot overflow before `ToInt`. A renderer of order 3 in a
  // canvas of order 100 ends at 103.
  renderer.sortingOrder = ToInt(static_cast<double>(renderer.sortingOrder) + canvas->SortingOrder());
}

}  // namespace Zarn

STORED_TYPE(ParticleRenderSortingOrder);
STORED_TYPE(UIDepth);

void ParticleRenderSortingOrder::Describe(Fields<ParticleRenderSortingOrder>& fields) {
  fields.Add("zOrder", &ParticleRenderSortingOrder::zOrder);
}

void ParticleRenderSortingOrder::Start() {
  if (zOrder == 0) return;
  for (auto* renderer : GetSceneObject().GetComponentsInChildren<ParticleRenderer>()) renderer->sortingOrder = zOrder;
}

void UIDepth::Describe(Fields<UIDepth>& fields) { fields.Add("order", &UIDepth::order).Add("isUI", &UIDepth::isUI); }

void UIDepth::Start() {
  if (isUI) {
    Canvas& canvas = GetSceneObject().GetOrAddComponent<Canvas>();
    // Switched on before the order is given, so that the canvas sorts by its own number.
    canvas.SetOverridesSorting(true);
    canvas.SetSortingOrder(order);
  } else {
    for (auto* renderer : GetSceneObject().GetComponentsInChildren<Renderer>()) renderer->sortingOrder = order;
  }
}
