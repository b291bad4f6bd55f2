/*
 * Turns presses and drags along a track into a value, working from the handle's start, which lies
 * at value times (1 - size).
 */
#include "platform/engine/widgets/scrollbar.h"

#include "platform/engine/scene/fields.h"

namespace Engine {

STORED_TYPE(Scrollbar);

void Scrollbar::Describe(Fields<Scrollbar>& fields) {
  fields.Add("size", &Scrollbar::Size, &Scrollbar::SetSize)
      .Add("value", &Scrollbar::Value, &Scrollbar::SetValueWithoutNotify);
}

void Scrollbar::SetSize(float size) {
  m_size = Clamp01(size);
  Show();
}

void Scrollbar::Show() {
  if (const auto handle = HandleRect()) Span(*handle, HandleStart(), HandleStart() + m_size);
}

void Scrollbar::OnPointerDown(PointerEvent& event) {
  Track::OnPointerDown(event);
  const auto place = HandleRect() ? PlaceOf(event, *HandleRect()) : std::nullopt;
  if (!place || !IsOperable()) return;
  // With size 0.2 and value 0.5 the handle starts at 0.4; a press at 0.9 moves it to 0.6, which
  // makes the value 0.6 / 0.8 = 0.75.
  if (!IsOnHandle(event)) MoveHandleTo(HandleStart() + (*place < HandleStart() ? -m_size : m_size));
  // Taken after the move, so a drag goes on from the handle's new place.
  m_grip = *place - HandleStart();
}

void Scrollbar::OnDrag(PointerEvent& event) {
  const auto place = HandleRect() ? PlaceOf(event, *HandleRect()) : std::nullopt;
  if (place && IsOperable()) MoveHandleTo(*place - m_grip);
}

}  // namespace Engine
