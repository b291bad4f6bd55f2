/*
 * Starts an application on a fresh data folder and drives it by hand: under the manual clock, time
 * passes as Step hands it out. StepUntil mixes such frames with short real waits.
 */
#include "rig/engine_test.h"

#include <thread>

#include "platform/base/files.h"
#include "platform/engine/scene/time.h"

EngineTest::EngineTest() {
  options.dataFolder = folder / "data";
  Files::CreateFolder(options.dataFolder);
  application.emplace(options);
  Engine::Time::Get().manual = true;
}

EngineTest::~EngineTest() = default;

void EngineTest::Step(int frames, float seconds) {
  for (int i = 0; i < frames; ++i) application.value().Step(seconds);
}

bool EngineTest::StepUntil(const std::function<bool()>& condition) {
  // The condition is asked before the first step, so one that holds already runs no frame.
  for (const Stopwatch waited; !condition(); Step()) {
    if (waited.Seconds() > 20) {
      ADD_FAILURE() << "the awaited condition never came to hold";
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

std::string EngineTest::FailureOf(const std::function<void()>& work) {
  try {
    work();
  } catch (const std::exception& failure) {
    return failure.what();
  }
  ADD_FAILURE() << "a failure was expected";
  return {};
}
