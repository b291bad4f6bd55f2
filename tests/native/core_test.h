#pragma once

#include <zarncore.h>
#include <zarncore/desktop.h>

#include "native/native_core.h"
#include "rig/host_test.h"

/// A live host whose native core is watched.
class CoreTest : public HostTest {
 protected:
  void SetUp() override { Launch(); }
  void TearDown() override { application.reset(); }

  /// Starts a host, or another after it.
  void Launch() {
    ASSERT_TRUE(Start());
    CORE(CDesktopWatch)(&Watch, this);
  }

  /// The calls that the core has had since this was last asked, one to a line.
  std::string TakeCalls() {
    const std::scoped_lock guard(m_lock);
    return std::exchange(m_calls, {});
  }

  static void SetOutcome(const char* operation, int code, const char* text) {
    CORE(CDesktopSetOutcome)(operation, code, text ? OptionalText(text) : std::nullopt);
  }

  /// A callback that the host has registered, to be raised as the core would.
  template <class Signature>
  static Signature* Registered(const char* name) {
    return reinterpret_cast<Signature*>(CORE(CDesktopFindCallback)(name));
  }

  /// Runs inside each call.
  std::function<void(std::string_view call)> onCall;

 private:
  static void Watch(void* context, const char* call) {
    auto& test = *static_cast<CoreTest*>(context);
    if (test.onCall) test.onCall(call);
    const std::scoped_lock guard(test.m_lock);
    test.m_calls += fmt::format("{}{}", test.m_calls.empty() ? "" : "\n", call);
  }

  std::mutex m_lock;
  std::string m_calls;
};
