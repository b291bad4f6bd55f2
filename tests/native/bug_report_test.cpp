#include <filesystem>

#include "native/core_test.h"
#include "platform/base/files.h"
#include "platform/base/thread_pool.h"
#include "platform/engine/scene/service.h"
#include "rig/programs.h"

namespace {

using testing::HasSubstr;

class BugReportTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    Lua("Zarn.SDKCenter.GetBugReport()");
    TakeCalls();
  }
};

TEST_F(BugReportTest, ScriptErrorsHostErrorsAndWorkersFailuresAreReported) {
  Log::Error("disk full");
  EXPECT_EQ(TakeCalls(), R"(CBugReportReportExceptionWithCategory(4,"HostLogError","disk full","Empty","",0))");

  Lua("Zarn.PermissionManager.DidPermissionGranted = function() error('boom') end");
  Lua("Zarn.PermissionManager.RequestPermission()");
  StepUntil([&] { return log.Take("boom") == 1; });
  EXPECT_THAT(TakeCalls(), HasSubstr(R"((6,"LuaException","test:1: boom","stack traceback:\n)"));

  Engine::Service<ThreadPool>().Run([](std::stop_token) { throw std::out_of_range("too far"); });
  StepUntil([&] { return log.Take("too far") == 1; });
  EXPECT_EQ(TakeCalls(), R"(CBugReportReportExceptionWithCategory(4,"out_of_range","too far","Empty","",0))");
  EXPECT_EQ(log.Take("disk full"), 1);
}

TEST_F(BugReportTest, AFailureOfTheReporterIsNotReported) {
  int attempts = 0;
  onCall = [&](std::string_view) { Fail("attempt {}", ++attempts); };
  Log::Error("trouble");
  onCall = nullptr;
  EXPECT_EQ(attempts, 1);
  EXPECT_EQ(log.Take("trouble") + log.Take("attempt 1"), 2);
}

struct Odd {};

TEST_F(BugReportTest, AnExceptionThatEndsTheProcessIsReportedFirst) {
  GTEST_FLAG_SET(death_test_style, "fast");
  EXPECT_DEATH(std::thread([] { Fail("fatal"); }).join(), "uncaught Failure: fatal");
  EXPECT_DEATH(std::thread([] { throw Odd(); }).join(), "uncaught .*Odd");
  const std::string journal = Files::ReadText(options.dataFolder + "/zarncore.jsonl");
  EXPECT_THAT(journal, HasSubstr(R"("name":"Failure","reason":"fatal")"));
  EXPECT_THAT(journal, HasSubstr(R"("name":"Odd")"));
}

/// A host of its own, beside which lies a core that has lost an entry, or none.
using IncompleteCoreTest = HostTest;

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

  folder.Write("libzarncore.so",
               ReplaceAll(Files::ReadText(ProgramPath("libzarncore.so")), "CAdmobInit", "CAdmobGone"));
  const CommandResult result = RunCommand(command);
  EXPECT_EQ(result.status, 0);
  EXPECT_THAT(result.output, testing::ContainsRegex("1\tfalse\t[^\n]*has no entry CAdmobInit"));
  EXPECT_THAT(result.output, testing::ContainsRegex("2\tfalse\t[^\n]*has no entry CAdmobInit"));
  EXPECT_THAT(result.output, HasSubstr("nobody reports this"));
  EXPECT_FALSE(Files::IsFile(options.dataFolder + "/zarncore.jsonl"));
}

}  // namespace
