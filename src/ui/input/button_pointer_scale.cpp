/*
 * Enlarges the target on a press and returns it to the scale recorded in Start. LetGo serves both
 * release and disabling, and m_pressed makes it act once per press.
 */
#include "ui/input/button_pointer_scale.h"

#include "platform/engine/scene/fields.h"
#include "platform/packages/tween/tween.h"

using namespace Engine;

STORED_TYPE(ButtonPointerScale);

void ButtonPointerScale::Describe(Fields<ButtonPointerScale>& fields) {
  fields.Add("targetScaleTF", &ButtonPointerScale::targetScaleTF)
      .Add("targetScale", &ButtonPointerScale::targetScale)
      .Add("scaleTime", &ButtonPointerScale::scaleTime);
}

void ButtonPointerScale::Start() {
  m_button = &GetSceneObject().RequireComponent<Button>();
  if (!targetScaleTF) targetScaleTF = &GetTransform();
  m_restingScale = targetScaleTF->LocalScale();
}

void ButtonPointerScale::OnPointerDown(PointerEvent&) {
  // A press on a locked button does not set m_pressed, so its release changes nothing either.
  if (!m_button || !m_button->interactable) return;
  m_pressed = true;
  ScaleTo(targetScale);
}

// Also when the button has been locked or hidden meanwhile, or it would stay large.
void ButtonPointerScale::LetGo() {
  if (std::exchange(m_pressed, false)) ScaleTo(m_restingScale);
}

void ButtonPointerScale::ScaleTo(Vector3 scale) {
  if (!targetScaleTF) return;
  // Otherwise a quick release would leave two tweens writing the same scale.
  Tween::KillByTarget(*targetScaleTF);
  Tween::LocalScale(*targetScaleTF, scale, scaleTime).SetEasing(Tween::Easing::Linear);
}
