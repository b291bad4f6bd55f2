#pragma once

#include "native/native_core.h"

namespace Zarn {

/// Registers the device for remote notifications.
class RemotePush : public Object {
  OBJECT(Object, "Zarn.RemotePush");

  using DidRegisterFinish = Callback<void(OptionalText token), "Zarn.RemotePush.DidRegisterFinish">;

  RemotePush();

  /// Raises the callback of the hub's bridge, and passes its failure on.
  static void Operate(const OptionalText& token);

  /// The last token, as soon as the core reports it; empty before the first. Unregistering keeps it.
  static OptionalText Token();
  static void SetToken(OptionalText token);

  /// The service needs no preparing.
  void Prepare() {}
  void RegisterPush() { CORE(CRemotePushRegisterPush)(); }
  void UnregisterPush() { CORE(CRemotePushUnregisterPush)(); }

  DidRegisterFinish DidRegisterFinishCallback;
};

}  // namespace Zarn
