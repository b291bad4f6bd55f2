#pragma once

#include "platform/base/callback.h"

namespace Zarn {

/// Asks the platform for the application's permissions. The answer raises one of two callbacks, once.
class PermissionManager : public Object {
  OBJECT(Object, "Zarn.PermissionManager");

  using DidPermissionGrantedDelegate = Callback<void(), "Zarn.PermissionManager.DidPermissionGrantedDelegate">;
  using DidPermissionDeniedDelegate = Callback<void(), "Zarn.PermissionManager.DidPermissionDeniedDelegate">;

  struct Statics {
    DidPermissionGrantedDelegate DidPermissionGranted;
    DidPermissionDeniedDelegate DidPermissionDenied;
  };

  static void RequestPermission();

  /// Called by Java. Each raises its own callback and then clears it, also when it fails.
  static void OnPermissionGranted();
  static void OnPermissionDenied();
};

}  // namespace Zarn
