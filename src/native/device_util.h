#pragma once

#include <string>

#include "core/string_map.h"
#include "platform/base/enum_names.h"
#include "platform/base/ref.h"

namespace Zarn {

/// Facts about the device and the application. Nothing is kept: every read asks again.
class DeviceUtil : public Object {
  OBJECT(Object, "Zarn.DeviceUtil");

  enum class CpuType { unknown, arm, aarch64, x86_64, i686 };

  static constexpr char kJavaClass[] = "com/zarn/lib/Device";

  static bool NetAvailable();
  /// True of any local network, wired too.
  static bool IsWifi();

  static std::string Version();
  static std::string BundleIdentifier();
  /// The application's version code in decimal, which is also logged.
  static std::string Build();

  /// The same on every platform.
  static std::string DeviceType() { return "Android"; }
  static bool IsAndroid();
  static bool IsIOS() { return false; }
  /// `unknown` on any platform but Android, where it is `AskCPU()`.
  static CpuType CPU() { return IsAndroid() ? AskCPU() : CpuType::unknown; }
  static CpuType AskCPU();
  static bool IsARKitSupported() { return false; }

  /// Asks the platform to open a chat group, and tells whether it could.
  static bool JoinQQGroup(const Ref<BrivoDirectoryStringString>& parameters);
};

ENUM_NAMES(DeviceUtil::CpuType, "Zarn.DeviceUtil.CpuType", unknown, arm, aarch64, x86_64, i686);

}  // namespace Zarn
