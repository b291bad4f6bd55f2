#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "platform/engine/scene/application.h"
#include "rig/log_watch.h"
#include "rig/temp_folder.h"

/// A live engine under a manual clock, without a package or scripts. An unexpected warning or error fails the test.
class EngineTest : public testing::Test {
 protected:
  /// The length of a frame unless `Step` is told another: one fixed step, and a little to make up for rounding.
  static constexpr float kFrame = 0.020001f;

  EngineTest();
  ~EngineTest() override;

  void Step(int frames = 1, float seconds = kFrame);
  /// Steps until the condition holds, giving other threads real time to work; fails the test after 20 seconds.
  bool StepUntil(const std::function<bool()>& condition);

  /// The text of the failure that `work` throws; the test fails when it throws none.
  static std::string FailureOf(const std::function<void()>& work);

  LogWatch log;
  TempFolder folder;
  /// Its data folder is `folder / "data"`.
  Engine::LaunchOptions options;
  std::optional<Engine::Application> application;
};
