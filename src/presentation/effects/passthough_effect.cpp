/*
 * Distorts the picture with a noise texture whose strength can follow a curve over time. The
 * routine changes `distortFactor` once a frame, and `SetProperties` passes the current value to
 * the shader.
 */
#include "presentation/effects/passthough_effect.h"

#include "platform/engine/scene/fields.h"
#include "platform/engine/scene/time.h"

using namespace Engine;

STORED_TYPE(PassthoughEffect);

void PassthoughEffect::Describe(Fields<PassthoughEffect>& fields) {
  fields.Add("distortFactor", &PassthoughEffect::distortFactor)
      .Add("distortCenter", &PassthoughEffect::distortCenter)
      .Add("NoiseTexture", &PassthoughEffect::NoiseTexture)
      .Add("distortStrength", &PassthoughEffect::distortStrength)
      .Add("passThoughTime", &PassthoughEffect::passThoughTime)
      .Add("curveFactor", &PassthoughEffect::curveFactor)
      .Add("curve", &PassthoughEffect::curve)
      .Message("StartPassThoughEffect", &PassthoughEffect::StartPassThoughEffect);
}

void PassthoughEffect::StartPassThoughEffect() {
  // Two routines at once would both write `distortFactor`.
  if (m_run) m_run->Stop();
  m_run = StartRoutine(FollowCurve());
}

void PassthoughEffect::SetProperties(Material& material) {
  material.SetTexture("_NoiseTex", NoiseTexture);
  material.SetFloat("_DistortFactor", distortFactor);
  material.SetVector("_DistortCenter", {distortCenter, 0, 0});
  material.SetFloat("_DistortStrength", distortStrength);
}

Routine PassthoughEffect::FollowCurve() {
  for (float elapsed = 0; elapsed < passThoughTime;) {
    elapsed += Time::Get().deltaTime;
    // With a time of 4 and a factor of 0.2, one second reads the curve at 0.25; a value of 0.5
    // there gives 0.1. The last step may read slightly beyond 1.
    distortFactor = curve.Evaluate(elapsed / passThoughTime) * curveFactor;
    co_await NextFrame{};
  }
  // Reached directly when the time is 0 or less, without a division.
  distortFactor = 0;
}
