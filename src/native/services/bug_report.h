#pragma once

#include "native/native_core.h"
#include "platform/base/log.h"
#include "platform/base/uncaught.h"

namespace Zarn {

/// The crash reporter. From its making to the application's end, whether or not anyone holds it, it reports each
/// error and exception in the log and each exception that nothing caught. Two reporters report everything twice.
class BugReport : public Object {
  OBJECT(Object, "Zarn.BugReport");

  BugReport();
  void UnregisterExceptionHandler();

  void Prepare();
  void SetUserIdentifier(CoreText userId) { CORE(CBugReportSetUserIdentifier)(userId); }
  void SetUserValue(CoreText key, CoreText value) { CORE(CBugReportSetUserValue)(key, value); }
  void SetTag(int tag) { CORE(CBugReportSetTag)(tag); }
  void ReportExceptionWithCategory(int category, CoreText name, CoreText reason, CoreText callStack, CoreText extraInfo,
                                   bool terminate) {
    CORE(CBugReportReportExceptionWithCategory)(category, name.value_or(""), reason, callStack, extraInfo, terminate);
  }

 private:
  Log::Hook m_logHook;
  Uncaught::Hook m_uncaughtHook;
};

}  // namespace Zarn
