#pragma once

#include <array>

#include "platform/engine/render/camera.h"
#include "platform/engine/scene/scene_object.h"

namespace Zarn {

/// Sizes a camera so that the interface root's reference area just fits the screen, and covers what is left over at two
/// sides with the sprites "UI/Border/border_left" and so on. It fits when it starts, not when the screen changes.
class CameraSize : public Engine::Component {
  OBJECT(Component, "Zarn.CameraSize");

  static void Describe(Engine::Fields<CameraSize>& fields);

  /// With both switches off this only hides the borders.
  void ResizeOrthographicSize();
  void SetFieldOfView(float value) { camera->fieldOfView = value; }
  /// Each shows or hides a pair of borders, as far as they exist.
  void DisplayLeftImage(bool shown);
  void DisplayTopImage(bool shown);
  /// Loads the borders' sprites anew, as after an update.
  void RefreshBorderImage();

  bool enableLeftRightBlackEdge = true;
  bool enableTopBottomBlackEdge = true;
  Handle<Engine::Camera> camera;

 private:
  enum Side { Top, Bottom, Left, Right };

  void Awake() override;
  void Start() override { ResizeOrthographicSize(); }

  void FitPair(std::array<Side, 2> sides, bool enabled, float thickness);
  void DisplayPair(std::array<Side, 2> sides, bool shown);
  void MakeBorder(Side side, float thickness);

  Vector2 m_referenceResolution{0};
  float m_referencePixelsPerUnit = 0;
  std::array<Handle<Engine::SceneObject>, 4> m_borders;
};

}  // namespace Zarn
