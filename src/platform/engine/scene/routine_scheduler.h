#pragma once

#include <vector>

#include "platform/engine/scene/routine.h"

namespace Engine {

/// The service that resumes routines, in the order in which they were started. Components are its only clients.
class RoutineScheduler {
 public:
  /// Runs the routine up to its first wait. A failure when it has been started before.
  void Start(RoutineRun& run, const Component& owner);
  void StopAll(const Component& owner);
  void Resume(Moment moment);

  /// Counts the calls of `Resume`: a routine is never resumed by the pass in which it began to wait.
  int Pass() const { return m_pass; }

 private:
  std::vector<Ref<RoutineRun>> m_runs;
  int m_pass = 0;
};

}  // namespace Engine
