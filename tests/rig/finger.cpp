/*
 * Turns a player's gestures into input events and runs a frame after each, so a test sees the
 * effect at once. Press and MoveTo keep the place in m_position, and Do sends it with the finger's
 * number, so Release lifts where the last move ended.
 */
#include "rig/finger.h"

#include "platform/base/failure.h"
#include "platform/engine/canvas/canvas.h"
#include "platform/engine/canvas/screen_points.h"
#include "platform/engine/scene/application.h"

using namespace Engine;

Vector2 Finger::On(const SceneObject& object, Vector2 place) {
  // Layout that is still pending would give the object's former place.
  Canvas::ForceUpdate();
  const auto& rect = object.RequireComponent<LayoutRect>();
  // For a rectangle of 200 by 50 from (-100, -25), the place (0.5, 0.5) gives the local point (0,
  // 0).
  const Vector3 world = rect.TransformPoint({rect.GetRect().Min() + rect.Size() * place, 0});
  return WorldToScreenPoint(Require(Canvas::Around(&object)).EventCamera(), world);
}

Vector2 Finger::On(std::string_view path, Vector2 place) {
  const SceneObject* object = SceneObject::Find(path);
  if (!object) Fail("there is no active object \"{}\" to touch", path);
  return On(*object, place);
}

Finger& Finger::Press(Vector2 position) {
  m_position = position;
  return Do(InputEvent::Kind::PointerDown);
}

Finger& Finger::MoveTo(Vector2 position, int frames) {
  const Vector2 start = m_position;
  for (int frame = 1; frame <= frames; ++frame) {
    // Counted from the start, so rounding does not add up: 0 to 100 in 4 frames gives 25, 50, 75
    // and 100.
    m_position = start + (position - start) * static_cast<float>(frame) / static_cast<float>(frames);
    Do(InputEvent::Kind::PointerMove);
  }
  return *this;
}

Finger& Finger::Hold(int frames) {
  for (int frame = 0; frame < frames; ++frame) Application::Get().Step(kFrame);
  return *this;
}

Finger& Finger::Release() { return Do(InputEvent::Kind::PointerUp); }

Finger& Finger::Scroll(Vector2 position, Vector2 notches) {
  Input::Get().Push({.kind = InputEvent::Kind::Wheel, .position = position, .scroll = notches});
  return Hold(1);
}

Finger& Finger::Type(std::string text) {
  Input::Get().PushText(std::move(text));
  return Hold(1);
}

Finger& Finger::Hit(Key key, bool shift, bool control) {
  Input::Get().PushKey(key, shift, control);
  return Hold(1);
}

Finger& Finger::Do(InputEvent::Kind kind) {
  Input::Get().PushPointer(kind, m_position, m_pointer);
  return Hold(1);
}
