/*
 * Exposes the post effect base, the water wave settings and the combine test to scripts.
 */
#include "presentation/effects/combine_test.h"
#include "presentation/effects/water_wave_effect.h"
#include "script_api/registry/wraps.h"

void PostEffectBaseWrap::Register(State& state) {
  // Scripts see _Material as a field, but it is served by GetMaterial, so the string and the C++
  // member differ on purpose of the binding alone.
  state.Class<PostEffectBase>().Variable<&PostEffectBase::shader>("shader").Variable<&PostEffectBase::GetMaterial>(
      "_Material");
}

void WaterWaveEffectWrap::Register(State& state) {
  state.Class<WaterWaveEffect>()
      .Variable<&WaterWaveEffect::targetPos>("targetPos")
      .Variable<&WaterWaveEffect::distanceFactor>("distanceFactor")
      .Variable<&WaterWaveEffect::timeFactor>("timeFactor")
      .Variable<&WaterWaveEffect::totalFactor>("totalFactor")
      .Variable<&WaterWaveEffect::waveSpeed>("waveSpeed");
}

void CombineTestWrap::Register(State& state) {
  state.Class<CombineTest>().Method<&CombineTest::SetCustom>("SetCustom");
}
