#pragma once

#include "platform/base/callback.h"
#include "platform/engine/animation/animator.h"

/// The scripts' hold on an interface object's animator: shows and hides it, and passes on what its clips tell.
class AnimatorCtrl : public Engine::Component {
  OBJECT(Engine::Component, "AnimatorCtrl");

  using OnShowStartDelegate = Callback<void(), "AnimatorCtrl.OnShowStartDelegate">;
  using OnShowEndDelegate = Callback<void(), "AnimatorCtrl.OnShowEndDelegate">;
  using OnHideStartDelegate = Callback<void(), "AnimatorCtrl.OnHideStartDelegate">;
  using OnHideEndDelegate = Callback<void(), "AnimatorCtrl.OnHideEndDelegate">;
  using OnPlayEndDelegate = Callback<void(), "AnimatorCtrl.OnPlayEndDelegate">;
  using OnEventCallDelegate = Callback<void(std::string), "AnimatorCtrl.OnEventCallDelegate">;

  static void Describe(Engine::Fields<AnimatorCtrl>& fields);

  /// Fires the trigger "Show". Without an animator this and the next do nothing, and the other operations fail.
  void StartShowAnim();
  /// Fires the trigger "Hide", but only when the state "Show" of layer 0 has played to its end.
  void StartHideAnim();
  void Play(const std::string& stateName, int layer);
  void PauseAni() { animator->speed = 0; }
  void ResoureAni() { animator->speed = 1; }
  /// False only when that state is the layer's current one and has reached its end.
  bool CheckAnimatorIsPlaying(int layerIndex, const std::string& clipName) const;

  /// What the clips' events call.
  void OnShowStartEvent() { OnShowStart(); }
  void OnShowEndEvent() { OnShowEnd(); }
  void OnHideStartEvent() { OnHideStart(); }
  void OnHideEndEvent() { OnHideEnd(); }
  void EventCallFunc(const std::string& eventName) { OnEventCall(eventName); }

  /// The object's own animator takes this one's place when the component wakes.
  Handle<Engine::Animator> animator;
  OnShowStartDelegate OnShowStart;
  OnShowEndDelegate OnShowEnd;
  OnHideStartDelegate OnHideStart;
  OnHideEndDelegate OnHideEnd;
  /// Raised in every frame in which the state of the last `Play` is current and has reached its end.
  OnPlayEndDelegate OnPlayEnd;
  OnEventCallDelegate OnEventCall;

 private:
  void Awake() override;
  void Update() override;

  std::string m_clipName;
  int m_layerIndex = 0;
};
