#include "platform/engine/scene/routine_scheduler.h"

#include "platform/base/failure.h"

namespace Engine {

void RoutineScheduler::Start(RoutineRun& run, const Component& owner) {
  if (run.m_owner || run.IsDone()) Fail("a routine can be started only once");
  run.m_owner = &owner;
  m_runs.emplace_back(&run);
  run.Resume();
}

// Both loops go by index, because a routine may start others as it runs or ends.
void RoutineScheduler::StopAll(const Component& owner) {
  for (std::size_t i = 0; i < m_runs.size(); ++i) {
    if (m_runs[i]->m_owner == &owner) m_runs[i]->Stop();
  }
}

void RoutineScheduler::Resume(Moment moment) {
  ++m_pass;
  for (std::size_t i = 0; i < m_runs.size(); ++i) {
    if (m_runs[i]->IsDue(moment)) m_runs[i]->Resume();
  }
  std::erase_if(m_runs, [](const Ref<RoutineRun>& run) { return run->IsDone(); });
}

}  // namespace Engine
