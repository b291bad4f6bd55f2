/*
 * Sorts what each pointer does into swipes, taps and drags, and hands events on to objects
 * beneath. Presses and taps go through PassToListed to an object in passToGO, while drags and
 * scrolling go through PassToView to the scroll view. OnPointerDown stores the press that
 * OnPointerUp measures against, and OnInitializePotentialDrag decides for the whole drag whether
 * the view gets it.
 */
#include "ui/gestures/gesture_slider.h"

#include "platform/engine/input/raycast.h"
#include "platform/engine/scene/fields.h"
#include "ui/input/event_passing.h"

using namespace Engine;
using Zarn::EventPassing;

namespace {

/// In pixels: the least that is a swipe, and the most that is still a tap.
constexpr float kSwipeDistance = 150;
constexpr float kTapDistance = 5;

}  // namespace

STORED_TYPE(GestureSlider);

void GestureSlider::Describe(Fields<GestureSlider>& fields) {
  fields.Add("enableEventPass", &GestureSlider::enableEventPass)
      .Add("scrollRect", &GestureSlider::scrollRect)
      .Add("passToGO", &GestureSlider::passToGO);
}

template <class Handler>
SceneObject* GestureSlider::PassToListed(void (Handler::*receive)(PointerEvent&), PointerEvent& event) {
  if (!enableEventPass) return nullptr;
  EventPassing passing(*this, event, receive);
  for (SceneObject* object : passing.ObjectsBeneath()) {
    // A listed object that does not take the event is passed over, and the search goes on to the
    // next one beneath.
    if (std::ranges::count(passToGO, Handle(object)) > 0 && passing.HandTo(*object)) return object;
  }
  return nullptr;
}

template <class Handler>
void GestureSlider::PassToView(void (Handler::*receive)(PointerEvent&), PointerEvent& event) {
  if (!enableEventPass || !scrollRect || !m_passingDrags.contains(event.pointerId)) return;
  EventPassing(*this, event, receive).HandTo(scrollRect->GetSceneObject());
}

void GestureSlider::OnPointerDown(PointerEvent& event) {
  SceneObject* passedTo = PassToListed(&PressHandler::OnPointerDown, event);
  m_presses[event.pointerId] = {event.position, passedTo};
}

void GestureSlider::OnPointerUp(PointerEvent& event) {
  const auto found = m_presses.find(event.pointerId);
  if (found == m_presses.end()) return;
  const Press press = found->second;
  // Erased before any handler runs, so the press is already over for whatever a handler sets off.
  m_presses.erase(found);
  const Vector2 moved = event.position - press.position;
  // A button that got the press would otherwise stay pressed.
  if (press.passedTo) EventPassing(*this, event, &PressHandler::OnPointerUp).HandTo(*press.passedTo);
  if (event.cancelled) return;
  // Only the horizontal distance makes a swipe. A press at x 400 calls OnPrePage when released at
  // 560 and OnNextPage at 240; released at 450 it is neither a swipe nor a tap.
  if (moved.x >= kSwipeDistance) {
    OnPrePage();
  } else if (moved.x <= -kSwipeDistance) {
    OnNextPage();
  } else if (std::abs(moved.x) <= kTapDistance && std::abs(moved.y) <= kTapDistance) {
    OnPointerClick(event);
  }
}

void GestureSlider::OnPointerClick(PointerEvent& event) { PassToListed(&ClickHandler::OnPointerClick, event); }

void GestureSlider::OnInitializePotentialDrag(PointerEvent& event) {
  if (!enableEventPass || !scrollRect) return;
  // A press that never became a drag gets no OnEndDrag to clear its entry, so an old one may
  // remain under this id.
  m_passingDrags.erase(event.pointerId);
  if (std::ranges::count(RaycastAll(event.position), &scrollRect->GetSceneObject(), &RaycastHit::object) > 0) {
    m_passingDrags.insert(event.pointerId);
  }
  PassToView(&DragHandler::OnInitializePotentialDrag, event);
}

void GestureSlider::OnBeginDrag(PointerEvent& event) { PassToView(&DragHandler::OnBeginDrag, event); }
void GestureSlider::OnDrag(PointerEvent& event) { PassToView(&DragHandler::OnDrag, event); }
void GestureSlider::OnScroll(PointerEvent& event) { PassToView(&ScrollHandler::OnScroll, event); }

void GestureSlider::OnEndDrag(PointerEvent& event) {
  // Passed on before the erase, because PassToView serves only pointers that are still in the set.
  PassToView(&DragHandler::OnEndDrag, event);
  m_passingDrags.erase(event.pointerId);
}
