/*
 * Sends failures to the reporting service from two hooks, one on the log and one on uncaught
 * exceptions. A log line is parsed into a name, reason and stack, while an exception is named
 * after its class. Both then meet in ReportException, which parts script errors from the host's
 * own, as the two go out under different categories and have their stacks prepared differently.
 */
#include "native/services/bug_report.h"

#include "platform/engine/scene/service.h"

namespace Zarn {
namespace {

// Compared by the order of LogSeverity, where LogAssert stands below LogError: a failed assertion
// in the log is therefore not reported, and only errors and exceptions are.
constexpr LogSeverity kAutoReportLogLevel = LogSeverity::LogError;
constexpr int kHostCategory = 4;
constexpr int kScriptCategory = 6;

LogSeverity SeverityOf(LogType type) {
  switch (type) {
    case LogType::Error: return LogSeverity::LogError;
    case LogType::Assert: return LogSeverity::LogAssert;
    case LogType::Warning: return LogSeverity::LogWarning;
    case LogType::Exception: return LogSeverity::LogException;
    default: return LogSeverity::LogDebug;
  }
}

void Send(int category, std::string_view name, CoreText reason, const std::string& stackTrace) {
  CORE(CBugReportReportExceptionWithCategory)(category, std::string(name), reason, stackTrace, "", 0);
}

}  // namespace

void BugReport::RegisterExceptionHandler() {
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

void BugReport::OnLogCallbackHandler(const std::string& condition, const std::string& stackTrace, LogType type) {
  // The reporting service's own lines.
  if (!Contains(condition, "[CrashAgent] <Log>")) HandleException(SeverityOf(type), "", condition, stackTrace, true);
}

void BugReport::OnUncaughtExceptionHandler(const std::string& className, const std::string& message,
                                           const std::string& stackTrace) {
  // Of the classes derived from it, the host's own failures among them, none is reported.
  if (className == Uncaught::ClassName(typeid(std::exception))) HandleException(className, message, stackTrace);
}

void BugReport::HandleException(LogSeverity logLevel, const std::string& name, std::string_view message,
                                std::string_view stackTrace, bool uncaught) {
  // The threshold holds for uncaught messages alone. A warning passed with `uncaught` false is
  // reported, but severity Log is dropped either way.
  if (logLevel == LogSeverity::Log || (uncaught && logLevel < kAutoReportLogLevel)) return;
  const CrashReport report = CrashReport::Parse(logLevel, message, stackTrace);
  ReportException(name.empty() ? report.name : name, report.reason, report.stackTrace);
}

void BugReport::HandleException(std::string_view className, std::string_view message, std::string_view stackTrace,
                                std::string_view remark) {
  // The search stops at the first '<', so a scope inside template arguments is not taken for the
  // class's own: "a::Box<b::C>" gives "Box<b::C>", not "C>".
  const std::size_t scope = className.substr(0, className.find('<')).rfind("::");
  const std::string name(scope == className.npos ? className : className.substr(scope + 2));
  ReportException(name, remark.empty() ? std::string(message) : fmt::format("{}\n***{}", message, remark), stackTrace);
}

void BugReport::ReportException(const std::string& name, CoreText reason, std::string_view stackTrace) {
  if (name.empty()) return;
  // A script error carries its traceback inside the reason, so the separate stack trace is not
  // used for it.
  if (name == CrashReport::kScriptName) return ReportLuaException(reason.value_or(""));
  const std::string frames = stackTrace.empty() ? Uncaught::StackTrace() : std::string(stackTrace);
  // "Empty" stands in only when there was no trace to trim, neither the given one nor that of this
  // call.
  Send(kHostCategory, name, reason, frames.empty() ? "Empty" : CrashReport::TrimFrames(frames));
}

void BugReport::ReportLuaException(const std::string& luaReason) {
  if (luaReason.empty()) return;
  const std::size_t lineEnd = luaReason.find('\n');
  // "a.lua:3: bad\nf\ng" is sent with the reason "a.lua:3: bad" and the stack "f\ng\n". Without a
  // line break the whole text is the reason and the stack is empty.
  const std::string stackTrace = lineEnd == luaReason.npos ? "" : luaReason.substr(lineEnd + 1) + '\n';
  Send(kScriptCategory, CrashReport::kScriptName, luaReason.substr(0, lineEnd), stackTrace);
}

}  // namespace Zarn
