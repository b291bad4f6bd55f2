#include "native/device_util.h"

#include "native/native_bridge.h"

namespace Zarn {

bool DeviceUtil::IsAndroid() {
#ifdef __ANDROID__
  return true;
#else
  return false;
#endif
}

DeviceUtil::CpuType DeviceUtil::AskCPU() {
  using enum CpuType;
  const auto answer = NativeBridge::CallStaticStringMethod(kJavaClass, "determineTermuxArchName", New<StringMap>());
  for (const CpuType type : {arm, aarch64, x86_64, i686}) {
    if (answer == NameOf(type)) return type;
  }
  return unknown;
}

}  // namespace Zarn
