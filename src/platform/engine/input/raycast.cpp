/*
 * Finds the graphics under a screen point and sorts them front to back. Each canvas that takes
 * pointers there supplies a `Height` shared by its graphics, to which each graphic adds its own
 * depth.
 */
#include "platform/engine/input/raycast.h"

#include <compare>

#include "platform/engine/canvas/canvas.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/scene/fields.h"
#include "platform/engine/scene/world.h"

namespace Engine {
namespace {

/// What decides which of two graphics is in front, the weightiest first.
struct Height {
  // Compares the members in the order they are declared, so moving one changes what is in front.
  auto operator<=>(const Height&) const = default;

  bool overlay;
  float cameraDepth;
  int sortingLayer;
  int sortingOrder;
  // The negated distance from the camera, so that nearer is greater: -5 beats -8.
  float nearness;
  std::size_t shownPlace;
  int depth;
};

bool TakesPointers(Canvas& canvas, const Camera* camera, Vector2 screenPoint) {
  // A nested canvas without a raycaster uses the nearest one above it.
  const auto* raycaster = canvas.GetSceneObject().GetComponentInParent<GraphicRaycaster>();
  if (!canvas.IsActiveAndEnabled() || !raycaster || !raycaster->IsEnabled()) return false;
  return !camera || ShowsAt(*camera, canvas.RootCanvas().GetSceneObject(), screenPoint);
}

}  // namespace

STORED_TYPE(GraphicRaycaster);

// A camera that draws into a texture shows nothing on the screen itself. The mask has one bit per
// layer: for layer 5, 0x20 >> 5 & 1 is 1.
bool ShowsAt(const Camera& camera, const SceneObject& object, Vector2 screenPoint) {
  return camera.IsActiveAndEnabled() && !IsAlive(camera.targetTexture) && (camera.cullingMask >> object.Layer() & 1) &&
         camera.PixelRect().Contains(screenPoint);
}

std::vector<RaycastHit> RaycastAll(Vector2 screenPoint) {
  std::vector<std::pair<Height, RaycastHit>> found;
  for (Canvas* canvas : World::Get().FindComponents<Canvas>()) {
    Camera* camera = canvas->EventCamera();
    if (!TakesPointers(*canvas, camera, screenPoint)) continue;
    // The place in the order comes from the sorting canvas, whereas the distance comes from the
    // root canvas.
    Canvas& sorting = canvas->SortingCanvas();
    Height height{
        .overlay = !camera,
        .cameraDepth = camera ? camera->depth : 0,
        .sortingLayer = sorting.SortingLayer(),
        .sortingOrder = sorting.SortingOrder(),
        .nearness = camera ? -camera->WorldToViewportPoint(canvas->RootCanvas().GetTransform().Position()).z : 0,
        .shownPlace = sorting.ShownPlace()};
    for (Graphic* graphic : canvas->Graphics()) {
      if (!graphic->Raycast(screenPoint, camera)) continue;
      height.depth = graphic->Depth();
      found.push_back({height, {&graphic->GetSceneObject(), camera}});
    }
  }
  // A merge sort stays in bounds even when a script has made a depth a non-number.
  std::ranges::stable_sort(found, [](const auto& one, const auto& other) { return one.first > other.first; });

  std::vector<RaycastHit> hits;
  for (const auto& [height, hit] : found) hits.push_back(hit);
  return hits;
}

}  // namespace Engine
