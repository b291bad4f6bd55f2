/*
 * Provokes log messages, script errors, failed worker jobs and fatal exceptions in a live host,
 * then checks what the native core is asked to record. Calls into the core are collected as text
 * by the watcher of CoreTest, and the fixture takes that text apart to get at a report. Taking the
 * calls also empties them, so each check sees just what happened since the one before. Where a
 * process has to die or to run on its own, the evidence is its output or the journal on disk
 * instead.
 */
#include "native/services/bug_report.h"

#include <filesystem>

#include "native/core_test.h"
#include "platform/base/files.h"
#include "platform/base/json.h"
#include "platform/base/thread_pool.h"
#include "platform/engine/scene/service.h"
#include "rig/programs.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

// Asking the hub for the bug reporter in SetUp builds it before a test begins. The calls made up
// to then are thrown away, so that the first report found belongs to the test.
class BugReportTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    Lua("Zarn.SDKCenter.GetBugReport()");
    TakeCalls();
  }

  /// The category, name, reason and stack of the first report that the core has had since this was last asked. An
  /// absent text reads "null".
  std::string TakeReport() {
    // This empties the record, so a second report in the same batch is dropped along with the
    // first.
    const std::string call = TakeCalls();
    const std::size_t report = call.find("CBugReportReport");
    if (report == call.npos) return "none";
    // For the call CBugReportReport(4,"HostLogError",null,"F\n"), `first` is the index just after
    // the bracket. The text from there to the end of the line, less the closing bracket, becomes a
    // JSON array. On the last line find returns npos, and std::min turns that into the size. Line
    // breaks inside arguments have to be escaped, or the call would be cut short.
    const std::size_t first = call.find('(', report) + 1;
    const auto values =
        Json::Parse("[" + call.substr(first, std::min(call.find('\n', first), call.size()) - first - 1) + "]")
            .Elements();
    const auto text = [](const Json& value) { return value.IsText() ? value.Text() : "null"; };
    return fmt::format("{}|{}|{}|{}", values[0].Int(), text(values[1]), text(values[2]), text(values[3]));
  }
};

TEST_F(BugReportTest, LogMessagesAreParsed) {
  using enum LogType;
  // In the last row "A:B () (at C:/x/Assets/a.cpp:7)" becomes "A.B () (at /Assets/a.cpp:7)": the
  // colon between class and method turns into a dot, and the path loses what precedes /Assets. The
  // blank line and the frames of CrashAgent, ..ctor and ShimEnumerator vanish. In the "Unhandled
  // Exception" row the name is the last dotted part, Odd, and the frames after " at " are added
  // below the stack that was passed in.
  const struct {
    LogType type;
    const char* message;
    const char* stack;
    const char* report;
  } cases[] = {
      {Warning, "careful", "F", "none"},
      {Assert, "odd", "F", "none"},
      {Error, "x [CrashAgent] <Log> y", "F", "none"},
      {Error, "plain: trouble", "F", "4|HostLogError|plain: trouble|F\n"},
      {Error, "", "F", "4|HostLogError|null|F\n"},
      {Exception, "plain: trouble", "F", "4|HostLogException|plain: trouble|F\n"},
      {Exception, "A:BException:  went\nwrong ", "F", "4|A:BException|went\nwrong|F\n"},
      {Exception, "OddException:", "F", "4|OddException|OddException:|F\n"},
      {Exception, "an Exception: here", "F", "4|HostLogException|an Exception: here|F\n"},
      {Error, "stack traceback:\n\tf", "F", "4|HostLogError|stack traceback:\n\tf|F\n"},
      {Error, "a.lua:3: boom\nstack traceback:\n\tf", "ignored",
       "6|LuaException|a.lua:3: boom|stack traceback:\n\tf\n"},
      {Exception, "a.lua:3: Exception\nstack traceback:", "F", "6|LuaException|a.lua:3: Exception|stack traceback:\n"},
      {Exception, "LuaException: boom\nstack traceback:", "F", "6|LuaException|boom|stack traceback:\n"},
      {Error, "Unhandled Exception: A.B.Odd: why at F () [0x00000] in <filename unknown>:0 at G:H", "First",
       "4|Odd|why|First\nF ()\nG.H\n"},
      {Error, "Unhandled Exception: A.: why", "F", "4|HostLogError|why|F\n"},
      {Error, "e", " A:B () (at C:/x/Assets/a.cpp:7)\n\nCrashAgent:Log\nT:..ctor\nShimEnumerator\nC:D",
       "4|HostLogError|e|A.B () (at /Assets/a.cpp:7)\nC.D\n"},
  };
  for (const auto& each : cases) {
    // Each round takes its own report, so a row that expects "none" cannot pick up one left by an
    // earlier row.
    Zarn::BugReport::OnLogCallbackHandler(each.message, each.stack, each.type);
    EXPECT_EQ(TakeReport(), each.report) << each.message;
  }
}

// Anything but linear parsing would keep this test from ending.
TEST_F(BugReportTest, MegabytesAreParsed) {
  std::string message = "Unhandled Exception: " + std::string(1 << 20, ':') + " why";
  for (int i = 0; i < 200000; ++i) message += " at :";
  const auto report = Zarn::CrashReport::Parse(Zarn::LogSeverity::LogError, message, "");
  EXPECT_EQ(report.reason, "why");
  // Each " at :" leaves one character and a line break, so 200000 frames come to 400000
  // characters.
  EXPECT_EQ(Zarn::CrashReport::TrimFrames(report.stackTrace).size(), 400000u);
}

TEST_F(BugReportTest, ScriptErrorsHostErrorsAndAWorkersPlainExceptionAreReported) {
  // An empty message reaches the core as null, not as an empty text.
  Lua("Engine.Log.Error('')");
  EXPECT_THAT(TakeReport(), StartsWith("4|HostLogError|null|"));
  log.Take("");  // with the start-up's lines, which say nothing here
  Log::Error("disk full");
  // The program's own name is not in the message, so it has to come from the stack that goes with
  // an error of the host.
  EXPECT_THAT(TakeReport(), AllOf(StartsWith("4|HostLogError|disk full|"), HasSubstr("zarn-tests")));

  Lua("Zarn.PermissionManager.DidPermissionGranted = function() error('boom') end");
  Lua("Zarn.PermissionManager.RequestPermission()");
  // Take removes the lines it counts. The condition therefore uses up the line that it waits for,
  // and a second Take("boom") would find nothing.
  StepUntil([&] { return log.Take("boom") == 1; });
  EXPECT_THAT(TakeReport(), StartsWith("6|LuaException|test:1: boom|stack traceback:\n"));

  // Of the failures that end a worker's job, only one of the base class itself is reported.
  Engine::Service<ThreadPool>().Run([](std::stop_token) { throw std::out_of_range("too far"); });
  // The failure is logged like any other, which proves that the job has ended before the absence
  // of a report is checked.
  StepUntil([&] { return log.Take("too far") == 1; });
  EXPECT_EQ(TakeReport(), "none");
  Engine::Service<ThreadPool>().Run([](std::stop_token) { throw std::exception(); });
  StepUntil([&] { return log.Take("std::exception") == 1; });
  EXPECT_THAT(TakeReport(), StartsWith("4|exception|std::exception|"));
  // Reporting the error must not log it a second time.
  EXPECT_EQ(log.Take("disk full"), 1);
}

TEST_F(BugReportTest, AFailureOfTheReporterIsNotReported) {
  int attempts = 0;
  // The watcher runs this inside the core's entry, before it takes its lock, so the throw leaves
  // no mutex held. The reporter's failure is logged as an error as well; were that reported too,
  // each report would cause the next without end.
  onCall = [&](std::string_view) { Fail("attempt {}", ++attempts); };
  Log::Error("trouble");
  // The lambda refers to a local variable and has to go before TearDown closes the host, which
  // could still call the core.
  onCall = nullptr;
  EXPECT_EQ(attempts, 1);
  EXPECT_EQ(log.Take("trouble") + log.Take("attempt 1"), 2);
}

struct Odd {};

// An exception that leaves a thread's function ends the process through std::terminate, whereas
// googletest would catch one thrown directly in the statement. That is why each throw has a thread
// of its own.
TEST_F(BugReportTest, AnExceptionOfTheBaseClassThatEndsTheProcessIsReportedFirst) {
  // In the fast style the child is forked from here with the host as it stands, instead of running
  // the program again from the start.
  GTEST_FLAG_SET(death_test_style, "fast");
  EXPECT_DEATH(std::thread([] { throw std::exception(); }).join(), "uncaught std::exception");
  EXPECT_DEATH(std::thread([] { throw std::runtime_error("derived-boom"); }).join(), "uncaught .*derived-boom");
  EXPECT_DEATH(std::thread([] { Fail("fatal"); }).join(), "uncaught Failure: fatal");
  EXPECT_DEATH(std::thread([] { throw Odd(); }).join(), "uncaught .*Odd");
  // The calls that the watcher saw in the children died with their memory. Only the file in the
  // shared data folder shows the parent what was recorded.
  const std::string journal = Files::ReadText(options.dataFolder + "/zarncore.jsonl");
  EXPECT_THAT(journal, HasSubstr(R"("name":"exception","reason":"std::exception")"));
  for (const char* unreported : {"derived-boom", R"("reason":"fatal")", R"("name":"Odd")"}) {
    EXPECT_THAT(journal, testing::Not(HasSubstr(unreported)));
  }
}

/// A host of its own, beside which lies a core that has lost an entry, or none.
using IncompleteCoreTest = HostTest;

// The host runs as a process of its own from a folder that holds just what the test puts there,
// first without the core and then with an altered one. Lacking the whole library ends the host
// with status 1, while lacking an entry is an error that a script can catch with pcall.
TEST_F(IncompleteCoreTest, AMissingLibraryOrEntryIsAnErrorThatNamesIt) {
  Write("assets/Lua/App/Main.lua", R"(
    function Main()
      for attempt = 1, 2 do print(attempt, pcall(Zarn.SDKCenter.GetAccount)) end
      Frame.OnUpdate(function() error("nobody reports this") end)
    end)");
  Pack();
  std::filesystem::copy(ProgramPath("zarn-host"), folder / "host");
  const auto command = fmt::format("'{}' '{}' --data '{}' --headless --frames 2", folder / "host", options.packagePath,
                                   options.dataFolder);
  const CommandResult alone = RunCommand(command);
  EXPECT_EQ(alone.status, 1);
  EXPECT_THAT(alone.output, HasSubstr("cannot load the library \"zarncore\""));

  // Both names have ten letters, so the replacement moves nothing else in the binary.
  folder.Write("libzarncore.so",
               ReplaceAll(Files::ReadText(ProgramPath("libzarncore.so")), "CAdmobInit", "CAdmobGone"));
  const CommandResult result = RunCommand(command);
  EXPECT_EQ(result.status, 0);
  EXPECT_THAT(result.output, testing::ContainsRegex("1\tfalse\t[^\n]*has no entry CAdmobInit"));
  // The second attempt has to fail with the same message, so a failed build of the hub leaves
  // nothing behind that passes for a finished one.
  EXPECT_THAT(result.output, testing::ContainsRegex("2\tfalse\t[^\n]*has no entry CAdmobInit"));
  EXPECT_THAT(result.output, HasSubstr("nobody reports this"));
  // The script's error was logged, but without a journal no report of it can have reached the
  // core.
  EXPECT_FALSE(Files::IsFile(options.dataFolder + "/zarncore.jsonl"));
}

}  // namespace
