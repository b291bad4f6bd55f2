#pragma once

#include <algorithm>

#include "platform/base/geometry.h"

namespace Engine {

/// One step of a critically damped spring, which takes a float or a vector most of the way to `target` in `smoothTime`
/// seconds and never past it. The caller carries `velocity` from step to step.
template <class Value>
Value SmoothDamp(Value current, Value target, Value& velocity, float smoothTime, float deltaTime) {
  const float rate = 2 / std::max(0.0001f, smoothTime);
  const float decay = std::exp(-rate * deltaTime);
  const Value distance = current - target;
  const Value push = (velocity + distance * rate) * deltaTime;
  const Value left = (distance + push) * decay;
  // Written so that a non-number, too, ends at the target.
  if (!(glm::dot(distance, left) >= 0)) {
    velocity = Value(0);
    return target;
  }
  velocity = (velocity - push * rate) * decay;
  return target + left;
}

}  // namespace Engine
