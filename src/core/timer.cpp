#include "core/timer.h"

#include "core/timer_loop.h"
#include "platform/base/log.h"
#include "platform/engine/scene/time.h"

namespace Zarn {
namespace {

std::int64_t FramesFromNow(int count) { return std::int64_t{Engine::Time::Get().frameCount} + count; }

}  // namespace

void AbstractTimer::Start() {
  if (!std::exchange(m_running, true)) Beat().AddListener(this);
}

void AbstractTimer::Stop() {
  if (std::exchange(m_running, false)) Beat().RemoveListener(this);
}

void AbstractTimer::Fire() {
  Log::Guard(m_delegate);
  if (m_loop > 0) --m_loop;
  if (m_loop == 0) Stop();
}

Timer::Timer(TimerDelegate func, float duration, int loop, bool unscaled)
    : AbstractTimer(std::move(func), loop), m_duration(duration), m_time(duration), m_unscaled(unscaled) {}

void Timer::Reset(TimerDelegate func, float duration, int loop, bool unscaled) {
  m_delegate = std::move(func);
  m_duration = m_time = duration;
  m_loop = loop;
  m_unscaled = unscaled;
}

void Timer::Update(const Time& time) {
  if (!IsRunning()) return;
  m_time -= m_unscaled ? time.unscaledDeltaTime : time.deltaTime;
  if (m_time > 0) return;
  const bool counted = m_loop != 0;
  Fire();
  if (counted) m_time += m_duration;
}

TimeEvent& Timer::Beat() const { return TimerLoop::Instance().UpdateBeat(); }

FrameTimer::FrameTimer(FrameTimerDelegate func, int count, int loop)
    : AbstractTimer(std::move(func), loop), m_duration(count), m_count(FramesFromNow(count)) {}

void FrameTimer::Reset(FrameTimerDelegate func, int count, int loop) {
  m_delegate = std::move(func);
  m_duration = count;
  m_loop = loop;
  m_count = FramesFromNow(count);
}

void FrameTimer::Update(const Time& time) {
  if (!IsRunning() || time.frameCount < m_count) return;
  Fire();
  m_count = FramesFromNow(m_duration);
}

TimeEvent& FrameTimer::Beat() const { return TimerLoop::Instance().CoUpdateBeat(); }

}  // namespace Zarn
