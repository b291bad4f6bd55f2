#pragma once

#include "platform/engine/input/handlers.h"
#include "platform/engine/input/listeners.h"

/// Tells a tap from a hold. Each thing is reported to an event's listeners first and then to a callback.
class LongPressOrClickEventTrigger : public Engine::Component,
                                     public Engine::PressHandler,
                                     public Engine::HoverHandler,
                                     public Engine::ClickHandler {
  OBJECT(Component, "LongPressOrClickEventTrigger");

  using OnLongPressDelegate = Callback<void(), "LongPressOrClickEventTrigger.OnLongPressDelegate">;
  using OnClickDelegate = Callback<void(), "LongPressOrClickEventTrigger.OnClickDelegate">;
  using OnLongPressExitDelegate = Callback<void(), "LongPressOrClickEventTrigger.OnLongPressExitDelegate">;

  static void Describe(Engine::Fields<LongPressOrClickEventTrigger>& fields);

  void OnPointerDown(Engine::PointerEvent& event) override;
  void OnPointerUp(Engine::PointerEvent& event) override;
  void OnPointerExit(Engine::PointerEvent&) override { m_down = false; }
  void OnPointerClick(Engine::PointerEvent& event) override;

  /// A press of more seconds than this is a hold.
  float durationThreshold = 0.1f;

  /// In every frame of a hold.
  Ref<Engine::Events::Event> onLongPress = New<Engine::Events::Event>();
  OnLongPressDelegate OnLongPressBegin;
  /// At the release of a hold.
  Ref<Engine::Events::Event> onLongPressExit = New<Engine::Events::Event>();
  OnLongPressExitDelegate OnLongPressExit;
  Ref<Engine::Events::Event> onClick = New<Engine::Events::Event>();
  OnClickDelegate OnClick;

 private:
  void Update() override;
  void OnDisable() override { m_down = false; }

  double m_pressTime = 0;
  bool m_down = false;
  bool m_wasHeld = false;
};
