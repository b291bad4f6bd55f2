/*
 * Receives the core's three share results, posts each to the main thread, and there raises the
 * matching callback of the hub's bridge.
 */
#include "native/services/share.h"

#include "native/services/sdk_sync_event.h"
#include "platform/base/log.h"

namespace Zarn {
namespace {

using Event = SDKSyncEvent;

// The core passes only an error and a code, so each event needs its own instance, with the number
// compiled in.
template <Event::Number Number>
void OnFinish(const char* error, int code) {
  Event::PostShare(Event::ErrorIfText(code, error), Number);
}

}  // namespace

Share::Share() {
  Log::Info("Share bridge created");
  CORE(CShareInit)();
  CORE(CShareSetCallback)
  (&OnFinish<Event::DidShareFinish>, &OnFinish<Event::DidLikeFinish>, &OnFinish<Event::DidInviteFinish>);
}

void Share::Operate(const Ref<Error>& error, int eventType) {
  // Any other number is ignored.
  switch (eventType) {
    case Event::DidShareFinish:
      return Event::Raise("CShareDidShareFinishError: ", &Share::DidShareFinishCallback, error);
    case Event::DidLikeFinish: return Event::Raise("CShareDidLikeFinishError: ", &Share::DidLikeFinishCallback, error);
    case Event::DidInviteFinish:
      return Event::Raise("CShareDidInviteFinishError: ", &Share::DidInviteFinishCallback, error);
  }
}

}  // namespace Zarn
