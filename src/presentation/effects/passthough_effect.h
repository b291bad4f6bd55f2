#pragma once

#include "platform/engine/animation/keyframes.h"
#include "presentation/effects/post_effect_base.h"

/// A distortion by noise that swells and fades along a curve. Scenes and animations drive it.
class PassthoughEffect : public PostEffectBase {
  OBJECT(PostEffectBase, "PassthoughEffect");

  static void Describe(Engine::Fields<PassthoughEffect>& fields);

  /// Runs `distortFactor` along the curve from its start, and leaves it at 0.
  void StartPassThoughEffect();

  float distortFactor = 1;
  Vector2 distortCenter{0.5f};
  Ref<Engine::Texture> NoiseTexture;
  float distortStrength = 1;
  /// In seconds.
  float passThoughTime = 4;
  /// Multiplies `curve`, which runs over 0 to 1.
  float curveFactor = 0.2f;
  Engine::AnimationCurve curve;

 private:
  void SetProperties(Engine::Material& material) override;
  Engine::Routine FollowCurve();

  Ref<Engine::RoutineRun> m_run;
};
