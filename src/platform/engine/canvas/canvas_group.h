#pragma once

#include "platform/engine/scene/scene_object.h"

namespace Engine {

/// Fades, locks or lets pointers pass through everything on its object and below it.
class CanvasGroup : public Component {
  OBJECT(Component, "Engine.CanvasGroup");

  static void Describe(Fields<CanvasGroup>& fields);

  /// Whether all the groups that count for the object have that switch on.
  static bool AllowInteraction(const SceneObject& object) { return AllHave(&CanvasGroup::interactable, object); }
  static bool AllowRaycasts(const SceneObject& object) { return AllHave(&CanvasGroup::blocksRaycasts, object); }

  float alpha = 1;
  /// Off: the widgets are locked.
  bool interactable = true;
  /// Off: pointers go through to what lies behind.
  bool blocksRaycasts = true;
  /// The groups further up do not count here.
  bool ignoreParentGroups = false;

 private:
  static bool AllHave(bool CanvasGroup::*setting, const SceneObject& object);
};

}  // namespace Engine
