/*
 * Holds the value and the geometry that draggable widgets share, while the derived class supplies
 * the valid range and the drawing. Each setter ends in Show, so the picture follows a change of
 * value, direction or handle. PlaceOf turns a pointer into a fraction of the track, and Span turns
 * fractions back into anchors; both apply the same axis and reversal.
 */
#include "platform/engine/widgets/track.h"

#include "platform/engine/canvas/screen_points.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/scene/fields.h"

namespace Engine {

STORED_BASE(Track);

void Track::Describe(Fields<Track>& fields) {
  fields.Add("direction", &Track::GetDirection, &Track::SetDirection)
      .Add("handleRect", &Track::HandleRect, &Track::SetHandleRect);
}

void Track::SetValue(float value) {
  const float before = m_value;
  SetValueWithoutNotify(value);
  // Compares values already in range, so pushing past an end that is already reached reports
  // nothing.
  if (m_value != before) onValueChanged->Invoke(float{m_value});
}

void Track::SetValueWithoutNotify(float value) {
  if (!std::isnan(value)) m_value = InRange(value);
  Show();
}

void Track::SetDirection(Direction direction) {
  m_direction = direction;
  Show();
}

void Track::SetHandleRect(Handle<LayoutRect> handle) {
  m_handle = std::move(handle);
  Show();
}

std::optional<float> Track::PlaceOf(const PointerEvent& event, const LayoutRect& part) const {
  const LayoutRect* area = part.ParentRect();
  const auto point = area ? ScreenPointToLocalPoint(*area, event.position, event.pressCamera.Get()) : std::nullopt;
  // Refuses a parent without extent, which would make the division below meaningless.
  if (!point || !(area->Size()[Axis()] > 0)) return std::nullopt;
  const float place = (*point - area->GetRect().Min())[Axis()] / area->Size()[Axis()];
  // Not clamped: a pointer beyond the parent gives less than 0 or more than 1.
  return IsReversed() ? 1 - place : place;
}

bool Track::IsOnHandle(const PointerEvent& event) const {
  return m_handle && ContainsScreenPoint(*m_handle, event.position, event.pressCamera.Get());
}

void Track::Span(LayoutRect& part, float from, float to) const {
  Vector2 min(0), max(1);
  // Reversal mirrors the stretch and swaps its ends: 0.2 to 0.5 becomes 0.5 to 0.8. The other axis
  // stays filled from 0 to 1.
  min[Axis()] = IsReversed() ? 1 - to : from;
  max[Axis()] = IsReversed() ? 1 - from : to;
  part.SetAnchors(min, max);
}

}  // namespace Engine
