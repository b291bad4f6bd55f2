#pragma once

#include "platform/engine/canvas/layout_rect.h"

namespace Zarn {

/// Nudges an element by each change of the phone's tilt, and lets it drift back to where it started.
class AccelerationUI : public Engine::Component {
  OBJECT(Component, "Zarn.AccelerationUI");

  static void Describe(Engine::Fields<AccelerationUI>& fields);

  /// What the phone was tilted by while this was off causes no jump.
  void EnableGyro(bool follow);

  /// The element and its place of rest in the world; at the start they become its own.
  Handle<Engine::LayoutRect> tsf;
  Vector3 initPos{0};
  /// Units of the world per unit of gravity.
  float sensitive = 300;
  float maxOffsetDisX = 30;
  float maxOffsetDisY = 30;
  /// How fast it follows, per second, and the seconds that it takes to drift back.
  float fTimeScale = 20;
  float fSmoothTime = 1;

 private:
  void Start() override;
  void Update() override;

  bool m_follows = true;
  Vector3 m_lastGravity{0};
  Vector3 m_velocity{0};
};

}  // namespace Zarn

/// Keeps an object away from where it started by the phone's tilt to the right and upwards.
class GyroscopeMove : public Engine::Component {
  OBJECT(Component, "GyroscopeMove");

  static void Describe(Engine::Fields<GyroscopeMove>& fields);

  /// At full tilt: in the world for an interface object, and in its parent's space for any other.
  float range = 0.5f;

 private:
  void Start() override;
  void Update() override;

  Vector2 m_origin{0};
};
