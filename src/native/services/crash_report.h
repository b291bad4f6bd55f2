#pragma once

#include <string>
#include <string_view>

#include "platform/base/enum_names.h"
#include "platform/base/text.h"

namespace Zarn {

enum class LogSeverity { Log, LogDebug, LogInfo, LogWarning, LogAssert, LogError, LogException };
ENUM_NAMES(LogSeverity, "Zarn.LogSeverity", Log, LogDebug, LogInfo, LogWarning, LogAssert, LogError, LogException);

/// What a log message says of a failure. Both operations take time linear in the length of their texts.
struct CrashReport {
  static constexpr std::string_view kScriptName = "LuaException";

  /// Where the message names no exception, the name is made from the severity and the reason is the whole message. An
  /// empty message has no reason.
  static CrashReport Parse(LogSeverity severity, std::string_view message, std::string_view stackTrace);
  /// A stack trace in the form that the service groups reports by, without the frames that say nothing.
  static std::string TrimFrames(std::string_view stackTrace);

  std::string name;
  OptionalText reason;
  std::string stackTrace;
};

}  // namespace Zarn
