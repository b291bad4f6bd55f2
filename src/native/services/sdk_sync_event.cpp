#include "native/services/sdk_sync_event.h"

#include "native/native_core.h"
#include "platform/base/failure_text.h"
#include "platform/base/log.h"

namespace Zarn {

Ref<Error> SDKSyncEvent::ErrorIfText(int code, const char* text) {
  if (!text || !*text) return nullptr;
  return New<Error>(ErrorDomain::SDK, code, code, NativeCore::Copy(text));
}

void SDKSyncEvent::WarnOfFailure(std::string_view prefix, const std::function<void()>& work) {
  if (const OptionalText failure = FailureText(work)) Log::Warning("{}{}", prefix, *failure);
}

}  // namespace Zarn
