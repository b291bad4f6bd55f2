#pragma once

#include "platform/engine/render/camera.h"
#include "platform/engine/render/sprite_renderer.h"
#include "rig/engine_test.h"
#include "rig/picture.h"

/// A small black screen under a camera for which a unit is a pixel and the origin the lower left corner.
class CameraTest : public EngineTest {
 protected:
  static constexpr int kWidth = 200, kHeight = 100;
  static constexpr Engine::Color32 kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kWhite{}, kBlack{0, 0, 0};

  CameraTest();

  static Engine::Camera& AddCamera();
  /// A sprite that covers `area`, of the white texture unless another is given.
  static Engine::SpriteRenderer& AddBox(Rect area, Engine::Color32 color, Ref<Engine::Texture> texture = nullptr);

  Engine::Camera& camera = AddCamera();
};
