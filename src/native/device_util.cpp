#include "native/device_util.h"

#include "native/native_bridge.h"
#include "platform/base/log.h"
#include "platform/engine/device/network.h"
#include "platform/engine/scene/application.h"

namespace Zarn {

using Engine::NetworkReachability;

bool DeviceUtil::NetAvailable() { return Engine::InternetReachability() != NetworkReachability::NotReachable; }
bool DeviceUtil::IsWifi() { return Engine::InternetReachability() == NetworkReachability::ViaLocalAreaNetwork; }

std::string DeviceUtil::Version() { return Engine::Application::Get().Settings().version; }
std::string DeviceUtil::BundleIdentifier() { return Engine::Application::Get().Settings().identifier; }

std::string DeviceUtil::Build() {
  const int versionCode = Engine::Application::Get().Settings().versionCode;
  Log::Info("versionCode:{}", versionCode);
  return std::to_string(versionCode);
}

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

bool DeviceUtil::JoinQQGroup(const Ref<BrivoDirectoryStringString>& parameters) {
  return NativeBridge::CallStaticBoolMethodByBrivo(kJavaClass, "joinQQGroup", parameters);
}

}  // namespace Zarn
