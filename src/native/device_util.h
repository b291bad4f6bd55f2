#pragma once

#include <string>

#include "platform/base/enum_names.h"
#include "platform/base/ref.h"

namespace Zarn {

/// Facts about the device and the application. Nothing is kept: every read asks again.
class DeviceUtil : public Object {
  OBJECT(Object, "Zarn.DeviceUtil");

  enum class CpuType { unknown, arm, aarch64, x86_64, i686 };

  static constexpr char kJavaClass[] = "com/zarn/lib/Device";

  static bool IsAndroid();
  static bool IsIOS() { return false; }
  /// `unknown` on any platform but Android, where it is `AskCPU()`.
  static CpuType CPU() { return IsAndroid() ? AskCPU() : CpuType::unknown; }
  static CpuType AskCPU();
};

ENUM_NAMES(DeviceUtil::CpuType, "Zarn.DeviceUtil.CpuType", unknown, arm, aarch64, x86_64, i686);

}  // namespace Zarn
