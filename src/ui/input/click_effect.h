#pragma once

#include "platform/engine/canvas/canvas.h"

/// Leaves an effect wherever the screen is touched, while the main camera has perspective.
class UIClickEffect : public Engine::Component {
  OBJECT(Component, "UIClickEffect");

  /// Made at the start; a touch is converted to its space.
  Handle<Engine::Canvas> canvas;

 private:
  void Start() override;
  void Update() override;
};
