#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/enum_names.h"
#include "platform/base/geometry.h"
#include "platform/engine/scene/service.h"

namespace Engine {

/// `Escape` is also a phone's back key. The letters are those of the editing shortcuts.
enum class Key { Escape, Return, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End, A, C, V, X };
ENUM_NAMES(Key, "Engine.Key", Escape, Return, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End, A, C, V, X);

/// One thing that the user did. The mouse is a finger while its left button is held, and does not hover.
struct InputEvent {
  enum class Kind {
    PointerDown,
    PointerMove,
    PointerUp,
    /// The pointer is gone without having been lifted, as when the window loses the focus.
    PointerCancel,
    Wheel,
    /// Comes again and again while the key is held.
    KeyDown,
    KeyUp,
    Text,
  };

  Kind kind;
  /// The lowest number, from 0, that was free when the finger came down.
  int pointer = 0;
  /// Of a pointer or the wheel, in pixels from the screen's lower left corner.
  Vector2 position{0};
  /// In notches; y is positive away from the user.
  Vector2 scroll{0};
  Key key = Key::Escape;
  bool shift = false;
  bool control = false;
  /// What was typed, in UTF-8.
  std::string text;
};

/// A finger on the screen. One that has ended is listed for that frame still.
struct Touch {
  int pointer = 0;
  Vector2 position{0};
  /// Its movement in this frame.
  Vector2 delta{0};
  /// In this frame; a quick tap has both.
  bool began = false;
  bool ended = false;
};

/// The service that holds the raw input of the frame. It takes its turn in `Phase::Input` when it is first asked for,
/// so a reader in that phase asks for it before adding its own work.
class Input {
 public:
  static Input& Get() { return Service<Input>(); }
  Input();

  /// Queues an event for the next frame: how the window and the tests feed it.
  void Push(InputEvent event) { m_queued.push_back(std::move(event)); }
  void PushPointer(InputEvent::Kind kind, Vector2 position, int pointer = 0) { Push({kind, pointer, position}); }
  /// A press and its release.
  void PushKey(Key key, bool shift = false, bool control = false);
  void PushText(std::string text) { Push({.kind = InputEvent::Kind::Text, .text = std::move(text)}); }

  /// This frame's, in order. They are consistent: a pointer moves and ends only while it is down, one that comes down
  /// twice is cancelled in between, and all are cancelled when the application loses the focus or is paused.
  const std::vector<InputEvent>& Events() const { return m_events; }
  /// In the order in which they came down.
  const std::vector<Touch>& Touches() const { return m_touches; }

  /// Pointer 0, which is the mouse or the first finger: where it was last, and what it did in this frame.
  Vector2 PointerPosition() const { return m_pointerPosition; }
  bool PointerWentDown() const;
  bool PointerWentUp() const;
  bool IsPointerHeld() const;

  /// In this frame; repeats do not count.
  bool KeyWentDown(Key key) const { return m_keysDown & Bit(key); }
  bool KeyWentUp(Key key) const { return m_keysUp & Bit(key); }
  bool IsKeyHeld(Key key) const { return m_keysHeld & Bit(key); }

  bool HasGravitySensor() const { return m_gravity.has_value(); }
  /// In units of the earth's, along the screen's axes; zero without a sensor or while it is off.
  Vector3 Gravity() const { return gravityEnabled ? m_gravity.value_or(Vector3(0)) : Vector3(0); }
  /// A reading of the sensor, which thereby exists.
  void SetGravity(Vector3 gravity) { m_gravity = gravity; }

  bool gravityEnabled = false;
  /// Set while an input field has the focus: the system then sends text, and a phone shows its keyboard.
  bool wantsText = false;
  /// Called as a frame begins, to push what has happened.
  std::function<void()> source;

 private:
  static unsigned Bit(Key key) { return 1u << static_cast<int>(key); }

  void BeginFrame();
  void Accept(const InputEvent& event);
  void AcceptPointer(const InputEvent& event);
  void Cancel(Touch& touch);

  std::vector<InputEvent> m_queued;
  std::vector<InputEvent> m_events;
  std::vector<Touch> m_touches;
  Vector2 m_pointerPosition{0};
  unsigned m_keysDown = 0;
  unsigned m_keysUp = 0;
  unsigned m_keysHeld = 0;
  bool m_attentive = true;
  std::optional<Vector3> m_gravity;
};

}  // namespace Engine
