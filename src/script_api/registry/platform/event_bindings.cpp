/*
 * Registers the listener events, the pointer event data and the event system with the script
 * state. The events share one template, which gives each the same listener methods and an Invoke
 * for its own argument list. PointerEvent is exposed through read-only entries, while EventSystem
 * is reached mostly through static functions and variables.
 */
#include "platform/engine/input/event_system.h"
#include "platform/engine/input/listeners.h"
#include "platform/engine/input/pointer_event.h"
#include "platform/engine/input/raycast.h"
#include "platform/engine/render/camera.h"
#include "script_api/registry/wraps.h"

using namespace Engine;

namespace {

// Args selects the Invoke instantiation, so it has to match the arguments Event is raised with:
// BoolEvent with bool binds Invoke<bool>, and Event with an empty pack binds Invoke<>.
template <class Event, class... Args>
void BindListeners(State& state) {
  state.Class<Event>()
      .template Method<&Event::AddListener>("AddListener")
      .template Method<&Event::RemoveListener>("RemoveListener")
      .template Method<&Event::RemoveAllListeners>("RemoveAllListeners")
      .template Method<&Event::template Invoke<Args...>>("Invoke")
      .template Constructor<>();
}

// Keeps the order of the hits and does not remove duplicates, so two hits on one object give two
// entries. No hits give an empty vector.
std::vector<SceneObject*> ObjectsAt(Vector2 screenPoint) {
  std::vector<SceneObject*> objects;
  for (const RaycastHit& hit : RaycastAll(screenPoint)) objects.push_back(hit.object);
  return objects;
}

}  // namespace

void PlatformBindings::BindEventSystem(State& state) {
  BindListeners<Events::Event>(state);
  BindListeners<Events::BoolEvent, bool>(state);
  BindListeners<Events::FloatEvent, float>(state);
  BindListeners<Events::StringEvent, std::string>(state);
  BindListeners<Events::Vector2Event, Vector2>(state);

  state.Class<PointerEvent>()
      .ReadOnly<&PointerEvent::pointerId>("pointerId")
      .ReadOnly<&PointerEvent::position>("position")
      .ReadOnly<&PointerEvent::delta>("delta")
      .ReadOnly<&PointerEvent::pressPosition>("pressPosition")
      .ReadOnly<&PointerEvent::scrollDelta>("scrollDelta")
      .ReadOnly<&PointerEvent::hitObject>("hitObject")
      .ReadOnly<&PointerEvent::hitCamera>("hitCamera")
      .ReadOnly<&PointerEvent::pressCamera>("pressCamera")
      .ReadOnly<&PointerEvent::pressedObject>("pressedObject")
      .ReadOnly<&PointerEvent::draggedObject>("draggedObject")
      .ReadOnly<&PointerEvent::dragging>("dragging")
      .ReadOnly<&PointerEvent::cancelled>("cancelled");

  // Scripts calling RaycastAll reach ObjectsAt and so receive scene objects, not RaycastHit
  // records. Writing selected goes through Select, while current has no setter.
  state.Class<EventSystem>()
      .Function<&EventSystem::IsPointerOverObject>("IsPointerOverObject")
      .Function<&ObjectsAt>("RaycastAll")
      .StaticVariable<&EventSystem::Current>("current")
      .StaticVariable<&EventSystem::Selected, &EventSystem::Select>("selected")
      .Variable<&EventSystem::dragThreshold>("dragThreshold");

  state.Class<GraphicRaycaster>();
}
