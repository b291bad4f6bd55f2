/*
 * Blends a value from what it is at the first step towards its end. `Show` reads the start once,
 * then writes an eased mix for each time it is given, until `finished` has it write the last value
 * outright.
 */
#include "platform/packages/tween/change.h"

#include <cmath>

namespace Tween {

Change::Change(Read read, Write write, Vector4 end, float seconds)
    : m_read(std::move(read)), m_write(std::move(write)), m_end(end), m_duration(CheckSeconds(seconds)) {}

Change& Change::SetEasing(Easing easing) {
  m_easing = easing;
  return *this;
}

Change& Change::SetLoops(int count, bool backAndForth) {
  CheckAlone();
  m_loops = count == 0 ? 1 : count;
  m_backAndForth = backAndForth;
  return *this;
}

float Change::PlayLength() const {
  return m_loops < 0 && m_duration > 0 ? INFINITY : m_duration * std::abs(static_cast<float>(m_loops));
}

void Change::Show(double seconds, bool finished) {
  if (m_read) m_start = std::exchange(m_read, nullptr)();
  if (!IsActive()) return;
  // `fmod` gives 0 at the exact end of a round, so the last value is picked here; an even number
  // of rounds back and forth ends at the start. This also keeps a zero duration out of the
  // division.
  if (finished || m_duration == 0) return m_write(m_backAndForth && m_loops % 2 == 0 ? m_start : m_end);

  const double rounds = seconds / m_duration;
  // At 2.5 seconds of a 2 second change `rounds` is 1.25, so the share is 0.25, or 0.75 when going
  // back and forth.
  const double share = m_backAndForth ? 1 - std::abs(std::fmod(rounds, 2) - 1) : std::fmod(rounds, 1);
  m_write(m_start + (m_end - m_start) * Engine::Ease(m_easing, static_cast<float>(share)));
}

void Change::Drop() {
  Motion::Drop();
  m_read = nullptr;
  m_write = nullptr;
}

}  // namespace Tween
