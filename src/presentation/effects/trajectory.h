#pragma once

#include "platform/engine/scene/transform.h"

namespace Zarn {

/// The flight of a thrown transform from where it stands to a target in its parent's plane: an even speed sideways
/// and an even acceleration `g` downwards. It flies at z 0, turned along its path.
///
/// Straight up or down there is no parabola: it moves evenly along the line and is not turned.
class Trajectory {
 public:
  /// `hSpeed` is the speed sideways, or along the line of a vertical flight.
  /// Each is a failure for a number that is not finite, and for a flight that would never arrive.
  void InitWithTargetSpeedG(Engine::Transform& transform, Vector3 targetPosition, float hSpeed, float g);
  void InitWithTargetDurationG(Engine::Transform& transform, Vector3 targetPosition, float duration, float g);

  /// Places the transform for `elapseTime`.
  void Update() const;

  /// The length of the flight, in seconds.
  float time = 0;
  float elapseTime = 0;

 private:
  Handle<Engine::Transform> m_transform;
  glm::dvec2 m_start{0};
  glm::dvec2 m_way{0};
  /// The height that gravity takes from the whole flight, and that the launch makes up for.
  double m_fall = 0;
};

}  // namespace Zarn
