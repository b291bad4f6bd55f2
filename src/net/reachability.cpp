/*
 * Polls the engine's reachability on scaled time and raises a callback with the old and the new
 * status when two polls differ. `Awake` takes the first reading, so the status found at the start
 * is not reported as a change.
 */
#include "net/reachability.h"

#include "core/singleton.h"
#include "platform/engine/device/network.h"
#include "platform/engine/scene/fields.h"
#include "platform/engine/scene/time.h"

namespace Zarn {

STORED_TYPE(Reachability);

Reachability& Reachability::Instance() { return Singleton<Reachability>::Instance("Reachability"); }

int Reachability::CurNetStatus() const { return static_cast<int>(Engine::InternetReachability()); }

void Reachability::Awake() {
  Singleton<Reachability>::Record(this);
  m_curNetStatus = CurNetStatus();
}

void Reachability::Update() {
  m_curTime += Engine::Time::Get().deltaTime;
  if (!(TimeInternal <= m_curTime)) return;
  // Time beyond the interval is dropped, not carried over: a poll at 1.3 seconds starts the next
  // count at 0.
  m_curTime = 0;
  const int current = CurNetStatus();
  if (const int last = std::exchange(m_curNetStatus, current); last != current) DidStatusChangeCallback(last, current);
}

void Reachability::OnApplicationPause(bool paused) {
  if (!paused) DidApplicationNotPauseCallback();
}

}  // namespace Zarn
