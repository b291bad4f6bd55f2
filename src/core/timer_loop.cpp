#include "core/timer_loop.h"

#include <algorithm>

#include "core/singleton.h"
#include "platform/engine/scene/time.h"

namespace Zarn {
namespace {

Time Snapshot() {
  const Engine::Time& time = Engine::Time::Get();
  return {time.deltaTime, time.unscaledDeltaTime, time.frameCount};
}

}  // namespace

void TimeEvent::AddListener(Ref<AbstractTimer> timer) {
  (m_updateLock ? m_addTimers : m_timers).push_back(std::move(timer));
}

void TimeEvent::RemoveListener(Ref<AbstractTimer> timer) {
  if (m_updateLock) return m_removeTimers.push_back(std::move(timer));
  const auto found = std::ranges::find(m_timers, timer);
  if (found != m_timers.end()) m_timers.erase(found);
}

void TimeEvent::Update(const Time& time) {
  m_updateLock = true;
  for (const auto& timer : m_timers) timer->Update(time);
  m_updateLock = false;
  // Additions first, so that a timer that was stopped and started again stays.
  for (auto& timer : std::exchange(m_addTimers, {})) AddListener(std::move(timer));
  for (auto& timer : std::exchange(m_removeTimers, {})) RemoveListener(std::move(timer));
}

TimerLoop& TimerLoop::Instance() { return Singleton<TimerLoop>::Instance("TimerLoop"); }

void TimerLoop::Update() { m_updateBeat.Update(Snapshot()); }
void TimerLoop::LateUpdate() { m_coUpdateBeat.Update(Snapshot()); }

}  // namespace Zarn
