/*
 * Moves a transform along a path that is fully fixed by start, way, fall and duration. The speed
 * variant only works out a duration and passes it on, and the placing depends on nothing but those
 * values and the elapsed time, so it can be repeated or run backwards. One of the two set-up calls
 * has to come first.
 */
#include "presentation/effects/trajectory.h"

#include <cmath>

#include "platform/base/failure.h"
#include "platform/base/numbers.h"

namespace Zarn {

void Trajectory::InitWithTargetSpeedG(Engine::Transform& transform, Vector3 targetPosition, float hSpeed, float g) {
  // Written as a negation so that a NaN speed fails too.
  if (!(hSpeed > 0)) Fail("a flight needs a speed above 0, not {}", hSpeed);
  const Vector3 way = targetPosition - transform.LocalPosition();
  InitWithTargetDurationG(transform, targetPosition, std::abs(way.x != 0 ? way.x : way.y) / hSpeed, g);
}

void Trajectory::InitWithTargetDurationG(Engine::Transform& transform, Vector3 targetPosition, float duration,
                                         float g) {
  m_transform = &transform;
  m_start = Vector2(transform.LocalPosition());
  m_way = glm::dvec2(Vector2(targetPosition)) - m_start;
  time = std::max(duration, 0.f);
  // With g 10 and 2 seconds this is 20, which lifts the midpoint by 20 * 0.5 * 0.5 = 5 above the
  // straight line.
  m_fall = m_way.x != 0 ? 0.5 * g * time * time : 0;
  if (!std::isfinite(static_cast<float>(m_way.x + m_way.y + m_fall + time))) {
    Fail("a flight needs a finite target, time and gravity");
  }
}

void Trajectory::Update() const {
  // In shares of the flight, which unlike an angle and a speed are defined for the steepest and the shortest.
  const double share = DivideOr(elapseTime, time, 1);
  if (m_way.x != 0) {
    const double slope = (m_way.y + m_fall * (1 - 2 * share)) / m_way.x;
    m_transform->SetLocalEulerAngles({0, 0, glm::degrees(std::atan(slope))});
  }
  const glm::dvec2 point = m_start + m_way * share;
  m_transform->SetLocalPosition({point.x, point.y + m_fall * share * (1 - share), 0});
}

}  // namespace Zarn
