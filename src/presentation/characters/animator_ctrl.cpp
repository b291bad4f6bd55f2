/*
 * Links an animator to callbacks: clip events come in as messages, while `Update` watches for the
 * end of the state last given to `Play`.
 */
#include "presentation/characters/animator_ctrl.h"

#include "platform/engine/scene/fields.h"

STORED_TYPE(AnimatorCtrl);

void AnimatorCtrl::Describe(Engine::Fields<AnimatorCtrl>& fields) {
  fields.Add("animator", &AnimatorCtrl::animator)
      .Message("OnShowStartEvent", &AnimatorCtrl::OnShowStartEvent)
      .Message("OnShowEndEvent", &AnimatorCtrl::OnShowEndEvent)
      .Message("OnHideStartEvent", &AnimatorCtrl::OnHideStartEvent)
      .Message("OnHideEndEvent", &AnimatorCtrl::OnHideEndEvent)
      .Message("EventCallFunc", &AnimatorCtrl::EventCallFunc);
}

void AnimatorCtrl::Awake() {
  if (auto* own = GetSceneObject().GetComponent<Engine::Animator>()) animator = own;
}

void AnimatorCtrl::Update() {
  // The name is empty until the first `Play`, so no end is reported before it.
  if (animator && !m_clipName.empty() && !CheckAnimatorIsPlaying(m_layerIndex, m_clipName)) OnPlayEnd();
}

void AnimatorCtrl::StartShowAnim() {
  if (animator) animator->SetTrigger("Show");
}

void AnimatorCtrl::StartHideAnim() {
  if (animator && !CheckAnimatorIsPlaying(0, "Show")) animator->SetTrigger("Hide");
}

void AnimatorCtrl::Play(const std::string& stateName, int layer) {
  animator->Play(stateName, layer);
  m_clipName = stateName;
  m_layerIndex = layer;
}

bool AnimatorCtrl::CheckAnimatorIsPlaying(int layerIndex, const std::string& clipName) const {
  // A state that is not current counts as playing, so a state that has yet to begin is not taken
  // for a finished one. In the awaited state, a time of 0.4 gives true and 1.2 gives false.
  return !animator->Machine() || animator->StateName(layerIndex) != clipName ||
         animator->NormalizedTime(layerIndex) < 1;
}
