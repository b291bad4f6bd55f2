/*
 * Carries the core's callbacks to the main thread. Each Post function makes a record, fills in
 * just the fields its service needs and adds it to the run loop, which later calls Operate to pass
 * it on by event number.
 */
#include "native/services/sdk_sync_event.h"

#include "native/services/account.h"
#include "native/services/admob.h"
#include "native/services/remote_push.h"
#include "native/services/share.h"
#include "platform/base/failure_text.h"
#include "platform/base/log.h"

namespace Zarn {

void SDKSyncEvent::Post(Ref<Error> error, int logoutFrom, int eventType) {
  const auto event = New<SDKSyncEvent>(eventType);
  event->m_error = std::move(error);
  event->m_logoutFrom = logoutFrom;
  // Added last in each Post function: from here on the main thread may run the record, so it must
  // already be complete.
  Runloop::Add(event);
}

void SDKSyncEvent::PostAdmob(Ref<Error> error, OptionalText type, int amount, int eventType) {
  const auto event = New<SDKSyncEvent>(eventType);
  event->m_error = std::move(error);
  event->m_type = std::move(type);
  event->m_amount = amount;
  Runloop::Add(event);
}

void SDKSyncEvent::PostRemotePush(OptionalText token) {
  const auto event = New<SDKSyncEvent>(DidRemotePushRegisterFinish);
  event->m_token = std::move(token);
  Runloop::Add(event);
}

void SDKSyncEvent::PostGameVoice(int eventType, VoiceValues values) {
  const auto event = New<SDKSyncEvent>(eventType);
  event->m_voice = std::move(values);
  Runloop::Add(event);
}

void SDKSyncEvent::Operate() {
  // Both ends are included. Number 38 falls in the voice run of 30 to 38, 39 goes to RemotePush
  // alone, and 20 matches nothing and is dropped.
  const auto within = [this](Number first, Number last) { return first <= m_eventType && m_eventType <= last; };
  if (within(DidLoginFinished, DidAntiAddictionQueryFinished)) Account::Operate(m_error, m_logoutFrom, m_eventType);
  if (within(DidJoinRoom, DidStreamSpeechToText)) GameVoice::Operate(m_eventType, m_voice);
  if (m_eventType == DidRemotePushRegisterFinish) RemotePush::Operate(m_token);
  if (within(DidRewardedAdLoaded, DidUserEarnedReward)) Admob::Operate(m_error, m_type, m_amount, m_eventType);
  if (within(DidShareFinish, DidInviteFinish)) Share::Operate(m_error, m_eventType);
}

Ref<Error> SDKSyncEvent::ErrorIfText(int code, const char* text) {
  // The text decides, not the code: code 5 with an empty text is a success, code 0 with a text is
  // an error.
  if (!text || !*text) return nullptr;
  return New<Error>(ErrorDomain::SDK, code, code, NativeCore::Copy(text));
}

void SDKSyncEvent::WarnOfFailure(std::string_view prefix, const std::function<void()>& work) {
  if (const OptionalText failure = FailureText(work)) Log::Warning("{}{}", prefix, *failure);
}

}  // namespace Zarn
