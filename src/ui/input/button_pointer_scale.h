#pragma once

#include "platform/engine/widgets/button.h"

/// Scales a transform while the button beside it is pressed.
class ButtonPointerScale : public Engine::Component, public Engine::PressHandler {
  OBJECT(Component, "ButtonPointerScale");

  static void Describe(Engine::Fields<ButtonPointerScale>& fields);

  void OnPointerDown(Engine::PointerEvent& event) override;
  void OnPointerUp(Engine::PointerEvent&) override { LetGo(); }

  /// Its own when unset.
  Handle<Engine::Transform> targetScaleTF;
  Vector3 targetScale{1.1f};
  float scaleTime = 0.2f;

 private:
  void Start() override;
  void OnDisable() override { LetGo(); }

  void LetGo();
  void ScaleTo(Vector3 scale);

  Handle<Engine::Button> m_button;
  Vector3 m_restingScale{1};
  bool m_pressed = false;
};
