/*
 * Animates four shader values together whenever the component is enabled, and hands them to the
 * material at each draw. `SetCustom` prepares the next run; `Finish` calls back, restores the
 * usual settings and disables the component, so that enabling it again starts a new run.
 */
#include "presentation/effects/combine_test.h"

#include "platform/base/failure.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/engine/scene/fields.h"
#include "platform/engine/scene/service.h"
#include "platform/packages/tween/tween.h"

using namespace Engine;

STORED_TYPE(CombineTest);

void CombineTest::SetCustom(float seconds, Action callback) {
  // Rejected before anything is stored, so the earlier settings survive a failure.
  if (!std::isfinite(seconds)) Fail("a transition cannot last {} seconds", seconds);
  m_duration = seconds;
  m_callback = std::move(callback);
}

void CombineTest::OnEnable() {
  // A run that was interrupted must not end this one early.
  if (m_run) m_run->Kill();
  const auto change = [this](float CombineTest::*member, float from, float to, Easing easing) -> Tween::Change& {
    // Set at once, so that the first picture does not show the values left by the last run.
    this->*member = from;
    return Tween::Member(*this, member, to, m_duration).SetEasing(easing);
  };
  m_run = &Tween::NewSequence()
               .Append(change(&CombineTest::m_scale, 1.05f, 1, Easing::Linear))
               .Join(change(&CombineTest::m_colorScale, 1.3f, 1, Easing::Linear))
               .Join(change(&CombineTest::m_colorDirectionRange, 0.3f, 0, Easing::Linear))
               .Join(change(&CombineTest::m_pixelSize, 32, 256, Easing::InQuart))
               .OnComplete({this, &CombineTest::Finish});
}

void CombineTest::SetProperties(Material& material) {
  Random& random = Service<Random>();
  material.SetFloat("_Scale", m_scale);
  material.SetFloat("_PixelSize", m_pixelSize);
  material.SetFloat("_ColorScale", m_colorScale);
  // The random values are drawn anew for each picture, which makes it jitter; the two directions
  // calm down as their range falls to 0.
  material.SetFloat("_OffSet", random.Around(0.5f, 0.15f));
  material.SetFloat("_BDirection", random.Around(0, m_colorDirectionRange));
  material.SetFloat("_RDirection", random.Around(0, m_colorDirectionRange));
}

void CombineTest::Finish() {
  // Guarded, so that a failing callback cannot leave the effect switched on.
  Log::Guard(m_callback);
  SetCustom(kUsualSeconds, nullptr);
  SetEnabled(false);
}
