#include "native/permission_manager.h"

#include "native/native_bridge.h"
#include "platform/base/log.h"
#include "platform/engine/scene/service.h"

namespace Zarn {

void PermissionManager::RequestPermission() {
  NativeBridge::CallStaticVoidMethod("com/tavon/brivo/PermissionManager", "RequestPermission", nullptr);
}

void PermissionManager::OnPermissionGranted() {
  auto& callback = Engine::Service<Statics>().DidPermissionGranted;
  callback();
  callback = nullptr;
  Log::Info("OnPermissionGranted");
}

void PermissionManager::OnPermissionDenied() {
  auto& callback = Engine::Service<Statics>().DidPermissionDenied;
  callback();
  callback = nullptr;
  Log::Info("OnPermissionDenied");
}

}  // namespace Zarn
