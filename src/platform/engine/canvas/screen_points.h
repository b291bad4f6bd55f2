#pragma once

#include <optional>

#include "platform/engine/canvas/layout_rect.h"

// Between the screen, in pixels from its lower left corner, and interface objects. `camera` is the canvas's event
// camera: null for an overlay, whose world units are pixels.

namespace Engine {

class Camera;

Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);

/// Where the line of sight through the point meets the object's plane; nothing when it never does.
std::optional<Vector3> ScreenPointToWorldPoint(const Transform& plane, Vector2 screenPoint, const Camera* camera);
/// The same in the object's own space.
std::optional<Vector2> ScreenPointToLocalPoint(const Transform& plane, Vector2 screenPoint, const Camera* camera);
bool ContainsScreenPoint(const LayoutRect& rect, Vector2 screenPoint, const Camera* camera);

}  // namespace Engine
