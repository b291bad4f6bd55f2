#pragma once

#include "platform/engine/canvas/graphic.h"

namespace Engine {

/// Confines the graphics below its object, as far as a canvas that overrides sorting, and the pointers that hit them.
class MaskBase : public Component, public RaycastFilter {
  OBJECT(Component, "Engine.UI.MaskBase");

  bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* camera) const override;

 private:
  void OnAttach() override { LayoutRect::Of(*this); }
};

/// Shows what is below only within its rectangle. It costs no draw call.
class RectMask : public MaskBase {
  OBJECT(MaskBase, "Engine.UI.RectMask");
};

/// Shows what is below only where the graphic on its own object is not transparent. It costs two draw calls.
class Mask : public MaskBase {
  OBJECT(MaskBase, "Engine.UI.Mask");

  static void Describe(Fields<Mask>& fields);

  bool showMaskGraphic = true;
};

}  // namespace Engine
