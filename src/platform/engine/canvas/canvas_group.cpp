/*
 * Answers whether a switch is on for an object by walking from it to the top of the tree and
 * asking the enabled groups on the way.
 */
#include "platform/engine/canvas/canvas_group.h"

#include "platform/engine/scene/fields.h"

namespace Engine {

STORED_TYPE(CanvasGroup);

void CanvasGroup::Describe(Fields<CanvasGroup>& fields) {
  fields.Add("alpha", &CanvasGroup::alpha)
      .Add("interactable", &CanvasGroup::interactable)
      .Add("blocksRaycasts", &CanvasGroup::blocksRaycasts)
      .Add("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

bool CanvasGroup::AllHave(bool CanvasGroup::*setting, const SceneObject& object) {
  for (const SceneObject* above = &object; above; above = above->Parent()) {
    const auto* group = above->GetComponent<CanvasGroup>();
    if (!group || !group->IsEnabled()) continue;
    if (!(group->*setting)) return false;
    // Tested after the switch, so a group that ignores its parents still counts itself.
    if (group->ignoreParentGroups) break;
  }
  return true;
}

}  // namespace Engine
