/*
 * Turns the core's rewarded-ad callbacks into posted events and, when an event reaches
 * Admob::Operate, into the bridge callback for its number. Failures travel as an error, a reward
 * as its type and amount, and plain notices as the number alone.
 */
#include "native/services/admob.h"

#include "native/services/sdk_sync_event.h"

namespace Zarn {
namespace {

using Event = SDKSyncEvent;

// The core takes plain function pointers, which hold no state, so the event's number is a template
// argument and each notice gets a function of its own.
template <Event::Number Number>
void OnNotice() {
  Event::PostAdmob(nullptr, "", 0, Number);
}

template <Event::Number Number>
void OnFailure(int errorCode, const char* error) {
  Event::PostAdmob(Event::ErrorIfText(errorCode, error), "", 0, Number);
}

void OnReward(const char* type, int amount) {
  Event::PostAdmob(nullptr, NativeCore::Copy(type), amount, Event::DidUserEarnedReward);
}

}  // namespace

Admob::Admob() {
  CORE(CAdmobInit)();
  // The arguments go by position. The three notices share one type, as do the two failures, so
  // swapping two of them still compiles but raises the wrong callback.
  CORE(CAdmobSetCallback)
  (&OnNotice<Event::DidRewardedAdLoaded>, &OnFailure<Event::DidRewardedAdFailedToLoad>,
   &OnNotice<Event::DidRewardedAdOpened>, &OnNotice<Event::DidRewardedAdClosed>,
   &OnFailure<Event::DidRewardedAdFailedToShow>, OnReward);
}

void Admob::Operate(const Ref<Error>& error, const OptionalText& type, int amount, int eventType) {
  switch (eventType) {
    case Event::DidRewardedAdLoaded:
      return Event::Raise("CAdmobDidRewardedAdLoadedError: ", &Admob::DidRewardedAdLoadedCallback);
    case Event::DidRewardedAdFailedToLoad:
      return Event::Raise("CAdmobDidRewardedAdFailedToLoadError: ", &Admob::DidRewardedAdFailedToLoadCallback, error);
    case Event::DidRewardedAdOpened:
      return Event::Raise("CAdmobDidRewardedAdOpenedError: ", &Admob::DidRewardedAdOpenedCallback);
    case Event::DidRewardedAdClosed:
      return Event::Raise("CAdmobDidRewardedAdClosedError: ", &Admob::DidRewardedAdClosedCallback);
    case Event::DidRewardedAdFailedToShow:
      return Event::Raise("CAdmobDidRewardedAdFailedToShowError: ", &Admob::DidRewardedAdFailedToShowCallback, error);
    case Event::DidUserEarnedReward:
      return Event::Raise("CAdmobDidUserEarnedRewardError: ", &Admob::DidUserEarnedRewardCallback, type, amount);
  }
}

}  // namespace Zarn
