/*
 * Times the host program from launch to exit with a single headless frame, each run being a
 * process of its own. One test sets it against a bare program, the other sets a start with an
 * update in the data folder against a start without one, on the same package. A run that exits
 * with a status other than 0 fails the test.
 */
#include <random>

#include "bench.h"
#include "platform/base/digest.h"
#include "platform/base/failure.h"
#include "platform/base/files.h"
#include "rig/programs.h"

namespace {

// The command is captured by copy, because callers pass temporaries that are gone before the
// function is run.
std::function<void()> Running(const std::string& command) {
  return [command] { ASSERT_EQ(RunCommand(command).status, 0); };
}

std::string Host(const std::string& package, const std::string& data) {
  return fmt::format("{} {} --data {} --headless --frames 1", ProgramPath("zarn-host"), package, data);
}

TEST_F(HostTest, FirstFrame) {
  Pack();
  const std::string host = Host(options.packagePath, options.dataFolder);
  ReportAtMost("a run of one frame / a bare program's",
               TimeRatio(Running(host), Running(ProgramPath("bare-frame")), 21), 1.15);
}

TEST_F(HostTest, FirstFrameOnACheckedUpdate) {
  Pack();
  // An update of version 2 over the package's 1, whose scripts are the package's with 2,000 files beside them.
  std::minstd_rand random;
  std::string manifest = "version=2\n";
  const auto add = [&](const std::string& path, const std::string& content) {
    folder.Write("data/Update/" + path, content);
    manifest += fmt::format("{}|{}|{}\n", path, Digest::Md5(AsBytes(content)), content.size());
  };
  add("Lua/App/Main.lua", "function Main() end");
  for (int i = 0; i < 2000; ++i) {
    std::string content(1000 + random() % 8000, ' ');
    std::ranges::generate(content, [&] { return static_cast<char>('a' + random() % 26); });
    // Spreads the files over folders of 100: file 250 becomes Lua/Levels/2/level250.lua.
    add(fmt::format("Lua/Levels/{}/level{}.lua", i / 100, i), "return '" + content + "'");
  }
  folder.Write("data/Update/manifest.txt", manifest);

  const std::string updated = Host(options.packagePath, options.dataFolder);
  // One run outside the timing meets the new update first. The manifest must still be there
  // afterwards, or both sides would time the package alone.
  const CommandResult check = RunCommand(updated);
  ASSERT_EQ(check.status, 0);
  ASSERT_TRUE(Files::IsFile(options.dataFolder + "/Update/manifest.txt")) << check.output;
  const std::string alone = Host(options.packagePath, folder / "bare");
  ReportAtMost("a start on a checked update of 2,000 files / on the package alone",
               TimeRatio(Running(updated), Running(alone), 41), 1.1);
}

}  // namespace
