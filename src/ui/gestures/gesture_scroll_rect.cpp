// What the fingers do. The moves that scripts ask for are in gesture_scroll_rect_moves.cpp.

#include "ui/gestures/gesture_scroll_rect.h"

#include "platform/base/failure.h"
#include "platform/engine/animation/smooth_damp.h"
#include "platform/engine/scene/fields.h"
#include "platform/engine/scene/time.h"
#include "ui/input/main_camera_point.h"

namespace Zarn {

using namespace Engine;

namespace {

// A third finger is tracked but moves nothing: panning ended with the second, and a pinch needs
// exactly two.
constexpr std::size_t kMostFingers = 3;
constexpr float kRestingSpeed = 0.01f;

}  // namespace

STORED_TYPE(GestureScrollRect);

void GestureScrollRect::Describe(Fields<GestureScrollRect>& fields) {
  fields.Add("MinScale", &GestureScrollRect::MinScale)
      .Add("MaxScale", &GestureScrollRect::MaxScale)
      .Add("SmoothFake", &GestureScrollRect::SmoothFake)
      .Add("SmoothTime", &GestureScrollRect::SmoothTime)
      .Add("ClickEnable", &GestureScrollRect::ClickEnable)
      .Add("m_canDrag", &GestureScrollRect::CanDrag)
      .Add("m_errorDistance", &GestureScrollRect::m_errorDistance)
      .Add("m_scaleRatio", &GestureScrollRect::m_scaleRatio)
      .Add("m_scrollPerUnit", &GestureScrollRect::m_scrollPerUnit);
}

void GestureScrollRect::Awake() {
  // Noted before the listener is added, so that a refused change has a place to go back to.
  NoteContent();
  onValueChanged->AddListener({this, &GestureScrollRect::OfferPosition});
}

void GestureScrollRect::OnDisable() {
  ScrollView::OnDisable();
  // A finger still down is forgotten, so its OnEndDrag finds nothing and OnDragEnd is not called.
  m_touches.clear();
  m_panning = false;
}

void GestureScrollRect::LateUpdate() {
  NoteContent();
  ScrollView::LateUpdate();
  // Only the end of a pan sets the flag, so one pan reports its rest at most once, and a new drag
  // before then cancels the report.
  if (m_watchesInertia && glm::length(velocity) <= kRestingSpeed) {
    m_watchesInertia = false;
    OnScrollAnimationEnd();
  }
}

void GestureScrollRect::OnBeginDrag(PointerEvent& event) {
  // A script can hand in a pointer whose end never comes here.
  std::erase_if(m_touches, [](const Ref<PointerEvent>& touch) { return !touch->dragging; });
  NoteContent();
  if (m_touches.empty()) ScrollView::OnBeginDrag(event);
  m_watchesInertia = false;
  StopCentering();
  // A further finger still stops the centring above, but it is not tracked.
  if (m_touches.size() == kMostFingers) return;

  // A pointer listed twice would count as two fingers with no distance between them.
  if (std::ranges::count(m_touches, Ref(&event)) == 0) m_touches.emplace_back(&event);
  // A second finger ends the pan, and lifting one of the two does not bring it back.
  m_panning = m_touches.size() == 1;
  if (m_touches.size() == 2) {
    m_beginDistance = FingerDistance();
    BeginZoom();
  }
  OnDragBegin();
}

void GestureScrollRect::OnDrag(PointerEvent& event) {
  if (std::ranges::count(m_touches, Ref(&event)) == 0) return;
  NoteContent();
  if (m_panning) ScrollView::OnDrag(event);
  if (m_touches.size() == 2) Pinch();
}

void GestureScrollRect::OnEndDrag(PointerEvent& event) {
  if (std::erase(m_touches, &event) == 0 || !m_touches.empty()) return;
  // Only a pan ends the base's drag in the normal way and has its inertia watched; after a pinch
  // the drag is cancelled.
  m_watchesInertia = std::exchange(m_panning, false);
  if (m_watchesInertia) {
    ScrollView::OnEndDrag(event);
  } else {
    CancelDrag();
  }
  OnDragEnd();
}

void GestureScrollRect::OnPointerClick(PointerEvent& event) {
  if (!ClickEnable || !m_touches.empty() || event.dragging) return;
  // A tap stops the centring even when no script listens for clicks.
  StopCentering();
  if (!OnClick) return;
  const Vector2 point = MainCameraPoint(*content, event.position);
  OnClick(point.x, point.y);
}

void GestureScrollRect::BeginZoom() {
  m_beginScale = Scale();
  // Dividing by the scale gives the place at scale 1: x 300 at scale 1.5 is kept as 200, which
  // ApplyScale turns into 400 at scale 2.
  m_zoomAnchor = Unscaled(content->AnchoredPosition(), m_beginScale);
}

void GestureScrollRect::Pinch() {
  const float distance = FingerDistance();
  // Fingers that began on one point have no distance to compare with, so the pinch counts from when they part.
  if (m_beginDistance < 1) m_beginDistance = distance;
  if (std::abs(distance - m_beginDistance) <= m_errorDistance) return;
  // Counted from the start of the pinch, so steps do not add up errors: with a ratio of 0.7,
  // fingers going from 200 to 300 apart add 0.35 to the first scale.
  RequestScale(m_beginScale + (DivideOr(distance, m_beginDistance, 1) - 1) * m_scaleRatio);
}

void GestureScrollRect::RequestScale(float scale) {
  // Unlike std::clamp, this is defined even when MinScale is above MaxScale.
  if (!m_ignoresLimits) scale = scale < MinScale ? MinScale : std::min(scale, MaxScale);
  // A step of 0.01 is dropped and one of 0.03 goes through. The limits themselves are exempt, or a
  // pinch could stop just short of them.
  if (ToInt(std::abs(scale - Scale()) * 100) >= 2 || scale == MinScale || scale == MaxScale) ApplyScale(scale);
}

// Whatever moved the content last, a pan, its inertia, a script or a tween, the zoom starts from where it is, as a
// pinch does, and stops the inertia.
void GestureScrollRect::SetScale(float scale) {
  if (CheckScale(scale) == Scale()) return;
  m_zoomAnchor = Unscaled(content->AnchoredPosition(), Scale());
  StopMovement();
  ApplyScale(scale);
}

void GestureScrollRect::ApplyScale(float scale) {
  // An unchanged scale ends here, without a call to OnScaleChange.
  if (CheckScale(scale) == Scale()) return;
  NoteContent();
  const Vector3 goal(scale);
  content->SetLocalScale(
      SmoothFake ? SmoothDamp(content->LocalScale(), goal, Velocity, SmoothTime, Time::Get().deltaTime) : goal);
  content->SetAnchoredPosition(Clamped(m_zoomAnchor * scale, scale));
  OnScaleChange();
}

void GestureScrollRect::OnScroll(PointerEvent& event) {
  // Content put in since the last note has its place recorded before the wheel can move it.
  NoteContent();
  ScrollView::OnScroll(event);
}

void GestureScrollRect::NoteContent() {
  // While a script watches the same content, the accepted place must stand; noting the present one
  // would let a refused move through.
  if (content == m_acceptedContent && OnPositionChange) return;
  m_acceptedContent = content;
  m_acceptedPosition = content ? Vector2(content->LocalPosition()) : Vector2(0);
}

void GestureScrollRect::OfferPosition(Vector2) {
  if (!OnPositionChange) return NoteContent();
  const bool accepted = OnPositionChange();
  // The callback can take the content away or replace it, so it is looked at again only now.
  if (!content) return;
  NoteContent();
  if (accepted) {
    m_acceptedPosition = content->LocalPosition();
  } else {
    content->SetLocalPosition({m_acceptedPosition, 0});
    // Otherwise the inertia would push the content on towards the refused place.
    StopMovement();
  }
}

float GestureScrollRect::CheckScale(float scale) {
  // NaN equals nothing, so without this it would pass the callers' comparisons and reach the
  // content.
  if (!std::isfinite(scale)) Fail("a scale cannot be {}", scale);
  return scale;
}

Vector2 GestureScrollRect::Unscaled(Vector2 position, float scale) {
  return {DivideOr(position.x, scale, 0), DivideOr(position.y, scale, 0)};
}

// Content narrower than the view rests in its middle, where the scroll view beneath it puts such content too.
Vector2 GestureScrollRect::Clamped(Vector2 position, float scale) const {
  // How far the content may move either way: a width of 1000 at scale 2 in a view of 800 gives
  // 600.
  const Vector2 reach = (content->Size() * scale - ViewRect().Size()) / 2.f;
  for (int axis = 0; axis < 2; ++axis) {
    // Testing the reach first also keeps the bounds of std::clamp in order, which a negative reach
    // would swap.
    position[axis] = reach[axis] <= 0 ? 0 : std::clamp(position[axis], -reach[axis], reach[axis]);
  }
  return position;
}

}  // namespace Zarn
