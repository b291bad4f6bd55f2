/*
 * Takes the push token from the core's thread to the main thread in two ways: stored for Token(),
 * and posted as an event that ends in Operate.
 */
#include "native/services/remote_push.h"

#include "native/services/reported.h"
#include "native/services/sdk_sync_event.h"
#include "platform/base/log.h"

namespace Zarn {
namespace {

// A named array, because a reference template parameter cannot bind to a string literal.
constexpr char kNoToken[] = "";
using LastToken = Reported<OptionalText, kNoToken>;

/// Whoever has the token can send to the device, so the log tells only whether there is one.
std::string_view Masked(const OptionalText& token) { return token && !token->empty() ? "********" : ""; }

void OnRegisterFinish(const char* text) {
  const OptionalText token = NativeCore::Copy(text);
  Log::Info("CRemotePushRegisterFinish token:{}", Masked(token));
  // Stored before it is posted, so a callback that asks for Token() does not find an older value.
  LastToken::Set(token);
  SDKSyncEvent::PostRemotePush(token);
}

}  // namespace

RemotePush::RemotePush() {
  // Opened before the core gets its callback, since Set drops whatever arrives earlier.
  LastToken::Open();
  CORE(CRemotePushInit)();
  CORE(CRemotePushSetCallback)(OnRegisterFinish);
}

void RemotePush::Operate(const OptionalText& token) {
  const auto callback = SDKCenter::Get<RemotePush>()->DidRegisterFinishCallback;
  if (!callback) return;
  Log::Info("RemotePush {}", Masked(token));
  callback(token);
}

OptionalText RemotePush::Token() { return LastToken::Get(); }

void RemotePush::SetToken(OptionalText token) {
  LastToken::Open();
  LastToken::Set(std::move(token));
}

}  // namespace Zarn
