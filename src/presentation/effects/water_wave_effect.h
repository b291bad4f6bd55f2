#pragma once

#include "presentation/effects/post_effect_base.h"

/// A ripple that spreads from a point of the scene each time the component is enabled. After about two seconds it has
/// died away, and the component disables itself.
class WaterWaveEffect : public PostEffectBase {
  OBJECT(PostEffectBase, "WaterWaveEffect");

  static void Describe(Engine::Fields<WaterWaveEffect>& fields);

  void RenderImage(Engine::RenderTexture& source, Engine::RenderTexture& destination) override;

  /// Where the ripple starts; without it, in the middle of the screen.
  Handle<Engine::Transform> targetPos;
  float distanceFactor = 60;
  float timeFactor = -30;
  float totalFactor = 1;
  float waveSpeed = 0.3f;

 private:
  void OnEnable() override;
  void SetProperties(Engine::Material& material) override;

  double Age() const;
  float WaveWidth() const;

  /// In fractions of the screen.
  Vector2 m_startPos{0.5f};
  double m_startTime = 0;
};
