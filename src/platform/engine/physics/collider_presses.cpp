/*
 * Turns the first pointer's presses into calls on the handlers beside a collider. Each frame's
 * input phase goes through the events in order: a press looks up the frontmost object and
 * remembers it, and the release goes to that same object, wherever the pointer is by then.
 */
#include "platform/engine/physics/collider_presses.h"

#include "platform/engine/canvas/screen_points.h"
#include "platform/engine/device/input.h"
#include "platform/engine/input/dispatch.h"
#include "platform/engine/input/raycast.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/render/stage.h"
#include "platform/engine/scene/application.h"

namespace Engine {

ColliderPresses::ColliderPresses() {
  Input::Get();
  Application::Get().AddToFrame(Phase::Input, [this] { Run(); });
}

void ColliderPresses::Run() {
  using enum InputEvent::Kind;
  for (const InputEvent& input : Input::Get().Events()) {
    if (input.pointer != 0) continue;
    if (input.kind == PointerDown) {
      m_pressed = ObjectAt(input.position);
      Dispatch(m_pressed.Get(), &ColliderPressHandler::OnColliderDown);
    } else if (input.kind == PointerUp || input.kind == PointerCancel) {
      // Emptied before the handlers run, so one press gives at most one release.
      Dispatch(std::exchange(m_pressed, nullptr).Get(), &ColliderPressHandler::OnColliderUp);
    }
  }
}

SceneObject* ColliderPresses::ObjectAt(Vector2 screenPoint) const {
  SceneObject* front = nullptr;
  std::tuple<float, int, int, float, std::uint64_t> frontHeight;
  for (const Camera* camera : Stage::Get().Cameras()) {
    for (const auto& [collider, age] : m_colliders) {
      SceneObject& object = collider->GetSceneObject();
      if (!ShowsAt(*camera, object, screenPoint)) continue;
      const auto point = ScreenPointToWorldPoint(object.GetTransform(), screenPoint, camera);
      if (!point || !collider->Covers(object.GetTransform().InverseTransformPoint(*point))) continue;

      const auto* renderer = object.GetComponent<Renderer>();
      // Compared from left to right, so a later entry counts only when all earlier ones are equal:
      // sorting order 5 beats 3 on the same layer, however near the other is. The distance is
      // negated to make nearer higher, as -2 is above -5.
      const std::tuple height(camera->depth, DrawOrder::LayerOf(renderer ? renderer->SortingLayerName() : "Default"),
                              renderer ? renderer->sortingOrder : 0, -camera->WorldToViewportPoint(*point).z, age);
      // The first hit has nothing to beat, and on a tie the later one wins.
      if (front && height < frontHeight) continue;
      front = &object;
      frontHeight = height;
    }
  }
  return front;
}

}  // namespace Engine
