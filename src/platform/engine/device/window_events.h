#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/device/input.h"

namespace Engine {

/// Turns the system's events into those of `Input` and into the application's pause, focus and quit.
class WindowEvents {
 public:
  void Poll();

 private:
  /// The touch device and its number for the finger; the mouse counts as one more.
  using Finger = std::pair<SDL_TouchID, SDL_FingerID>;

  void Translate(const SDL_Event& event);
  void TranslateWindow(const SDL_WindowEvent& event);
  void TranslateFinger(InputEvent::Kind kind, const SDL_TouchFingerEvent& event);
  void PushPointer(InputEvent::Kind kind, Finger finger, Vector2 position);
  void CancelFingers();
  void ReadGravity();

  /// By pointer number; a free number has none.
  std::vector<std::optional<Finger>> m_fingers;
  Vector2 m_mousePosition{0};
  bool m_soughtSensor = false;
  std::unique_ptr<SDL_Sensor, void (*)(SDL_Sensor*)> m_sensor{nullptr, SDL_SensorClose};
};

}  // namespace Engine
