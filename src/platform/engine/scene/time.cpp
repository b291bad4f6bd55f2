/*
 * Moves the clock on frame by frame, with raw time beside capped and scaled time.
 */
#include "platform/engine/scene/time.h"

#include <algorithm>

#include "platform/base/failure.h"

namespace Engine {

void Time::SetTimeScale(float scale) {
  // Negating the range makes NaN fail too.
  if (!(scale >= 0 && scale <= 100)) Fail("the time scale must be from 0 to 100, not {}", scale);
  timeScale = scale;
}

void Time::Advance(float seconds) {
  ++frameCount;
  unscaledDeltaTime = seconds;
  unscaledTime += seconds;
  // Capped before scaling: 2 seconds at scale 0.5 give about 0.167.
  deltaTime = std::min(seconds, kMaximumDeltaTime) * timeScale;
  time += deltaTime;
}

}  // namespace Engine
