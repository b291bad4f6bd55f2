#pragma once

#include "platform/base/callback.h"
#include "platform/engine/input/handlers.h"

namespace Zarn {

/// A drag that begins on its object carries a new copy of a template, which is the scripts' to remove afterwards.
class UIDragable : public Engine::Component, public Engine::DragHandler {
  OBJECT(Component, "Zarn.UIDragable");

  using VoidDelegate = Callback<void(Ref<Engine::SceneObject>), "Zarn.UIDragable.VoidDelegate">;

  static void Describe(Engine::Fields<UIDragable>& fields);

  void OnBeginDrag(Engine::PointerEvent& event) override;
  void OnDrag(Engine::PointerEvent& event) override;
  void OnEndDrag(Engine::PointerEvent& event) override;

  Handle<Engine::SceneObject> copyPrefab;
  /// The copy's parent, and the camera that shows that (none for an overlay).
  Handle<Engine::Transform> container;
  Handle<Engine::Camera> renderCam;
  /// Both get the copy.
  VoidDelegate beginHandler;
  VoidDelegate endHandler;

 private:
  Handle<Engine::SceneObject> m_copy;
};

/// A target for drags. Its handlers get the object on which the drag began.
class UIDropable : public Engine::Component, public Engine::HoverHandler, public Engine::DropHandler {
  OBJECT(Component, "Zarn.UIDropable");

  using VoidDelegate = Callback<void(Ref<Engine::SceneObject>), "Zarn.UIDropable.VoidDelegate">;

  void OnPointerEnter(Engine::PointerEvent& event) override;
  void OnPointerExit(Engine::PointerEvent& event) override;
  void OnDrop(Engine::PointerEvent& event) override { dropHandler(event.draggedObject.Get()); }

  VoidDelegate enterHandler;
  VoidDelegate exitHandler;
  VoidDelegate dropHandler;
};

}  // namespace Zarn
