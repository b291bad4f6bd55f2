/*
 * Carries account events from the native core to the callbacks on the hub's bridge, in two steps.
 * The functions given to the core pack their arguments into a posted event, and Account::Operate
 * later picks the callback by the event's number. The logout source also takes a shorter way: it
 * is stored as soon as the core reports it.
 */
#include "native/services/account.h"

#include "native/services/reported.h"
#include "native/services/sdk_sync_event.h"
#include "platform/base/log.h"

namespace Zarn {
namespace {

using Event = SDKSyncEvent;

constexpr int kNoLogout = 0;
using LogoutSource = Reported<int, kNoLogout>;

void OnLoginFinished(int errorCode, const char* error) {
  Log::Info("ErrorCode:{}Error:{}", errorCode, NativeCore::Copy(error).value_or(""));
  Event::Post(Event::ErrorIfText(errorCode, error), 0, Event::DidLoginFinished);
}

void OnLoginCancel() { Event::Post(nullptr, 0, Event::DidLoginCancel); }

void OnLogoutFinished(int from) {
  // Stored before the event is posted, so a logout callback that asks for the source already finds
  // the new one.
  LogoutSource::Set(from);
  Log::Info("CAccountDidLogoutFinished {}", from);
  Event::Post(nullptr, from, Event::DidLogoutFinished);
}

void OnBindingFinished(const char* result, int code) {
  // The code decides, not the text: 0 gives a null error and drops the result, while another code,
  // say 5, makes an error that carries the result.
  const auto error = code != 0 ? New<Error>(ErrorDomain::SDK, code, code, NativeCore::Copy(result)) : nullptr;
  Event::Post(error, 0, Event::DidBindingFinished);
}

void OnQueryFinished(int result) { Event::Post(nullptr, result, Event::DidAntiAddictionQueryFinished); }

void RaiseLoginFinished(const Ref<Error>& error) {
  // A copy, so a callback that assigns a new one to the member does not replace the object that is
  // running.
  const auto callback = SDKCenter::Get<Account>()->DidLoginFinishedCallback;
  if (!callback) return Log::Warning("Not DidLoginFinished CallBack!");
  Log::Info("sssssssss");
  callback(error);
}

}  // namespace

Account::Account() {
  Log::Info("Account bridge created");
  // Opened before the callbacks are registered, since OnLogoutFinished writes to it and can run
  // from then on.
  LogoutSource::Open();
  CORE(CAccountInit)();
  CORE(CAccountSetCallback)(OnLoginFinished, OnLoginCancel, OnLogoutFinished, OnBindingFinished, OnQueryFinished);
}

void Account::Operate(const Ref<Error>& error, int result, int eventType) {
  switch (eventType) {
    case Event::DidLoginFinished:
      return Event::WarnOfFailure("CAccountDidLoginFinishedError: ", [&] { RaiseLoginFinished(error); });
    case Event::DidLoginCancel: return Event::Raise("CAccountDidLoginCancel: ", &Account::DidLoginCancelCallback);
    case Event::DidLogoutFinished:
      return Event::Raise("CAccountDidLogoutFinishedError: ", &Account::DidLogoutFinishedCallback, result);
    case Event::DidBindingFinished:
      return Event::Raise("CAccountDidBindingFinished: ", &Account::DidBindingFinishedCallback, error);
    case Event::DidAntiAddictionQueryFinished:
      return Event::Raise("CAccountDidAntiAddictionQueryFinished: ", &Account::DidAntiAddictionQueryFinishedCallback,
                          result);
  }
}

// A new object has a source of its own, starting at 0, and SetLogoutFrom(3) changes that one
// alone. After FollowCore both methods use the shared source instead.
int Account::LogoutFrom() const { return m_ownLogoutFrom ? *m_ownLogoutFrom : LogoutSource::Get(); }

void Account::SetLogoutFrom(int from) {
  if (m_ownLogoutFrom) {
    m_ownLogoutFrom = from;
  } else {
    LogoutSource::Set(from);
  }
}

int Account::GetLogoutFrom() { return SDKCenter::Get<Account>()->LogoutFrom(); }

Ref<BrivoDirectoryStringString> Account::GetAllSyncParam() {
  Log::Warning("GetAllSyncParam 2222");
  const auto all = New<BrivoDirectoryStringString>();
  all->_data = NativeHelper::ParseDictionary(CORE(CAccountGetAllSyncParam)());
  return all;
}

}  // namespace Zarn
