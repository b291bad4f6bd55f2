/*
 * Follows one pointer from press to release and sends the matching handler events, all carrying
 * the same `PointerEvent`. `Press` comes first, then any number of `Move` calls, and `Release` or
 * `Cancel` ends it through `Finish`. `Aim` refreshes what is under the pointer, and the other
 * steps decide from that who is hovered, clicked, dragged or dropped on.
 */
#include "platform/engine/input/gesture.h"

#include "platform/engine/input/dispatch.h"
#include "platform/engine/input/raycast.h"
#include "platform/engine/render/camera.h"

namespace Engine {

Gesture::Gesture(int pointerId, Vector2 position) {
  m_event->pointerId = pointerId;
  m_event->position = m_event->pressPosition = position;
  Aim();
  m_event->pressCamera = m_event->hitCamera;
}

void Gesture::Aim() {
  const auto hits = RaycastAll(m_event->position);
  const RaycastHit front = hits.empty() ? RaycastHit() : hits.front();
  m_event->hitObject = front.object;
  m_event->hitCamera = front.camera;
}

// Compares the old and new chains of parents, so shared ancestors hear nothing: going from a child
// C to its sibling D, only C exits and only D enters. `m_entered` is replaced before any handler
// runs.
void Gesture::Hover(SceneObject* object) {
  std::vector<Handle<SceneObject>> entered;
  for (; object; object = object->Parent()) entered.emplace_back(object);
  const auto before = std::exchange(m_entered, entered);
  const auto tellThoseNotIn = [this](const auto& objects, const auto& others, auto receive) {
    for (const auto& one : objects) {
      if (std::ranges::find(others, one) == others.end()) Dispatch(one.Get(), receive, *m_event);
    }
  };
  tellThoseNotIn(before, entered, &HoverHandler::OnPointerExit);
  tellThoseNotIn(entered, before, &HoverHandler::OnPointerEnter);
}

void Gesture::Press() {
  PointerEvent& event = *m_event;
  Hover(event.hitObject.Get());
  event.pressedObject = FindHandler<PressHandler>(event.hitObject.Get());
  m_clickable = FindHandler<ClickHandler>(event.hitObject.Get());
  Dispatch(event.pressedObject.Get(), &PressHandler::OnPointerDown, event);
  // Looked up after `OnPointerDown`, so a drag handler which that call enables or disables is
  // already accounted for; the click target was fixed before it.
  event.draggedObject = FindHandler<DragHandler>(event.hitObject.Get());
  Dispatch(event.draggedObject.Get(), &DragHandler::OnInitializePotentialDrag, event);
}

void Gesture::Move(Vector2 position, float dragThreshold) {
  PointerEvent& event = *m_event;
  if (position == event.position) return;
  event.delta = position - std::exchange(event.position, position);
  Aim();
  // Measured from the press and not from the last position, so slow movement adds up. With a
  // threshold of 10 and a press at (0, 0), (6, 0) is too near and (6, 8) is just far enough.
  const bool farEnough = !event.useDragThreshold || glm::distance(position, event.pressPosition) >= dragThreshold;
  if (event.draggedObject && !event.dragging && farEnough) BeginDrag();
  Hover(event.hitObject.Get());
  // The move that begins a drag also sends its first `OnDrag`.
  if (event.dragging) Dispatch(event.draggedObject.Get(), &DragHandler::OnDrag, event);
}

// A button in a list must not fire when the finger that scrolled the list is lifted.
void Gesture::BeginDrag() {
  PointerEvent& event = *m_event;
  event.dragging = true;
  // An object that handles both clicks and drags stays clickable after its own drag.
  if (m_clickable != event.draggedObject) m_clickable = nullptr;
  Dispatch(event.draggedObject.Get(), &DragHandler::OnBeginDrag, event);
  if (event.pressedObject != event.draggedObject) LetGoOfPressed();
}

void Gesture::LetGoOfPressed() {
  Dispatch(m_event->pressedObject.Get(), &PressHandler::OnPointerUp, *m_event);
  // Cleared so that `Release` or `Cancel` does not send a second `OnPointerUp` after a drag has
  // already caused one.
  m_event->pressedObject = nullptr;
}

void Gesture::Release() {
  PointerEvent& event = *m_event;
  // The objects may have moved under a pointer that stayed still.
  Aim();
  LetGoOfPressed();
  if (m_clickable && m_clickable == FindHandler<ClickHandler>(event.hitObject.Get())) {
    Dispatch(m_clickable.Get(), &ClickHandler::OnPointerClick, event);
  } else if (event.dragging && event.draggedObject) {
    Dispatch(FindHandler<DropHandler>(event.hitObject.Get()), &DropHandler::OnDrop, event);
  }
  Finish();
}

void Gesture::Cancel() {
  // Set first, so that the handlers called from here on can tell this from a release.
  m_event->cancelled = true;
  LetGoOfPressed();
  Finish();
}

void Gesture::Finish() {
  PointerEvent& event = *m_event;
  if (event.dragging) Dispatch(event.draggedObject.Get(), &DragHandler::OnEndDrag, event);
  // Cleared after `OnEndDrag`, whose handlers still see the drag as under way.
  event.dragging = false;
  event.draggedObject = nullptr;
  Hover(nullptr);
}

}  // namespace Engine
