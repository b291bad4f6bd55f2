#pragma once

#include "platform/engine/animation/animator.h"

/// Switches an animator between its states by the triggers "Open" and "Close". The last call wins.
class BotAnimationControl : public Engine::Component {
  OBJECT(Component, "BotAnimationControl");

  static void Describe(Engine::Fields<BotAnimationControl>& fields);

  void Open();
  void Close();

  /// The animator on the same object, unless set.
  Handle<Engine::Animator> anim;

 private:
  void Start() override;
};
