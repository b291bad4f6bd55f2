#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "platform/base/ref.h"

namespace Engine {

class Component;
class RoutineRun;

/// Work spread over frames, written as a coroutine and started with `Component::StartRoutine`:
///
///     Routine UIRoot2d::CallAfterFrames(int count, Action callback) {
///       for (int i = 0; i < count; ++i) co_await EndOfFrame{};
///       callback();
///     }
///
/// It can await the waits below and other routines. Take parameters by value: they must last as long as the routine.
/// For the same reason a lambda with captures cannot be a routine. A failure ends the routine and is logged.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct Return {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(Frame frame) noexcept { return frame.promise().caller; }
      void await_resume() noexcept {}
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    Return final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    RoutineRun* run = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;
  };

  Routine(Routine&& other) noexcept : m_frame(std::exchange(other.m_frame, nullptr)) {}
  ~Routine() {
    if (m_frame) m_frame.destroy();
  }

  bool await_ready() const { return false; }
  Frame await_suspend(Frame caller) const;
  void await_resume() const;

 private:
  friend class RoutineRun;

  explicit Routine(Frame frame) : m_frame(frame) {}

  Frame m_frame;
};

/// The moments of a frame at which routines are resumed.
enum class Moment { FixedStep, Update, EndOfFrame };

/// One run of a routine, by which it can be stopped.
class RoutineRun : public Object {
  OBJECT(Object, "Engine.Routine");

  explicit RoutineRun(Routine routine);

  bool IsDone() const { return m_done; }
  /// A routine that stops itself goes on until its next wait.
  void Stop();

  /// Suspends `frame` until `moment` of a frame in which `deadline` has come on the scaled or the real clock.
  void Wait(Routine::Frame frame, Moment moment, double deadline = 0, bool realtime = false);

 private:
  friend class RoutineScheduler;

  bool IsDue(Moment moment) const;
  void Resume();

  Routine m_routine;
  Routine::Frame m_waiting;
  const Component* m_owner = nullptr;
  Moment m_moment = Moment::Update;
  double m_deadline = 0;
  bool m_realtime = false;
  int m_waitedInFrame = 0;
  int m_waitedInPass = 0;
  bool m_running = false;
  bool m_done = false;
};

template <Moment When>
struct WaitFor : std::suspend_always {
  void await_suspend(Routine::Frame frame) const { frame.promise().run->Wait(frame, When); }
};

/// After the components' update in the next frame. `while (!done) co_await NextFrame{};` waits for a condition.
using NextFrame = WaitFor<Moment::Update>;
using FixedStep = WaitFor<Moment::FixedStep>;
/// After the picture of this frame is drawn; of the next frame, when awaited from there.
using EndOfFrame = WaitFor<Moment::EndOfFrame>;

/// At least one frame, and until so much scaled time has passed.
struct Seconds : std::suspend_always {
  explicit Seconds(float length) : seconds(length) {}
  void await_suspend(Routine::Frame frame) const;
  float seconds;
};

struct RealSeconds : std::suspend_always {
  explicit RealSeconds(float length) : seconds(length) {}
  void await_suspend(Routine::Frame frame) const;
  float seconds;
};

}  // namespace Engine
