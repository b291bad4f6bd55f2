#include "native/services/bug_report.h"

#include "native/services/crash_report.h"
#include "platform/engine/scene/service.h"

namespace Zarn {
namespace {

// A failure in here cannot come back: what a hook causes reaches no hook.
void Send(const std::optional<CrashReport>& report) {
  if (!report) return;
  CORE(CBugReportReportExceptionWithCategory)
  (report->category, report->name, report->reason, report->stackTrace, "", 0);
}

void OnLog(const std::string& message, const std::string& stackTrace, LogType type) {
  Send(CrashReport::FromLog(message, stackTrace, type));
}

void OnUncaught(const std::string& className, const std::string& message, const std::string& stackTrace) {
  Send(CrashReport::FromUncaught(className, message, stackTrace));
}

}  // namespace

BugReport::BugReport() : m_logHook(&OnLog), m_uncaughtHook(&OnUncaught) {
  Log::Hooks() += m_logHook;
  Engine::Service<Uncaught>().Add(m_uncaughtHook);
}

void BugReport::UnregisterExceptionHandler() {
  Log::Hooks() -= m_logHook;
  Engine::Service<Uncaught>().Remove(m_uncaughtHook);
}

void BugReport::Prepare() {
  Log::Info("BugReport prepare");
  CORE(CBugReportPrepare)();
}

}  // namespace Zarn
