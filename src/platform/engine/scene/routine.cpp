/*
 * Runs a chain of nested coroutines as one RoutineRun. Resume continues the innermost suspended
 * frame, which goes on until a wait calls Wait with the next moment and deadline, or until the
 * outermost routine ends.
 */
#include "platform/engine/scene/routine.h"

#include "platform/base/log.h"
#include "platform/engine/scene/routine_scheduler.h"
#include "platform/engine/scene/time.h"

namespace Engine {

Routine::Frame Routine::await_suspend(Frame caller) const {
  // The inner routine inherits the run, since its own waits reach the scheduler through it; the
  // caller is continued when the inner one ends.
  m_frame.promise().run = caller.promise().run;
  m_frame.promise().caller = caller;
  return m_frame;
}

void Routine::await_resume() const {
  if (m_frame.promise().failure) std::rethrow_exception(m_frame.promise().failure);
}

RoutineRun::RoutineRun(Routine routine) : m_routine(std::move(routine)), m_waiting(m_routine.m_frame) {
  m_waiting.promise().run = this;
}

void RoutineRun::Stop() {
  m_done = true;
  // A coroutine cannot be destroyed while it executes, so Resume calls Stop again once it has
  // suspended.
  if (m_running) return;
  // Ends the coroutine, and with it whatever its variables hold.
  const Routine ended = std::move(m_routine);
}

void RoutineRun::Wait(Routine::Frame frame, Moment moment, double deadline, bool realtime) {
  m_waiting = frame;
  m_moment = moment;
  m_deadline = deadline;
  m_realtime = realtime;
  m_waitedInFrame = Time::Get().frameCount;
  // Keeps a routine that awaits the same moment again from being resumed twice in one pass.
  m_waitedInPass = Service<RoutineScheduler>().Pass();
}

bool RoutineRun::IsDue(Moment moment) const {
  if (m_done || m_running || moment != m_moment || m_waitedInPass == Service<RoutineScheduler>().Pass()) return false;
  if (moment != Moment::Update) return true;
  const Time& time = Time::Get();
  // Half a second awaited in frame 10 at time 2.0 is due from frame 11 on, once the time reaches
  // 2.5. NextFrame has deadline 0, so only the frame counts.
  return time.frameCount > m_waitedInFrame && !((m_realtime ? time.RealtimeSinceStartup() : time.time) < m_deadline);
}

void RoutineRun::Resume() {
  const Ref<RoutineRun> held = this;
  m_running = true;
  m_waiting.resume();
  if (m_routine.m_frame.done()) {
    m_done = true;
    // Rethrows a failure that the outermost routine left, so that it is logged here and does not
    // reach the scheduler's loop.
    Log::Guard([this] { m_routine.await_resume(); });
  }
  m_running = false;
  if (m_done) Stop();
}

void Seconds::await_suspend(Routine::Frame frame) const {
  frame.promise().run->Wait(frame, Moment::Update, Time::Get().time + seconds);
}

void RealSeconds::await_suspend(Routine::Frame frame) const {
  frame.promise().run->Wait(frame, Moment::Update, Time::Get().RealtimeSinceStartup() + seconds, true);
}

}  // namespace Engine
