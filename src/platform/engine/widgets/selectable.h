#pragma once

#include "platform/base/enum_names.h"
#include "platform/engine/canvas/graphic.h"
#include "platform/engine/input/handlers.h"

namespace Engine {

class Sprite;

/// The base of the widgets that a finger operates: it can be locked, and shows on a graphic whether it is at rest,
/// pressed or locked. An override of a callback that is overridden here calls this class's too.
class Selectable : public Component, public PressHandler {
  OBJECT(Component, "Engine.UI.Selectable");

  enum class Transition { None, ColorTint, SpriteSwap };

  static void Describe(Fields<Selectable>& fields);

  /// False too when a canvas group locks it.
  bool IsInteractable() const;

  void OnPointerDown(PointerEvent& event) override { m_press = &event; }
  void OnPointerUp(PointerEvent& event) override;

  bool interactable = true;
  Transition transition = Transition::ColorTint;
  /// The graphic of its own object, unless another is given before it wakes. `SpriteSwap` needs an image.
  Handle<Graphic> targetGraphic;

  Color normalColor;
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  /// Seconds of unscaled time from one colour to the next.
  float fadeDuration = 0.1f;

  Ref<Sprite> pressedSprite;
  Ref<Sprite> disabledSprite;

 protected:
  /// Whether it should act on a pointer now.
  bool IsOperable() const { return IsActiveAndEnabled() && IsInteractable(); }

  void Awake() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  enum class State { Normal, Pressed, Disabled };

  State CurrentState() const;
  void ShowSprite(State state);
  void FadeTo(Color tint);
  void RestoreGraphic();

  Ref<PointerEvent> m_press;
  /// The graphic that bears the present look, and the transition that gave it.
  Handle<Graphic> m_shownOn;
  Transition m_shownBy = Transition::None;
  Color m_fadeFrom, m_fadeTo;
  float m_fadeProgress = 1;
};

ENUM_NAMES(Selectable::Transition, "Engine.UI.Selectable.Transition", None, ColorTint, SpriteSwap);

}  // namespace Engine
