#pragma once

#include "platform/base/callback.h"

namespace Zarn {

/// The frame's times, as the timers see them.
struct Time {
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  int frameCount = 1;
};

class TimeEvent;

/// A callback that the timer loop raises `loop` times: once for 0, and until `Stop` for a negative count. A callback
/// that fails is logged and counts as raised. The loop keeps a running timer alive.
class AbstractTimer : public Object {
 public:
  void Start();
  void Stop();
  bool IsRunning() const { return m_running; }
  int Loop() const { return m_loop; }

  virtual void Update(const Time& time) = 0;

 protected:
  AbstractTimer(Callback<void()> callback, int loop) : m_delegate(std::move(callback)), m_loop(loop) {}

  /// Raises the callback, counts the firing and stops the timer after its last.
  void Fire();

  Callback<void()> m_delegate;
  int m_loop;

 private:
  virtual TimeEvent& Beat() const = 0;

  bool m_running = false;
};

/// Counts seconds, in the frame's update. It keeps what it overshoots, so its average period is exact.
class Timer : public AbstractTimer {
 public:
  using TimerDelegate = Callback<void()>;

  Timer(TimerDelegate func, float duration, int loop, bool unscaled);
  /// A running timer goes on running.
  void Reset(TimerDelegate func, float duration, int loop, bool unscaled);

  void Update(const Time& time) override;

 private:
  TimeEvent& Beat() const override;

  float m_duration;
  float m_time;
  bool m_unscaled;
};

/// Counts frames, in the frame's late phase.
class FrameTimer : public AbstractTimer {
 public:
  using FrameTimerDelegate = Callback<void()>;

  FrameTimer(FrameTimerDelegate func, int count, int loop);
  void Reset(FrameTimerDelegate func, int count, int loop);

  void Update(const Time& time) override;

 private:
  TimeEvent& Beat() const override;

  int m_duration;
  /// The frame at or after which it fires next.
  std::int64_t m_count;
};

}  // namespace Zarn
