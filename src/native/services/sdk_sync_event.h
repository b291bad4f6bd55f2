#pragma once

#include <functional>
#include <string_view>

#include "core/error.h"
#include "core/runloop.h"
#include "native/services/sdk_center.h"

namespace Zarn {

/// One callback of the core on its way from the core's thread to its service's `Operate` on the main thread.
/// It touches nothing but the run loop until then, so it may come while the hub is being built or after the quit.
class SDKSyncEvent : public RunloopObserver {
 public:
  /// Scripts pass these numbers to the services' `Operate`.
  enum Number {
    DidLoginFinished = 10,
    DidLoginCancel,
    DidLogoutFinished,
    DidBindingFinished,
    DidAntiAddictionQueryFinished,

    DidRewardedAdLoaded = 40,
    DidRewardedAdFailedToLoad,
    DidRewardedAdOpened,
    DidRewardedAdClosed,
    DidRewardedAdFailedToShow,
    DidUserEarnedReward,

    DidShareFinish = 46,
    DidLikeFinish,
    DidInviteFinish,
  };

  /// Any thread: calls `operate(values...)` on the main thread.
  template <class... Parameters>
  static void Post(void (*operate)(Parameters...), std::decay_t<Parameters>... values) {
    Runloop::Add(Ref<RunloopObserver>(new SDKSyncEvent([=] { operate(values...); })));
  }

  /// The error that the core reports with a text that is neither null nor empty; else null, whatever the code.
  static Ref<Error> ErrorIfText(int code, const char* text);

  /// Raises a callback of the hub's bridge. A failure becomes a warning that begins with `prefix`.
  template <class Service, class Kind, class... Values>
  static void Raise(std::string_view prefix, Kind Service::*callback, const Values&... values) {
    WarnOfFailure(prefix, [&] { (*SDKCenter::Get<Service>().*callback)(values...); });
  }
  static void WarnOfFailure(std::string_view prefix, const std::function<void()>& work);

  void Operate() override { m_dispatch(); }

 private:
  explicit SDKSyncEvent(std::function<void()> dispatch) : m_dispatch(std::move(dispatch)) {}

  std::function<void()> m_dispatch;
};

}  // namespace Zarn
