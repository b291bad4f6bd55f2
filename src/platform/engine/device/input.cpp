/*
 * Turns queued raw events into one consistent frame of input. `BeginFrame` drops the last frame's
 * results, lets `source` push new events, then sends the queue through `Accept`, which updates the
 * key masks and touches and lists the events that fit them.
 */
#include "platform/engine/device/input.h"

#include <algorithm>
#include <utility>

#include "platform/engine/scene/application.h"

namespace Engine {

using Kind = InputEvent::Kind;

Input::Input() {
  Application::Get().AddToFrame(Phase::Input, [this] { BeginFrame(); });
}

void Input::PushKey(Key key, bool shift, bool control) {
  for (Kind kind : {Kind::KeyDown, Kind::KeyUp}) Push({.kind = kind, .key = key, .shift = shift, .control = control});
}

bool Input::PointerWentDown() const {
  return std::ranges::any_of(m_touches, [](const Touch& touch) { return touch.pointer == 0 && touch.began; });
}

bool Input::PointerWentUp() const {
  return std::ranges::any_of(m_touches, [](const Touch& touch) { return touch.pointer == 0 && touch.ended; });
}

bool Input::IsPointerHeld() const {
  return std::ranges::any_of(m_touches, [](const Touch& touch) { return touch.pointer == 0 && !touch.ended; });
}

void Input::BeginFrame() {
  m_events.clear();
  m_keysDown = m_keysUp = 0;
  std::erase_if(m_touches, [](const Touch& touch) { return touch.ended; });
  // Keeps only number and position; movement and the began flag start afresh.
  for (Touch& touch : m_touches) touch = {touch.pointer, touch.position};

  // Runs before the queue is read, so what it pushes counts in this frame and not the next.
  if (source) source();
  for (const InputEvent& event : m_queued) Accept(event);
  m_queued.clear();

  const bool attentive = Application::Get().IsFocused() && !Application::Get().IsPaused();
  // The exchange returns the previous state, so this runs only in the frame in which attention is
  // lost. Coming after the events, it also cancels a press that arrived in this same frame.
  if (std::exchange(m_attentive, attentive) && !attentive) {
    for (Touch& touch : m_touches) Cancel(touch);
    // No KeyUp is listed for these keys, and a release that arrives later does not count in
    // `m_keysUp`.
    m_keysHeld = 0;
  }
}

void Input::Accept(const InputEvent& event) {
  switch (event.kind) {
    case Kind::PointerDown:
    case Kind::PointerMove:
    case Kind::PointerUp:
    case Kind::PointerCancel: return AcceptPointer(event);
    case Kind::KeyDown:
      // Must precede the update of `m_keysHeld`: a repeat finds its bit already held and is masked
      // out, though its event is still listed.
      m_keysDown |= Bit(event.key) & ~m_keysHeld;
      m_keysHeld |= Bit(event.key);
      break;
    case Kind::KeyUp:
      m_keysUp |= Bit(event.key) & m_keysHeld;
      m_keysHeld &= ~Bit(event.key);
      break;
    case Kind::Wheel:
    case Kind::Text: break;
  }
  m_events.push_back(event);
}

void Input::AcceptPointer(const InputEvent& event) {
  // Ended touches are passed over, because a finger may lift and come down again within a frame
  // under the same number, which gives two touches.
  const auto held = std::ranges::find_if(
      m_touches, [&](const Touch& touch) { return touch.pointer == event.pointer && !touch.ended; });
  if (event.kind == Kind::PointerDown) {
    // Done before the push_back, which may invalidate `held`.
    if (held != m_touches.end()) Cancel(*held);
    m_touches.push_back({.pointer = event.pointer, .position = event.position, .began = true});
  } else if (held == m_touches.end()) {
    return;
  } else if (event.kind == Kind::PointerCancel) {
    return Cancel(*held);
  } else {
    // Several moves in a frame add up: from x = 10 to 14 and then 11 gives 4 - 3 = 1.
    held->delta += event.position - std::exchange(held->position, event.position);
    held->ended = event.kind == Kind::PointerUp;
  }
  if (event.pointer == 0) m_pointerPosition = event.position;
  m_events.push_back(event);
}

void Input::Cancel(Touch& touch) {
  // A touch that has already ended gets no second end.
  if (!std::exchange(touch.ended, true)) m_events.push_back({Kind::PointerCancel, touch.pointer, touch.position});
}

}  // namespace Engine
