#pragma once

#include "platform/engine/render/render_texture.h"
#include "platform/engine/scene/component.h"

namespace Engine {

/// A post-processing step of the camera on the same object. The enabled ones run in the order of the components.
class ImageEffect : public Component {
  OBJECT(Component, "Engine.ImageEffect");

  /// Fills `destination` from `source`, the picture so far, usually by `Painter::Blit`. After a failure, which is
  /// logged, the picture passes unchanged.
  virtual void RenderImage(RenderTexture& source, RenderTexture& destination) = 0;
};

}  // namespace Engine
