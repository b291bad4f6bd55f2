#pragma once

#include "platform/engine/render/camera.h"

namespace Zarn {

/// When it wakes, narrows the viewport of the camera on its object to the shape of the design size, in the middle.
class CameraMatch : public Engine::Component {
  OBJECT(Component, "Zarn.CameraMatch");

  static constexpr float DevelopWidth = 1334;
  static constexpr float DevelopHeigh = 750;

  /// For the size that the screen had at the first fit.
  static void FitCamera(Engine::Camera& camera);

 private:
  void Awake() override;
};

}  // namespace Zarn
