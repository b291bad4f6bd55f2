#pragma once

#include <string>

#include "platform/engine/device/input.h"
#include "platform/engine/scene/scene_object.h"

/// A player's finger: it works the running application through its raw input, and each action runs one frame unless
/// it says otherwise. Positions are pixels from the screen's lower left corner. Fingers that are down together need
/// different numbers.
///
///     Finger().Tap(Finger::On("Panel/Button"));
class Finger {
 public:
  /// The length of its frames, as in `EngineTest`.
  static constexpr float kFrame = 0.020001f;

  explicit Finger(int pointer = 0) : m_pointer(pointer) {}

  /// Where the middle of an interface object is on the screen, or another point of it: (0, 0) is its lower left corner.
  static Vector2 On(const Engine::SceneObject& object, Vector2 place = Vector2(0.5f));
  /// The same of the object that `SceneObject::Find` gives.
  static Vector2 On(std::string_view path, Vector2 place = Vector2(0.5f));

  Finger& Press(Vector2 position);
  /// In equal steps, one a frame.
  Finger& MoveTo(Vector2 position, int frames = 1);
  Finger& MoveBy(Vector2 distance, int frames = 1) { return MoveTo(m_position + distance, frames); }
  /// Stays where it is, as before a release that is to be no fling.
  Finger& Hold(int frames);
  Finger& Release();

  Finger& Tap(Vector2 position) { return Press(position).Release(); }
  /// Lifts while still moving. What is dragged misses the first step, or as many as the drag threshold takes.
  Finger& Drag(Vector2 from, Vector2 to, int frames = 10) { return Press(from).MoveTo(to, frames).Release(); }
  Finger& Scroll(Vector2 position, Vector2 notches);

  Finger& Type(std::string text);
  Finger& Hit(Engine::Key key, bool shift = false, bool control = false);

 private:
  Finger& Do(Engine::InputEvent::Kind kind);

  int m_pointer;
  Vector2 m_position{0};
};
