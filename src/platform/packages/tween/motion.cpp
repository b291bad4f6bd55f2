/*
 * Keeps a tween's options and the one path by which it plays: `PlayTo` waits out the delay, has
 * the subclass show its state, then makes the calls and ends in `Kill`. Each of these may end the
 * motion, so `IsActive` is asked again before the next.
 */
#include "platform/packages/tween/motion.h"

#include <cmath>

#include "platform/base/failure.h"

namespace Tween {

Motion& Motion::SetDelay(float seconds) {
  CheckAlone();
  m_delay = CheckSeconds(seconds);
  return *this;
}

Motion& Motion::SetClock(Clock clock) {
  m_clock = clock;
  return *this;
}

Motion& Motion::SetTarget(Object* target) {
  m_target = target;
  m_hasTarget = target != nullptr;
  return *this;
}

Motion& Motion::SetId(std::string id) {
  m_id = std::move(id);
  return *this;
}

Motion& Motion::OnUpdate(Action callback) {
  // An ended motion has let go of its callbacks; storing one now could bring back a cycle that
  // `Drop` broke.
  if (!m_ended) m_onUpdate = std::move(callback);
  return *this;
}

Motion& Motion::OnComplete(Action callback) {
  if (!m_ended) m_onComplete = std::move(callback);
  return *this;
}

Motion& Motion::OnKill(Action callback) {
  if (!m_ended) m_onKill = std::move(callback);
  return *this;
}

void Motion::Kill() {
  // Copied because `Drop` clears it. The call comes last, so a `Kill` from within it finds the
  // motion ended and does not repeat it.
  const Action onKill = IsActive() ? m_onKill : nullptr;
  Drop();
  onKill();
}

void Motion::Drop() {
  m_ended = true;
  m_onUpdate = m_onComplete = m_onKill = nullptr;
}

void Motion::PlayTo(double seconds, bool finished) {
  if (!IsActive() || (seconds < m_delay && !finished)) return;
  Show(seconds - m_delay, finished);
  if (IsActive()) m_onUpdate();
  if (!finished) return;
  if (IsActive()) m_onComplete();
  Kill();
}

float Motion::CheckSeconds(float seconds) {
  if (!std::isfinite(seconds)) Fail("a tween cannot take {} seconds", seconds);
  return std::max(seconds, 0.f);
}

void Motion::CheckAlone() const {
  if (m_inSequence) Fail("the tween is part of a sequence already");
}

}  // namespace Tween
