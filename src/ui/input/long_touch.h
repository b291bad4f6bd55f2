#pragma once

#include <optional>

#include "platform/bridge/reference.h"
#include "platform/engine/input/handlers.h"
#include "platform/engine/scene/actions.h"

namespace Zarn {

/// Hears what the handlers of a `UILongTouch` hear, each time after them.
class UILongTouchDelegate : public Object {
  OBJECT(Object, "Zarn.UILongTouchDelegate");

  virtual void OnLongClickExectute(Engine::SceneObject* object) = 0;
  virtual void OnLongClickEnter(Engine::SceneObject* object) = 0;
  virtual void OnLongClickExit(Engine::SceneObject* object, int count) = 0;
};

class LuaUILongTouchDelegate : public UILongTouchDelegate {
  OBJECT(UILongTouchDelegate, "Zarn.LuaUILongTouchDelegate");

  /// Each function may be absent.
  static Ref<LuaUILongTouchDelegate> Create(Bridge::Function enter, Bridge::Function execute, Bridge::Function exit);

  void OnLongClickExectute(Engine::SceneObject* object) override;
  void OnLongClickEnter(Engine::SceneObject* object) override;
  void OnLongClickExit(Engine::SceneObject* object, int count) override;

 private:
  Bridge::Function m_enter, m_execute, m_exit;
};

/// A press that repeats while it is held, until the pointer leaves the object, as it also does when it is lifted.
class UILongTouch : public Engine::Component, public Engine::PressHandler, public Engine::HoverHandler {
  OBJECT(Component, "Zarn.UILongTouch");

  static void Describe(Engine::Fields<UILongTouch>& fields);

  void OnPointerDown(Engine::PointerEvent&) override { Press(); }
  void OnPointerUp(Engine::PointerEvent&) override { Lift(); }
  void OnPointerExit(Engine::PointerEvent&) override { Leave(); }

  /// What the handlers do, for none of which the event matters.
  void Press();
  void Lift() { m_waitsToRepeat = false; }
  void Leave();

  /// Seconds from the press to the enter handler.
  float longPressTime = 0.5f;
  /// The execute handler is called after the sum of these two, and then at each interval.
  float startLongPressTime = 1;
  float pressInterval = 0.2f;

  Engine::Events::SceneObjectAction onLongClickEnterHandler;
  Engine::Events::SceneObjectAction onLongClickExectuteHandler;
  /// Also gets the number of times that any press has entered.
  Engine::Events::SceneObjectIntAction onLongClickExitHandler;
  Ref<UILongTouchDelegate> Delegate;

 private:
  void Update() override;
  void OnDisable() override { Stop(); }

  void Stop();

  bool m_held = false;
  bool m_waitsToRepeat = false;
  /// Carries over from one press to the next.
  float m_elapsed = 0;
  std::optional<double> m_enterTime;
  int m_enterCount = 0;
};

}  // namespace Zarn
