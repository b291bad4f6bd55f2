#pragma once

#include "platform/base/callback.h"
#include "platform/engine/input/handlers.h"
#include "platform/engine/physics/collider_presses.h"

namespace Zarn {

/// Reports the clicks on its object, and can then pass them on to what lies beneath.
class UIClickHandler : public Engine::Component, public Engine::ClickHandler {
  OBJECT(Component, "Zarn.UIClickHandler");

  using OnUIClickDelegate = Callback<void(Ref<Engine::PointerEvent>), "Zarn.UIClickHandler.OnUIClickDelegate">;

  static void Describe(Engine::Fields<UIClickHandler>& fields);

  void OnPointerClick(Engine::PointerEvent& event) override;

  OnUIClickDelegate OnUIClick;
  /// To the first object beneath that handles clicks or, with `EnablePassAll` too, to all of them.
  bool enableEventPass = false;
  bool EnablePassAll = false;
};

/// Reports the back key.
class UIKeyHandler : public Engine::Component {
  OBJECT(Component, "Zarn.UIKeyHandler");

  using OnUIKeyEscape = Callback<void(), "Zarn.UIKeyHandler.OnUIKeyEscape">;

  OnUIKeyEscape OnUIKeyEscapeCallback;

 private:
  void Update() override;
};

/// Reports the presses on an object of the world, to which it gives a box collider if need be.
class SpriteTouch : public Engine::Component, public Engine::ColliderPressHandler {
  OBJECT(Component, "Zarn.SpriteTouch");

  using OnMouseDownDelegate = Callback<void(Ref<Engine::SceneObject>), "Zarn.SpriteTouch.OnMouseDownDelegate">;
  using OnMouseUpDelegate = Callback<void(Ref<Engine::SceneObject>), "Zarn.SpriteTouch.OnMouseUpDelegate">;

  void OnColliderDown() override { OnTouchDown(&GetSceneObject()); }
  void OnColliderUp() override { OnTouchUp(&GetSceneObject()); }

  OnMouseDownDelegate OnTouchDown;
  OnMouseUpDelegate OnTouchUp;

 private:
  void Start() override;
  void OnEnable() override;

  Handle<Engine::BoxCollider2D> m_collider;
};

}  // namespace Zarn
