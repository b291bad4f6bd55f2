#pragma once

#include "platform/engine/render/render_texture.h"
#include "platform/engine/scene/component.h"

namespace Engine {

/// A half-line; its direction has length 1.
struct Ray {
  Vector3 origin{0};
  Vector3 direction{0, 0, 1};
};

/// Looks along its object's z axis and draws what it sees, through the `ImageEffect`s on the same object.
///
/// Screen points are pixels from the lowest corner of the screen (or of the target texture); viewport points run from 0
/// to 1 across the camera's own rectangle. The z of both is the distance in front of the camera.
class Camera : public Component {
  OBJECT(Component, "Engine.Camera");

  enum class ClearFlags { SolidColor, Nothing };

  static void Describe(Fields<Camera>& fields);

  /// The first enabled camera whose object has the tag "MainCamera"; null when there is none.
  static Camera* Main();

  /// `rect` in whole pixels, cut to the screen or the target texture.
  Rect PixelRect() const;
  float Aspect() const;
  /// The height of what is seen at that distance, in units of the world.
  float ViewHeightAt(float distance) const;
  Matrix WorldToClip() const;

  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  /// It starts on the near plane.
  Ray ScreenPointToRay(Vector2 screen) const;

  bool orthographic = false;
  /// Half the height of what an orthographic camera sees.
  float orthographicSize = 5;
  /// From bottom to top, in degrees.
  float fieldOfView = 60;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  /// The part of the screen that it draws into, in fractions.
  Rect rect{0, 0, 1, 1};
  /// Cameras draw in the order of their depths, those with a target texture first.
  float depth = 0;
  ClearFlags clearFlags = ClearFlags::SolidColor;
  Color backgroundColor{0, 0, 0, 1};
  /// A bit for each layer that it shows. Stored as that number or as a list of layer names.
  int cullingMask = -1;
  /// Drawn into in place of the screen.
  Ref<RenderTexture> targetTexture;

 private:
  void OnEnable() override;
  void OnDisable() override;

  /// The object's scale plays no part.
  Matrix WorldToCamera() const;
};

ENUM_NAMES(Camera::ClearFlags, "Engine.Camera.ClearFlags", SolidColor, Nothing);

}  // namespace Engine
