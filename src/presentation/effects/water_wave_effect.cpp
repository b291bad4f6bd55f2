/*
 * Enabling the component stamps the time and the starting point, and everything that is drawn
 * afterwards follows from the age since then. No state is advanced from frame to frame; enabling
 * it again restarts the ripple.
 */
#include "presentation/effects/water_wave_effect.h"

#include "platform/engine/device/screen.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/scene/fields.h"
#include "platform/engine/scene/time.h"

using namespace Engine;

STORED_TYPE(WaterWaveEffect);

void WaterWaveEffect::Describe(Fields<WaterWaveEffect>& fields) {
  fields.Add("targetPos", &WaterWaveEffect::targetPos)
      .Add("distanceFactor", &WaterWaveEffect::distanceFactor)
      .Add("timeFactor", &WaterWaveEffect::timeFactor)
      .Add("totalFactor", &WaterWaveEffect::totalFactor)
      .Add("waveSpeed", &WaterWaveEffect::waveSpeed);
}

void WaterWaveEffect::RenderImage(RenderTexture& source, RenderTexture& destination) {
  Base::RenderImage(source, destination);
  // Checked after drawing, so the picture is still written in the frame that ends the ripple.
  if (WaveWidth() < 0) SetEnabled(false);
}

void WaterWaveEffect::OnEnable() {
  m_startTime = Time::Get().time;
  // Set before the early return, so that a point from an earlier run does not linger when the
  // target is gone.
  m_startPos = Vector2(0.5f);
  if (!targetPos) return;
  const Camera& camera = GetSceneObject().RequireComponent<Camera>();
  m_startPos = Vector2(camera.WorldToScreenPoint(targetPos->Position())) / Screen::Size();
}

void WaterWaveEffect::SetProperties(Material& material) {
  material.SetFloat("_distanceFactor", distanceFactor);
  material.SetFloat("_timeFactor", timeFactor);
  material.SetFloat("_totalFactor", totalFactor);
  material.SetFloat("_waveWidth", WaveWidth());
  material.SetFloat("_curWaveDis", static_cast<float>(Age()) * waveSpeed);
  material.SetVector("_startPos", {m_startPos, 0, 0});
}

double WaterWaveEffect::Age() const { return Time::Get().time - m_startTime; }

float WaterWaveEffect::WaveWidth() const {
  // The width starts at 0.01, peaks at 0.26 after one second, is back at 0.01 after two, and turns
  // negative at about 2.02 seconds.
  const double progress = Age() / 2;
  return static_cast<float>(progress - progress * progress + 0.01);
}
