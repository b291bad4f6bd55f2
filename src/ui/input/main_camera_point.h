#pragma once

#include "platform/engine/canvas/screen_points.h"
#include "platform/engine/render/camera.h"

namespace Zarn {

/// A point of the screen in the space of `plane` as the main camera sees that; its origin when it is seen edge-on.
inline Vector2 MainCameraPoint(const Engine::Transform& plane, Vector2 screenPoint) {
  return Engine::ScreenPointToLocalPoint(plane, screenPoint, Engine::Camera::Main()).value_or(Vector2(0));
}

}  // namespace Zarn
