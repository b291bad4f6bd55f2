/*
 * Stores the two sides of a sheet and gives the helpers that show, hide and align pages.
 */
#include "presentation/book/paper.h"

#include "platform/engine/canvas/canvas_group.h"
#include "platform/engine/scene/fields.h"

using namespace Engine;

STORED_TYPE(Paper);

void Paper::Describe(Fields<Paper>& fields) { fields.Add("Front", &Paper::Front).Add("Back", &Paper::Back); }

void BookUtility::ShowPage(SceneObject& page) {
  auto& group = page.RequireComponent<CanvasGroup>();
  group.alpha = 1;
  group.blocksRaycasts = true;
}

void BookUtility::HidePage(SceneObject& page) {
  auto& group = page.RequireComponent<CanvasGroup>();
  group.alpha = 0;
  // A transparent group can still take raycasts, so this changes together with the alpha.
  group.blocksRaycasts = false;
  page.SetSiblingIndex(0);
}

void BookUtility::CopyTransform(const Transform& from, Transform& to) {
  // In a dialog that grows from nothing all world positions are the same at first.
  if (from.Parent() == to.Parent()) {
    to.SetLocalPosition(from.LocalPosition());
  } else {
    to.SetPosition(from.Position());
  }
  to.SetRotation(from.Rotation());
  // Parents of different scale give the same local scale a different size on screen.
  to.SetLocalScale(from.LocalScale());
}
