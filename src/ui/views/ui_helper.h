#pragma once

#include "platform/engine/canvas/canvas.h"
#include "platform/engine/widgets/button.h"
#include "platform/engine/widgets/image.h"

namespace Zarn {

/// Makes interface objects for scripts that build a screen in code. A parent may be null.
class UIHelper : public Object {
  OBJECT(Object, "Zarn.UIHelper");

  struct Placement {
    Vector2 sizeDelta;
    Vector2 anchorMin;
    Vector2 anchorMax;
    Vector2 pivot;
    /// Counted from the anchors.
    Vector3 position;
    Engine::Transform* parent;
  };

  static Engine::Image& CreateImage(const std::string& name, Color color, const Placement& placement);
  /// In transparent black it has no image and no transition.
  static Engine::Button& CreateButton(const std::string& name, Color color, const Placement& placement);
  /// An object that clips its children to its rectangle.
  static Engine::SceneObject& CreateMask(const std::string& name, const Placement& placement);
  /// It covers its parent and receives pointers.
  static Engine::Canvas& CreateCanvas(const std::string& name, Engine::Transform* parent);
  /// Scaled by 100, so that a pixel of the sprite is a unit of the interface.
  static Engine::SceneObject& CreateSpriteRenderer(const std::string& name, Engine::Transform* parent,
                                                   Ref<Engine::Sprite> sprite);
};

}  // namespace Zarn
