#pragma once

#include <functional>
#include <string_view>

#include "core/error.h"
#include "core/runloop.h"
#include "native/services/game_voice.h"
#include "native/services/sdk_center.h"

namespace Zarn {

/// One callback of the core on its way from the core's thread to its service's `Operate` on the main thread.
/// It touches nothing but the run loop until then, so it may come while the hub is being built or after the quit.
class SDKSyncEvent : public RunloopObserver {
 public:
  /// Each service owns a run of numbers. Scripts pass them to the services' `Operate`.
  enum Number {
    DidLoginFinished = 10,
    DidLoginCancel,
    DidLogoutFinished,
    DidBindingFinished,
    DidAntiAddictionQueryFinished,

    DidJoinRoom = 30,
    DidStatusUpdate,
    DidQuitRoom,
    DidUpdloadFile,
    DidDownloadFile,
    DidPlayRecordedFile,
    DidApplyMessageKey,
    DidSpeechToText,
    DidStreamSpeechToText,

    DidRemotePushRegisterFinish = 39,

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

  explicit SDKSyncEvent(int eventType) : m_eventType(eventType) {}

  /// Any thread: each posts a new record. The first is the account's.
  static void Post(Ref<Error> error, int logoutFrom, int eventType);
  static void PostShare(Ref<Error> error, int eventType) { Post(std::move(error), 0, eventType); }
  static void PostAdmob(Ref<Error> error, OptionalText type, int amount, int eventType);
  static void PostRemotePush(OptionalText token);
  static void PostGameVoice(int eventType, VoiceValues values);

  /// Hands the record to the service that owns its number, if any does.
  void Operate() override;

  /// The error that the core reports with a text that is neither null nor empty; else null, whatever the code.
  static Ref<Error> ErrorIfText(int code, const char* text);

  /// Raises a callback of the hub's bridge. A failure becomes a warning that begins with `prefix`.
  template <class Service, class Kind, class... Values>
  static void Raise(std::string_view prefix, Kind Service::*callback, const Values&... values) {
    WarnOfFailure(prefix, [&] { (*SDKCenter::Get<Service>().*callback)(values...); });
  }
  static void WarnOfFailure(std::string_view prefix, const std::function<void()>& work);

 private:
  int m_eventType;
  Ref<Error> m_error;
  /// Also the result of an anti-addiction query.
  int m_logoutFrom = 0;
  VoiceValues m_voice;
  OptionalText m_token;
  OptionalText m_type;
  int m_amount = 0;
};

}  // namespace Zarn
