#pragma once

#include <vector>

#include "core/timer.h"
#include "platform/engine/scene/component.h"

namespace Zarn {

/// Timers that are updated together. One that is added during an update takes part from the next.
class TimeEvent {
 public:
  void AddListener(Ref<AbstractTimer> timer);
  void RemoveListener(Ref<AbstractTimer> timer);
  void Update(const Time& time);

 private:
  using Timers = std::vector<Ref<AbstractTimer>>;

  bool m_updateLock = false;
  Timers m_timers;
  Timers m_addTimers;
  Timers m_removeTimers;
};

/// Drives the timers. It is made when the first of them starts.
class TimerLoop : public Engine::Component {
  OBJECT(Component, "Zarn.TimerLoop");

  static TimerLoop& Instance();

  TimeEvent& UpdateBeat() { return m_updateBeat; }
  TimeEvent& CoUpdateBeat() { return m_coUpdateBeat; }

 private:
  void Update() override;
  void LateUpdate() override;

  TimeEvent m_updateBeat;
  TimeEvent m_coUpdateBeat;
};

}  // namespace Zarn
