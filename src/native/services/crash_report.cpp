#include "native/services/crash_report.h"

#include "platform/base/text.h"

namespace Zarn {
namespace {

constexpr std::string_view kBlanks = " \t\n\v\f\r";
constexpr std::string_view kTraceback = "stack traceback:";
constexpr std::size_t kNowhere = std::string_view::npos;

/// Where `part` first stands in `text`, unless that is nowhere or at the very start.
std::optional<std::size_t> FindInside(std::string_view text, std::string_view part) {
  const std::size_t at = text.find(part);
  return at == kNowhere || at == 0 ? std::nullopt : std::optional(at);
}

/// "Name: detail", split at the last colon of the first word. Both are empty when the text has no such form.
std::pair<std::string_view, std::string_view> SplitName(std::string_view text) {
  const std::size_t colon = text.substr(0, text.find_first_of(kBlanks)).rfind(':');
  if (colon == kNowhere || colon == 0) return {};
  return {text.substr(0, colon), Trim(text.substr(colon + 1))};
}

/// Reads what follows "Unhandled Exception:": a qualified class name, a colon, a reason and frames after " at ".
void ParseUnhandled(std::string_view text, CrashReport& report) {
  const auto [name, detail] = SplitName(Trim(text));
  const std::size_t dot = name.rfind('.');
  report.name = dot == kNowhere || dot == 0 ? name : name.substr(dot + 1);
  const auto at = FindInside(detail, " at ");
  report.reason = detail.substr(0, at.value_or(kNowhere));
  if (!at) return;

  std::string frames = ReplaceAll(detail.substr(*at + 3), " at ", "\n");
  frames = ReplaceAll(ReplaceAll(frames, "in <filename unknown>:0", ""), "[0x00000]", "");
  report.stackTrace = fmt::format("{}\n{}", report.stackTrace, Trim(frames));
}

bool IsNoise(std::string_view frame) {
  return frame.empty() || frame.starts_with("System.Collections.Generic.") || frame.starts_with("ShimEnumerator") ||
         frame.starts_with("CrashAgent") || Contains(frame, "..ctor");
}

/// The name, reason and frames that a message gives; the reason is the whole message where it names none.
void ReadMessage(LogSeverity severity, std::string_view message, CrashReport& report) {
  constexpr std::string_view kUnhandled = "Unhandled Exception:";
  const bool exception = severity == LogSeverity::LogException;
  const bool error = severity == LogSeverity::LogError;

  if (exception && Contains(message, "Exception")) std::tie(report.name, report.reason) = SplitName(message);
  if ((exception || error) && Contains(message, kTraceback)) {
    // A script error that leaves an engine callback is logged as an exception, and begins with its file and line.
    if (FindInside(message, kTraceback) && !Contains(report.name, "Exception")) {
      report.name = CrashReport::kScriptName;
      report.reason = message;
    }
  } else if (error && message.starts_with(kUnhandled)) {
    ParseUnhandled(message.substr(kUnhandled.size()), report);
  }
  if (report.reason.value_or("").empty()) report.reason = message;
}

}  // namespace

std::string CrashReport::TrimFrames(std::string_view stackTrace) {
  std::string frames;
  for (const std::string_view line : Split(stackTrace, '\n')) {
    const std::string_view frame = Trim(line);
    if (IsNoise(frame)) continue;
    const std::string lower = ToLower(frame);
    const auto place = FindInside(lower, "(at");
    const auto path = FindInside(lower, "/assets/");
    frames += place && path
                  ? fmt::format("{}(at {}", ReplaceAll(frame.substr(0, *place), ":", "."), frame.substr(*path))
                  : ReplaceAll(frame, ":", ".");
    frames += '\n';
  }
  return frames;
}

CrashReport CrashReport::Parse(LogSeverity severity, std::string_view message, std::string_view stackTrace) {
  CrashReport report{.stackTrace = std::string(stackTrace)};
  if (!message.empty()) ReadMessage(severity, message, report);
  if (report.name.empty()) report.name = fmt::format("Host{}", NameOf(severity));
  return report;
}

}  // namespace Zarn
