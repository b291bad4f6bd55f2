/*
 * Turns pixels into world positions by intersecting the camera's ray with the plane through an
 * object's position, whose normal is its rotated z axis. Each conversion builds on the previous
 * one, world point, then local point, then rectangle test, and a miss travels along as an empty
 * optional.
 */
#include "platform/engine/canvas/screen_points.h"

#include "platform/engine/render/camera.h"

namespace Engine {

Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world) {
  return camera ? camera->WorldToScreenPoint(world) : world;
}

std::optional<Vector3> ScreenPointToWorldPoint(const Transform& plane, Vector2 screenPoint, const Camera* camera) {
  const Ray ray = camera ? camera->ScreenPointToRay(screenPoint) : Ray{{screenPoint, 0}};
  const Vector3 normal = plane.Rotation() * Vector3(0, 0, 1);
  // Solves for the distance at which the ray reaches the plane. A ray parallel to it has a zero
  // divisor, and NAN marks that case.
  const float distance =
      DivideOr(glm::dot(plane.Position() - ray.origin, normal), glm::dot(ray.direction, normal), NAN);
  // A negative distance lies behind the camera. Without a camera the sign does not matter, so a
  // plane on either side of z = 0 is hit.
  if (std::isnan(distance) || (camera && distance < 0)) return std::nullopt;
  return ray.origin + ray.direction * distance;
}

std::optional<Vector2> ScreenPointToLocalPoint(const Transform& plane, Vector2 screenPoint, const Camera* camera) {
  const auto world = ScreenPointToWorldPoint(plane, screenPoint, camera);
  if (!world) return std::nullopt;
  return Vector2(plane.InverseTransformPoint(*world));
}

bool ContainsScreenPoint(const LayoutRect& rect, Vector2 screenPoint, const Camera* camera) {
  // What is scaled to nothing maps every point onto its pivot.
  const Vector3 scale = rect.LossyScale();
  if (scale.x == 0 || scale.y == 0) return false;
  const auto local = ScreenPointToLocalPoint(rect, screenPoint, camera);
  return local && rect.GetRect().Contains(*local);
}

}  // namespace Engine
