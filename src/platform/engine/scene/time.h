#pragma once

#include "platform/base/stopwatch.h"
#include "platform/engine/scene/service.h"

namespace Engine {

/// The game's clock, in seconds. The application advances it; everyone else only reads it, `timeScale` aside.
struct Time {
  static constexpr float kFixedDeltaTime = 0.02f;
  /// A longer frame counts as this long in scaled time, so that a stall does not throw the game forward.
  static constexpr float kMaximumDeltaTime = 1.f / 3;

  static Time& Get() { return Service<Time>(); }

  /// Never stopped or scaled. Under a manual clock it is the sum of the frames.
  double RealtimeSinceStartup() const { return manual ? unscaledTime : sinceStartup.Seconds(); }
  /// A failure unless `scale` is from 0 to 100.
  void SetTimeScale(float scale);
  void Advance(float seconds);

  /// 0 during start-up, 1 in the first frame.
  int frameCount = 0;
  /// During a fixed step this is `kFixedDeltaTime`.
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  double time = 0;
  double unscaledTime = 0;
  double fixedTime = 0;

  bool manual = false;
  Stopwatch sinceStartup;
};

}  // namespace Engine
