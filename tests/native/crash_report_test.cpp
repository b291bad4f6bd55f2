/*
 * Checks how a log message, its stack and its type become a crash report, by calling the parser
 * directly without a host or a core. Results are flattened into one line of text, so a table can
 * hold inputs and expected reports side by side. A second test bounds the running time with a very
 * large message.
 */
#include "native/services/crash_report.h"

#include <gmock/gmock.h>

namespace {

using Zarn::CrashReport;

// A message that makes no report is an empty optional and reads "none", which keeps it apart from
// a report with empty parts.
std::string Describe(const std::optional<CrashReport>& report) {
  return report ? fmt::format("{}|{}|{}|{}", report->category, report->name, report->reason, report->stackTrace)
                : "none";
}

TEST(CrashReportTest, LogMessagesAreParsed) {
  using enum LogType;
  // With no frames from either the message or the stack, the trace reads "Empty". A Lua error
  // brings its own traceback, which replaces the stack passed in, as the row with "ignored" shows.
  const struct {
    LogType type;
    const char* message;
    const char* stack;
    const char* report;
  } cases[] = {
      {Warning, "careful", "", "none"},
      {Assert, "odd", "", "none"},
      {Error, "x [CrashAgent] <Log> y", "", "none"},
      {Error, "plain: trouble", "", "4|HostLogError|plain: trouble|Empty"},
      {Exception, "plain: trouble", "", "4|HostLogException|plain: trouble|Empty"},
      {Exception, "A:BException:  went\nwrong ", "", "4|A:BException|went\nwrong|Empty"},
      {Exception, "OddException:", "", "4|OddException|OddException:|Empty"},
      {Exception, "an Exception: here", "", "4|HostLogException|an Exception: here|Empty"},
      {Error, "stack traceback:\n\tf", "", "4|HostLogError|stack traceback:\n\tf|Empty"},
      {Error, "a.lua:3: boom\nstack traceback:\n\tf", "ignored",
       "6|LuaException|a.lua:3: boom|stack traceback:\n\tf\n"},
      {Exception, "a.lua:3: Exception\nstack traceback:", "", "6|LuaException|a.lua:3: Exception|stack traceback:\n"},
      {Exception, "LuaException: boom\nstack traceback:", "", "6|LuaException|boom|stack traceback:\n"},
      {Error, "Unhandled Exception: A.B.Odd: why at F () [0x00000] in <filename unknown>:0 at G:H", "First",
       "4|Odd|why|First\nF ()\nG.H\n"},
      {Error, "Unhandled Exception: A.: why", "", "4|HostLogError|why|Empty"},
      {Error, "e", " A:B () (at C:/x/Assets/a.cs:7)\n\nCrashAgent:Log\nT:..ctor\nShimEnumerator\nC:D",
       "4|HostLogError|e|A.B () (at /Assets/a.cs:7)\nC.D\n"},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(Describe(CrashReport::FromLog(each.message, each.stack, each.type)), each.report) << each.message;
  }
}

// Anything but linear parsing would keep this test from ending.
TEST(CrashReportTest, MegabytesAreParsed) {
  std::string message = "Unhandled Exception: " + std::string(1 << 20, ':') + " why";
  for (int i = 0; i < 200000; ++i) message += " at :";
  const auto report = CrashReport::FromLog(message, "", LogType::Error);
  // value() throws if no report was made, so the test fails there instead of reading an empty
  // optional.
  EXPECT_EQ(report.value().reason, "why");
  // FromLog trims the frames itself: 200000 frames of one character and a line break make 400000.
  EXPECT_EQ(report.value().stackTrace.size(), 400000u);
}

}  // namespace
