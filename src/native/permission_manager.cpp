/*
 * Sends the permission request to Java and raises the matching callback when the answer comes
 * back. Raising a callback uses it up, so one that should hear the next answer must be set again.
 */
#include "native/permission_manager.h"

#include "native/native_bridge.h"
#include "native/one_shot.h"
#include "platform/base/log.h"
#include "platform/engine/scene/service.h"

namespace Zarn {

void PermissionManager::RequestPermission() {
  NativeBridge::CallStaticVoidMethod("com/tavon/brivo/PermissionManager", "RequestPermission", nullptr);
}

void PermissionManager::OnPermissionGranted() {
  RaiseOnce(Engine::Service<Statics>().DidPermissionGranted, [] { Log::Info("OnPermissionGranted"); });
}

void PermissionManager::OnPermissionDenied() {
  RaiseOnce(Engine::Service<Statics>().DidPermissionDenied, [] { Log::Info("OnPermissionDenied"); });
}

}  // namespace Zarn
