#pragma once

#include "platform/base/failure.h"
#include "platform/base/failure_text.h"

namespace Zarn {

/// Raises a callback that answers the platform once, clears it and does `then`, even when the callback fails: else a
/// failing one, or one left over from scripts that have since closed, would stay and hold up what follows it for good.
/// The failure is passed on at the end.
template <class Kind, class Then>
void RaiseOnce(Kind& callback, const Then& then) {
  const OptionalText failure = FailureText([&] { callback(); });
  callback = nullptr;
  then();
  if (failure) Fail("{}", *failure);
}

}  // namespace Zarn
