/*
 * Forwards pointer events to callbacks, in two forms. UIDragHandler hands over the event itself,
 * so a receiver can read whatever it holds, while Drag reduces it to two numbers. Neither keeps
 * any state between the steps of a drag.
 */
#pragma once

#include "platform/base/callback.h"
#include "platform/engine/input/handlers.h"

namespace Zarn {

/// Reports the drags that begin on its object, each step with its pointer event.
class UIDragHandler : public Engine::Component, public Engine::DragHandler {
  OBJECT(Component, "Zarn.UIDragHandler");

  using OnUIBeginDragDelegate = Callback<void(Ref<Engine::PointerEvent>), "Zarn.UIDragHandler.OnUIBeginDragDelegate">;
  using OnUIDragDelegate = Callback<void(Ref<Engine::PointerEvent>), "Zarn.UIDragHandler.OnUIDragDelegate">;
  using OnUIEndDragDelegate = Callback<void(Ref<Engine::PointerEvent>), "Zarn.UIDragHandler.OnUIEndDragDelegate">;

  void OnBeginDrag(Engine::PointerEvent& event) override { OnUIBeginDrag(&event); }
  void OnDrag(Engine::PointerEvent& event) override { OnUIDrag(&event); }
  void OnEndDrag(Engine::PointerEvent& event) override { OnUIEndDrag(&event); }

  OnUIBeginDragDelegate OnUIBeginDrag;
  OnUIDragDelegate OnUIDrag;
  OnUIEndDragDelegate OnUIEndDrag;
};

/// Reports drags and clicks by their place on the screen. A drop on it goes no further.
class Drag : public Engine::Component,
             public Engine::DragHandler,
             public Engine::DropHandler,
             public Engine::ClickHandler {
  OBJECT(Component, "Zarn.Drag");

  using OnDragBeginDelegate = Callback<void(float, float), "Zarn.Drag.OnDragBeginDelegate">;
  using OnDragingDelegate = Callback<void(float, float), "Zarn.Drag.OnDragingDelegate">;
  using OnDragEndDelegate = Callback<void(float, float), "Zarn.Drag.OnDragEndDelegate">;
  using OnClickDelegate = Callback<void(float, float), "Zarn.Drag.OnClickDelegate">;

  static void Describe(Engine::Fields<Drag>& fields);

  void OnBeginDrag(Engine::PointerEvent& event) override { OnDragBegin(event.position.x, event.position.y); }
  void OnDrag(Engine::PointerEvent& event) override { OnDraging(event.position.x, event.position.y); }
  void OnEndDrag(Engine::PointerEvent& event) override { OnDragEnd(event.position.x, event.position.y); }
  // Left empty on purpose of the interface: implementing it makes this object a drop handler,
  // though no callback is told.
  void OnDrop(Engine::PointerEvent&) override {}
  // Unlike the drag methods above, this one tests its callback before calling it.
  void OnPointerClick(Engine::PointerEvent& event) override;

  // The numbers are x and y of the pointer, not a distance. After a begin at (100, 200) and an end
  // at (180, 200), a receiver that wants the 80 in between must have kept the first position.
  OnDragBeginDelegate OnDragBegin;
  OnDragingDelegate OnDraging;
  OnDragEndDelegate OnDragEnd;
  OnClickDelegate OnClick;

  /// Only stored.
  Handle<Engine::SceneObject> drag_icon;
};

}  // namespace Zarn
