/*
 * Carries a point from one place to another over a set time, passing each value to `m_update` and,
 * after the end value, calling `m_finish`.
 */
#include "presentation/book/page_tween.h"

#include "platform/base/log.h"
#include "platform/engine/animation/easing.h"
#include "platform/engine/scene/fields.h"
#include "platform/engine/scene/time.h"

using namespace Engine;

STORED_TYPE(PageTween);

void PageTween::ValueTo(SceneObject& object, Vector3 from, Vector3 to, float duration, PointAction update,
                        Action finish) {
  auto& tween = object.GetOrAddComponent<PageTween>();
  tween.m_from = from;
  tween.m_to = to;
  tween.m_duration = duration;
  tween.m_elapsed = 0;
  tween.m_working = true;
  tween.m_update = std::move(update);
  tween.m_finish = std::move(finish);
  tween.SetEnabled(true);
}

void PageTween::Update() {
  if (!m_working) return;
  m_elapsed += Time::Get().deltaTime;
  // A duration of 0 never gets here, so nothing is divided by zero.
  if (m_elapsed < m_duration) return m_update(glm::mix(m_from, m_to, Ease(Easing::OutQuad, m_elapsed / m_duration)));

  // Guarded, so that a failing callback does not keep the tween from ending.
  Log::Guard([this] { m_update(m_to); });
  m_working = false;
  // Comes before `m_finish`, which may start another tween here; afterwards it would switch that
  // one off.
  SetEnabled(false);
  m_finish();
}
