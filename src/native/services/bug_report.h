#pragma once

#include "native/native_core.h"
#include "native/services/crash_report.h"
#include "platform/base/log.h"
#include "platform/base/uncaught.h"

namespace Zarn {

/// The crash reporter. From its making to the application's end, whether or not anyone holds it, it reports each
/// error and exception in the log, and each exception that nothing caught whose class is `std::exception` itself rather
/// than one derived from it. Two reporters report everything twice.
class BugReport : public Object {
  OBJECT(Object, "Zarn.BugReport");

  BugReport() { RegisterExceptionHandler(); }
  void RegisterExceptionHandler();
  void UnregisterExceptionHandler();

  void Prepare();
  void SetUserIdentifier(CoreText userId) { CORE(CBugReportSetUserIdentifier)(userId); }
  void SetUserValue(CoreText key, CoreText value) { CORE(CBugReportSetUserValue)(key, value); }
  void SetTag(int tag) { CORE(CBugReportSetTag)(tag); }
  void ReportExceptionWithCategory(int category, CoreText name, CoreText reason, CoreText callStack, CoreText extraInfo,
                                   bool terminate) {
    CORE(CBugReportReportExceptionWithCategory)(category, name.value_or(""), reason, callStack, extraInfo, terminate);
  }

  /// The two hooks. A failure in them cannot come back: what a hook causes reaches no hook.
  static void OnLogCallbackHandler(const std::string& condition, const std::string& stackTrace, LogType type);
  static void OnUncaughtExceptionHandler(const std::string& className, const std::string& message,
                                         const std::string& stackTrace);

  /// Reports a log message, under `name` unless that is empty. An `uncaught` one must be an error at least.
  static void HandleException(LogSeverity logLevel, const std::string& name, std::string_view message,
                              std::string_view stackTrace, bool uncaught);
  /// Reports an exception under the short name of its class, with `remark` after its message unless that is empty.
  static void HandleException(std::string_view className, std::string_view message, std::string_view stackTrace,
                              std::string_view remark = {});
  /// Without a stack trace, that of this call is sent. Without a name nothing is.
  static void ReportException(const std::string& name, CoreText reason, std::string_view stackTrace);
  /// The first line is the reason and the rest is the stack.
  static void ReportLuaException(const std::string& luaReason);

 private:
  const Log::Hook m_logHook = &OnLogCallbackHandler;
  const Uncaught::Hook m_uncaughtHook = &OnUncaughtExceptionHandler;
};

}  // namespace Zarn
