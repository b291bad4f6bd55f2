#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/log.h"

namespace Zarn {

/// A failure as the crash-report service takes it. Making one takes time linear in the length of its texts.
struct CrashReport {
  static constexpr int kHostCategory = 4;
  static constexpr int kScriptCategory = 6;

  /// The report of a log message. Only errors and exceptions have one, and not the reporting service's own lines.
  static std::optional<CrashReport> FromLog(std::string_view message, std::string_view stackTrace, LogType type);
  /// The report of an exception that nothing caught, named after its class.
  static std::optional<CrashReport> FromUncaught(std::string_view className, std::string reason,
                                                 std::string_view stackTrace);

  int category = kHostCategory;
  std::string name;
  std::string reason;
  std::string stackTrace;
};

}  // namespace Zarn
