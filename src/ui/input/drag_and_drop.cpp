/*
 * Carries a copy of a template along with a drag, and tells drop targets when a dragging pointer
 * enters or leaves them. OnBeginDrag makes the copy, OnDrag places it and OnEndDrag reports it,
 * with m_copy linking the three.
 */
#include "ui/input/drag_and_drop.h"

#include "content/assets_utils.h"
#include "platform/engine/canvas/canvas_group.h"
#include "platform/engine/canvas/screen_points.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/scene/fields.h"

namespace Zarn {

using namespace Engine;

STORED_TYPE(UIDragable);
STORED_TYPE(UIDropable);

void UIDragable::Describe(Fields<UIDragable>& fields) {
  fields.Add("copyPrefab", &UIDragable::copyPrefab)
      .Add("container", &UIDragable::container)
      .Add("renderCam", &UIDragable::renderCam);
}

void UIDragable::OnBeginDrag(PointerEvent& event) {
  // Cleared first, so that a drag without a template does not move the copy of the drag before.
  m_copy = nullptr;
  if (!copyPrefab) return;
  SceneObject& copy = AssetsUtils::NewSceneObject(*copyPrefab);
  copy.SetParent(container ? &container->GetSceneObject() : nullptr, false);
  // It stays under the finger, and would hide every target from it.
  copy.GetOrAddComponent<CanvasGroup>().blocksRaycasts = false;
  m_copy = &copy;
  beginHandler(&copy);
  // Places the copy at once, after beginHandler has run, instead of waiting for the first
  // movement.
  OnDrag(event);
}

void UIDragable::OnDrag(PointerEvent& event) {
  if (!m_copy) return;
  Transform& transform = m_copy->GetTransform();
  if (const auto point = ScreenPointToWorldPoint(transform, event.position, renderCam.Get())) {
    transform.SetPosition(*point);
  }
}

void UIDragable::OnEndDrag(PointerEvent&) {
  if (m_copy) endHandler(m_copy.Get());
}

void UIDropable::OnPointerEnter(PointerEvent& event) {
  if (event.dragging && event.draggedObject) enterHandler(event.draggedObject.Get());
}

void UIDropable::OnPointerExit(PointerEvent& event) {
  if (event.dragging && event.draggedObject) exitHandler(event.draggedObject.Get());
}

}  // namespace Zarn
