/*
 * Sorts each press into a tap or a hold by its age. Pointer down starts the clock, `Update` marks
 * the press as held once it is old enough, and release and click read that mark to choose what to
 * report. The mark therefore outlives the release and falls only at the next press.
 */
#include "ui/input/long_press_or_click.h"

#include "platform/engine/input/stored_events.h"
#include "platform/engine/scene/time.h"

using namespace Engine;

STORED_TYPE(LongPressOrClickEventTrigger);

void LongPressOrClickEventTrigger::Describe(Fields<LongPressOrClickEventTrigger>& fields) {
  fields.Add("durationThreshold", &LongPressOrClickEventTrigger::durationThreshold);
  Events::AddStored(fields, "onLongPress", &LongPressOrClickEventTrigger::onLongPress);
  Events::AddStored(fields, "onLongPressExit", &LongPressOrClickEventTrigger::onLongPressExit);
  Events::AddStored(fields, "onClick", &LongPressOrClickEventTrigger::onClick);
}

void LongPressOrClickEventTrigger::OnPointerDown(PointerEvent&) {
  m_pressTime = Time::Get().time;
  m_down = true;
  m_wasHeld = false;
}

void LongPressOrClickEventTrigger::Update() {
  // With the default 0.1, a press 0.08 seconds old is still a tap.
  if (!m_down || !(static_cast<float>(Time::Get().time - m_pressTime) > durationThreshold)) return;
  m_wasHeld = true;
  if (onLongPress) onLongPress->Invoke();
  OnLongPressBegin();
}

void LongPressOrClickEventTrigger::OnPointerUp(PointerEvent&) {
  m_down = false;
  // Leaving the object clears `m_down` but not this mark, so a hold that slid off still ends here.
  if (!m_wasHeld) return;
  if (onLongPressExit) onLongPressExit->Invoke();
  OnLongPressExit();
}

void LongPressOrClickEventTrigger::OnPointerClick(PointerEvent&) {
  if (m_wasHeld) return;
  if (onClick) onClick->Invoke();
  OnClick();
}
