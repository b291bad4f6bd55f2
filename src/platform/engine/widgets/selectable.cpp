/*
 * Works out in each late update how a widget should look and tints its graphic or swaps the sprite
 * to match. The pointer callbacks only note or drop a press; the state follows from that press and
 * from the lock. The graphic and transition last applied are remembered, so that the old look
 * comes off first when either changes or the widget is disabled.
 */
#include "platform/engine/widgets/selectable.h"

#include "platform/engine/canvas/canvas_group.h"
#include "platform/engine/scene/fields.h"
#include "platform/engine/scene/time.h"
#include "platform/engine/widgets/image.h"

namespace Engine {

STORED_BASE(Selectable);

void Selectable::Describe(Fields<Selectable>& fields) {
  fields.Add("interactable", &Selectable::interactable)
      .Add("transition", &Selectable::transition)
      .Add("targetGraphic", &Selectable::targetGraphic)
      .Add("normalColor", &Selectable::normalColor)
      .Add("pressedColor", &Selectable::pressedColor)
      .Add("disabledColor", &Selectable::disabledColor)
      .Add("fadeDuration", &Selectable::fadeDuration)
      .Add("pressedSprite", &Selectable::pressedSprite)
      .Add("disabledSprite", &Selectable::disabledSprite);
}

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::AllowInteraction(GetSceneObject()); }

void Selectable::OnPointerUp(PointerEvent& event) {
  // The release of another finger leaves the press alone.
  if (m_press == &event) m_press = nullptr;
}

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = GetSceneObject().GetComponent<Graphic>();
}

void Selectable::OnDisable() {
  m_press = nullptr;
  RestoreGraphic();
}

Selectable::State Selectable::CurrentState() const {
  if (!IsInteractable()) return State::Disabled;
  if (!m_press) return State::Normal;
  const SceneObject& self = GetSceneObject();
  // A finger whose drag belongs to this object holds it wherever it goes; any other must still be
  // over the object or something inside it.
  const bool held = m_press->draggedObject == &self || (m_press->hitObject && m_press->hitObject->IsInside(self));
  return held ? State::Pressed : State::Normal;
}

// The state is worked out in every frame, so no setting and no canvas group has to announce its change.
void Selectable::LateUpdate() {
  const bool fresh = m_shownOn != targetGraphic || m_shownBy != transition;
  if (fresh) {
    RestoreGraphic();
    m_shownOn = targetGraphic;
    m_shownBy = transition;
  }
  if (!m_shownOn || transition == Transition::None) return;

  const State state = CurrentState();
  if (transition == Transition::SpriteSwap) return ShowSprite(state);
  const Color tint = state == State::Normal ? normalColor : state == State::Pressed ? pressedColor : disabledColor;
  // A newly taken graphic gets its tint at once; FadeTo then finds its target unchanged and starts
  // no fade.
  if (fresh) m_shownOn->SetTint(m_fadeFrom = m_fadeTo = tint);
  FadeTo(tint);
}

void Selectable::ShowSprite(State state) {
  if (auto* image = As<Image>(m_shownOn.Get())) {
    image->SetOverrideSprite(state == State::Pressed    ? pressedSprite
                             : state == State::Disabled ? disabledSprite
                                                        : nullptr);
  }
}

void Selectable::FadeTo(Color tint) {
  // A new target starts from the tint now showing, so a fade broken off halfway turns round
  // without a jump.
  if (std::exchange(m_fadeTo, tint) != tint) {
    m_fadeFrom = m_shownOn->Tint();
    m_fadeProgress = 0;
  }
  if (m_fadeProgress >= 1) return;
  // At 0.1 seconds and frames of 0.02, each frame adds 0.2. A duration of zero or less ends the
  // fade in one step.
  m_fadeProgress += fadeDuration > 0 ? Time::Get().unscaledDeltaTime / fadeDuration : 1;
  m_shownOn->SetTint(m_fadeProgress < 1 ? Lerp(m_fadeFrom, m_fadeTo, m_fadeProgress) : m_fadeTo);
}

void Selectable::RestoreGraphic() {
  if (m_shownOn && m_shownBy == Transition::ColorTint) m_shownOn->SetTint({});
  if (m_shownBy == Transition::SpriteSwap) ShowSprite(State::Normal);
  // Cleared last because ShowSprite needs it; a widget enabled again then counts its graphic as
  // fresh.
  m_shownOn = nullptr;
}

}  // namespace Engine
