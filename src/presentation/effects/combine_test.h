#pragma once

#include "platform/packages/tween/motion.h"
#include "presentation/effects/post_effect_base.h"

/// A transition in which a coarse, glitching picture settles into a clear one. It runs each time the component is
/// enabled, and ends by disabling it.
class CombineTest : public PostEffectBase {
  OBJECT(PostEffectBase, "CombineTest");

  /// The length of the next run and what to call at its end; call this before enabling the component.
  void SetCustom(float seconds, Action callback);

 private:
  static constexpr float kUsualSeconds = 1;

  void OnEnable() override;
  void OnDestroy() override { m_callback = nullptr; }
  void SetProperties(Engine::Material& material) override;
  void Finish();

  float m_duration = kUsualSeconds;
  Action m_callback;
  Ref<Tween::Motion> m_run;
  float m_scale = 1;
  float m_colorScale = 1;
  float m_pixelSize = 0;
  float m_colorDirectionRange = 0;
};
