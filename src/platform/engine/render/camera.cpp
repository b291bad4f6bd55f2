/*
 * Works out where a camera draws and converts points between world, viewport and screen. The pixel
 * rectangle gives the aspect, and the aspect with `ViewHeightAt` gives the extent of the view; the
 * projection matrix and the point conversions both build on these, so they must change together.
 * Screen conversions are the viewport ones with the pixel rectangle applied on top.
 */
#include "platform/engine/render/camera.h"

#include <algorithm>

#include "platform/engine/device/screen.h"
#include "platform/engine/render/stage.h"
#include "platform/engine/scene/application.h"
#include "platform/engine/scene/fields.h"

namespace Engine {
namespace {

struct StoredMask {
  static StoredMask FromJson(const Json& json) {
    // A number is the finished mask. A list is turned into bits by layer index, so layers 0 and 3
    // give 1 | 8 = 9.
    if (json.IsNumber()) return {json.Int()};
    unsigned bits = 0;
    for (const Json& layer : json.Elements()) bits |= 1u << Application::Get().Settings().LayerIndex(layer.Text());
    return {static_cast<int>(bits)};
  }

  int bits;
};

Vector2 Divide(Vector2 dividend, Vector2 divisor) {
  return {DivideOr(dividend.x, divisor.x, 0), DivideOr(dividend.y, divisor.y, 0)};
}

}  // namespace

STORED_TYPE(Camera);

void Camera::Describe(Fields<Camera>& fields) {
  fields.Add("orthographic", &Camera::orthographic)
      .Add("orthographicSize", &Camera::orthographicSize)
      .Add("fieldOfView", &Camera::fieldOfView)
      .Add("nearClipPlane", &Camera::nearClipPlane)
      .Add("farClipPlane", &Camera::farClipPlane)
      .Add("rect", &Camera::rect)
      .Add("depth", &Camera::depth)
      .Add("clearFlags", &Camera::clearFlags)
      .Add("backgroundColor", &Camera::backgroundColor)
      .Add(
          "cullingMask", [](const Camera& camera) { return StoredMask{camera.cullingMask}; },
          [](Camera& camera, StoredMask mask) { camera.cullingMask = mask.bits; });
}

Camera* Camera::Main() {
  for (Camera* camera : Stage::Get().Cameras()) {
    if (camera->GetSceneObject().tag == "MainCamera") return camera;
  }
  return nullptr;
}

Rect Camera::PixelRect() const {
  const Vector2 size = IsAlive(targetTexture) ? targetTexture->Size() : Screen::Size();
  // Rounding the corners, not the size, makes two cameras that share an edge agree on it: at 0.5
  // of 1001 pixels both get the same whole number, with neither gap nor overlap.
  const auto toPixels = [&](Vector2 at) { return glm::round(Vector2(Clamp01(at.x), Clamp01(at.y)) * size); };
  const Vector2 low = toPixels(rect.Min());
  // A rectangle of negative size becomes an empty one here.
  return Rect::Between(low, glm::max(low, toPixels(rect.Max())));
}

float Camera::Aspect() const {
  const Rect pixels = PixelRect();
  return DivideOr(pixels.width, pixels.height, 1);
}

float Camera::ViewHeightAt(float distance) const {
  if (orthographic) return 2 * orthographicSize;
  // The clamp keeps the height above zero and the tangent finite. At 60 degrees and distance 1 the
  // height is 2 * tan(30°), about 1.155.
  return 2 * distance * std::tan(glm::radians(std::clamp(fieldOfView, 0.001f, 179.f)) / 2);
}

Matrix Camera::WorldToClip() const {
  // Distance 1 is enough for a perspective view too, because the later division by w scales by the
  // real distance.
  const float height = ViewHeightAt(1);
  const float perDepth = DivideOr(1, farClipPlane - nearClipPlane, 0);
  Matrix projection(0);
  projection[0][0] = DivideOr(2, height * Aspect(), 0);
  projection[1][1] = DivideOr(2, height, 0);
  if (orthographic) {
    // Depth goes linearly from -1 on the near plane to 1 on the far plane, the range that OpenGL
    // clips to.
    projection[2][2] = 2 * perDepth;
    projection[3][2] = -(farClipPlane + nearClipPlane) * perDepth;
    projection[3][3] = 1;
  } else {
    // On the near plane this row gives -near and on the far plane far; divided by w, which is the
    // distance, they become -1 and 1.
    projection[2][2] = (farClipPlane + nearClipPlane) * perDepth;
    projection[3][2] = -2 * farClipPlane * nearClipPlane * perDepth;
    // Copies the distance into w. It is positive in front, as the camera looks along its positive
    // z axis.
    projection[2][3] = 1;
  }
  return projection * WorldToCamera();
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Vector3 seen = MultiplyPoint(WorldToCamera(), world);
  // Adding 0.5 moves the middle of the view from 0 to the viewport's centre. In perspective the
  // height is negative behind the camera, so such points come out mirrored; check that z is
  // positive before using x and y.
  return {Divide(seen, ViewHeightAt(seen.z) * Vector2(Aspect(), 1)) + 0.5f, seen.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  const Vector2 across = (Vector2(viewport) - 0.5f) * ViewHeightAt(viewport.z) * Vector2(Aspect(), 1);
  return GetTransform().Position() + GetTransform().Rotation() * Vector3(across, viewport.z);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Rect pixels = PixelRect();
  const Vector3 viewport = WorldToViewportPoint(world);
  return {pixels.Min() + Vector2(viewport) * pixels.Size(), viewport.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  const Rect pixels = PixelRect();
  return ViewportToWorldPoint({Divide(Vector2(screen) - pixels.Min(), pixels.Size()), screen.z});
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
  const Rect pixels = PixelRect();
  const Vector2 offCenter = Divide(screen - pixels.Center(), pixels.Size()) * Vector2(Aspect(), 1);
  // Orthographic rays are all parallel to the axis. In perspective the heading runs through the
  // point at distance 1: at the top edge with 60 degrees it rises 0.5 * 1.155 = 0.577, which is 30
  // degrees.
  const Vector3 heading(orthographic ? Vector2(0) : offCenter * ViewHeightAt(1), 1);
  return {ScreenToWorldPoint({screen, nearClipPlane}), GetTransform().Rotation() * glm::normalize(heading)};
}

void Camera::OnEnable() { Stage::Get().m_cameras.push_back(this); }
void Camera::OnDisable() { std::erase(Stage::Get().m_cameras, this); }

Matrix Camera::WorldToCamera() const {
  const Quaternion undo = glm::conjugate(GetTransform().Rotation());
  // The inverse of turning and then moving is to turn back both the point and the negated
  // position. The conjugate equals the inverse only while the rotation has length 1.
  return Placement(undo * -GetTransform().Position(), undo, Vector3(1));
}

}  // namespace Engine
