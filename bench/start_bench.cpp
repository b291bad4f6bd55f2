#include "bench.h"
#include "platform/base/failure.h"
#include "rig/programs.h"

namespace {

TEST_F(HostTest, FirstFrame) {
  Pack();
  const auto run = [](const std::string& command) { return [command] { ASSERT_EQ(RunCommand(command).status, 0); }; };
  const std::string host = fmt::format("{} {} --data {} --headless --frames 1", ProgramPath("zarn-host"),
                                       options.packagePath, options.dataFolder);
  ReportAtMost("a run of one frame / a bare program's", TimeRatio(run(host), run(ProgramPath("bare-frame")), 21), 1.15);
}

}  // namespace
