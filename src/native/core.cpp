#include "native/core.h"

#include "native/device_util.h"
#include "native/native_bridge.h"
#include "platform/base/log.h"
#include "platform/engine/scene/service.h"

namespace Zarn {

Core::Statics& Core::Values() { return Engine::Service<Statics>(); }

bool Core::IsEmulateStatus() {
  const bool emulated = NativeBridge::CallStaticBoolMethod(DeviceUtil::kJavaClass, "isEmulatorAbsoluly", nullptr);
  Log::Info("是否是模拟器:{}", emulated ? "True" : "False");
  return emulated;
}

}  // namespace Zarn
