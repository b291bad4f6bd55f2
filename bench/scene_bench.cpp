#include "bench.h"
#include "platform/base/files.h"
#include "rig/programs.h"

namespace {

/// A run of one frame on a game whose start scene has that many empty roots beside the usual ones, from start to exit.
class SceneBench : public HostTest {
 protected:
  std::function<void()> RunWith(int roots) {
    std::string scene = Files::ReadText(RepositoryPath("tools/pack/stock/scenes/Start.scene"));
    std::string empties;
    for (int i = 0; i < roots; ++i) empties += R"({"name": "Empty"}, )";
    scene.insert(scene.find('[') + 1, empties);
    Write("scenes/Start.scene", scene);
    options.packagePath = folder / fmt::format("roots{}.zip", roots);
    Pack();
    const std::string host = fmt::format("{} {} --data {} --headless --frames 1", ProgramPath("zarn-host"),
                                         options.packagePath, options.dataFolder);
    return [host] { ASSERT_EQ(RunCommand(host).status, 0); };
  }
};

TEST_F(SceneBench, QuitWithManyRoots) {
  const auto small = RunWith(40'000);
  const auto large = RunWith(160'000);
  ReportAtMost("a run of one frame, with 160,000 root objects / with 40,000", TimeRatio(large, small, 3), 5);
}

}  // namespace
