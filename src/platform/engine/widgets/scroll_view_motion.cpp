#include "platform/engine/animation/smooth_damp.h"
#include "platform/engine/canvas/layout.h"
#include "platform/engine/canvas/screen_points.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/scene/time.h"
#include "platform/engine/widgets/scroll_view.h"

namespace Engine {
namespace {

/// Units per second below which the content is at rest.
constexpr float kRestingSpeed = 1;
/// The fling's speed is that of about the last twentieth of a second.
constexpr float kSpeedSmoothingTime = 0.05f;
/// How much of a small pull past an edge the content follows.
constexpr float kRubberGive = 0.55f;

/// How far the content follows a pull past its edge: ever less, and never by the view's whole length.
float Stretch(float pull, float viewLength) {
  return DivideOr(pull * kRubberGive * viewLength, std::abs(pull) * kRubberGive + viewLength, 0);
}

/// The inverse of `Stretch`.
float PullFor(float stretch, float viewLength) {
  if (std::abs(stretch) >= viewLength) return stretch;
  return DivideOr(stretch * viewLength, kRubberGive * (viewLength - std::abs(stretch)), 0);
}

}  // namespace

Vector2 ScrollView::Correction(const Extents& extents, Vector2 shift) const {
  if (movementType == MovementType::Unrestricted) return Vector2(0);
  const Vector2 correction = extents.Correction(shift);
  return {horizontal ? correction.x : 0, vertical ? correction.y : 0};
}

void ScrollView::MoveContent(Vector2 shift) {
  for (int axis = 0; axis < 2; ++axis) {
    if (!Scrolls(axis) || !std::isfinite(shift[axis])) shift[axis] = 0;
  }
  if (shift != Vector2(0)) content->SetAnchoredPosition(content->AnchoredPosition() + shift);
}

void ScrollView::OnInitializePotentialDrag(PointerEvent& event) {
  StopMovement();
  if (IsActiveAndEnabled() && std::ranges::count(m_fingers, Ref(&event)) == 0) m_fingers.emplace_back(&event);
}

// A gesture that has ended takes nothing more, and one that a script made up has never had anything to take.
bool ScrollView::IsHeld(const PointerEvent* besides) {
  std::erase_if(m_fingers, [](const Ref<PointerEvent>& finger) { return !finger->draggedObject || finger->cancelled; });
  const auto other = [besides](int pointerId) { return !besides || pointerId != besides->pointerId; };
  return std::ranges::any_of(m_fingers, [&](const Ref<PointerEvent>& finger) { return other(finger->pointerId); }) ||
         std::ranges::any_of(m_drags, other, &Drag::pointerId);
}

void ScrollView::OnBeginDrag(PointerEvent& event) {
  const auto point = ScreenPointToLocalPoint(ViewRect(), event.position, event.pressCamera.Get());
  if (!point || !IsActiveAndEnabled()) return;
  std::erase_if(m_drags, [&](const Drag& drag) { return drag.pointerId == event.pointerId; });
  m_drags.push_back({event.pointerId, *point});
}

// Each move starts from where the content is, so whoever puts it elsewhere in mid-drag, as a looping list does, is
// obeyed. The fingers that do not move it are followed too, so that one of them can take over where it is.
void ScrollView::OnDrag(PointerEvent& event) {
  const auto drag = std::ranges::find(m_drags, event.pointerId, &Drag::pointerId);
  if (!content || drag == m_drags.end()) return;
  const auto point = ScreenPointToLocalPoint(ViewRect(), event.position, event.pressCamera.Get());
  if (!point) return;
  Vector2 shift = *point - std::exchange(drag->lastPoint, *point);
  if (&*drag != &m_drags.back()) return;

  const Extents extents = Measure();
  const Vector2 length = extents.view.Size();
  const bool elastic = movementType == MovementType::Elastic;
  if (elastic) {
    const Vector2 stretch = -Correction(extents);
    shift += Vector2(PullFor(stretch.x, length.x), PullFor(stretch.y, length.y)) - stretch;
  }
  const Vector2 pull = -Correction(extents, shift);
  shift -= pull;
  if (elastic) shift += Vector2(Stretch(pull.x, length.x), Stretch(pull.y, length.y));

  const Vector2 before = content->AnchoredPosition();
  MoveContent(shift);
  m_dragged += content->AnchoredPosition() - before;
}

void ScrollView::OnEndDrag(PointerEvent& event) {
  std::erase(m_fingers, Ref(&event));
  const auto drag = std::ranges::find(m_drags, event.pointerId, &Drag::pointerId);
  if (drag == m_drags.end()) return;
  if (event.cancelled) return CancelDrag();
  m_drags.erase(drag);
}

void ScrollView::CancelDrag() {
  m_drags.clear();
  StopMovement();
}

void ScrollView::OnDisable() {
  m_fingers.clear();
  CancelDrag();
}

void ScrollView::OnScroll(PointerEvent& event) {
  if (!content || !IsActiveAndEnabled()) return;
  Vector2 shift = -event.scrollDelta * scrollSensitivity;
  // Most wheels turn one way only.
  if (!vertical && shift.x == 0) shift.x = -shift.y;
  MoveContent(shift + Correction(Measure(), shift));
  StopMovement();
}

void ScrollView::LateUpdate() {
  if (!content) return;
  Layout::Settle();
  const float seconds = Time::Get().unscaledDeltaTime;
  const Vector2 dragged = std::exchange(m_dragged, Vector2(0));
  if (seconds > 0) {
    if (inertia && (IsDragged() || dragged != Vector2(0))) {
      velocity = glm::mix(dragged / seconds, velocity, std::exp(-seconds / kSpeedSmoothingTime));
      // The smoothed speed of a finger that has stopped shrinks without end: it rests as coasting does.
      velocity *= Vector2(glm::greaterThanEqual(glm::abs(velocity), Vector2(kRestingSpeed)));
    }
    if (!IsHeld()) Coast(std::min(seconds, Time::kMaximumDeltaTime));
  }
  Report();
}

void ScrollView::Coast(float seconds) {
  const Extents extents = Measure();
  const Vector2 correction = Correction(extents);
  Vector2 shift(0);
  for (int axis = 0; axis < 2; ++axis) {
    float& speed = velocity[axis];
    if (!Scrolls(axis) || !std::isfinite(speed)) speed = 0;
    if (movementType == MovementType::Elastic && correction[axis] != 0) {
      shift[axis] = SmoothDamp(0.f, correction[axis], speed, elasticity, seconds);
      if (std::abs(speed) < kRestingSpeed && std::abs(correction[axis]) < 1) {
        shift[axis] = correction[axis];
        speed = 0;
      }
    } else {
      speed = inertia ? speed * std::pow(Clamp01(decelerationRate), seconds) : 0;
      if (std::abs(speed) < kRestingSpeed) speed = 0;
      shift[axis] = speed * seconds;
    }
  }
  if (movementType == MovementType::Clamped) {
    const Vector2 stop = Correction(extents, shift);
    shift += stop;
    velocity *= Vector2(glm::equal(stop, Vector2(0)));
  }
  MoveContent(shift);
}

}  // namespace Engine
