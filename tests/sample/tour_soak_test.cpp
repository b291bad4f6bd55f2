// The sample's tour, round after round, must leave nothing behind. It takes minutes, so it runs only when asked:
//
//     ZARN_TOUR_FRAMES=50000 build/release/bin/zarn-tests --gtest_filter='TourSoak*'

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

#include "platform/base/files.h"
#include "platform/engine/device/display.h"
#include "platform/engine/scene/time.h"
#include "rig/host_test.h"
#include "rig/process_measures.h"
#include "rig/programs.h"
#include "rig/web_servers.h"

namespace {

// On many threads the software rasteriser's own memory swings by a dozen megabytes from round to round, and now and
// then steps up and stays; on one it holds steady. So that only the host's memory is judged, the soak draws on one.
// This is set before the first display opens, and a setting of the caller's own wins.
const int oneRasterThread [[maybe_unused]] = std::getenv("ZARN_TOUR_FRAMES") ? setenv("LP_NUM_THREADS", "1", 0) : 0;

class TourSoakTest : public HostTest {
 protected:
  void SetUp() override {
    if (Frames() == 0) GTEST_SKIP() << "ZARN_TOUR_FRAMES is not set";
    options.width = 667;
    options.height = 375;
    // As play.sh has it: the sample's site, with the next version published for the update screen to find.
    CopyFromRepository("sample", ".");
    Pack();
    std::filesystem::rename(options.packagePath, folder / "current.zip");
    CopyFromRepository("sample/update", ".");
    Pack();
    const auto published = RunCommand(fmt::format("cd {} && {} site/update game.zip current.zip", folder.Path(),
                                                  RepositoryPath("tools/make_update.sh")));
    ASSERT_EQ(published.status, 0) << published.output;
    CopyFromRepository("sample", ".");
    CopyFromRepository("sample/site", "../site");
    setenv("SAMPLE_WEB_ADDRESS", fmt::format("http://127.0.0.1:{}", webPort).c_str(), 1);
    setenv("SAMPLE_GAME_PORT", std::to_string(gamePort).c_str(), 1);
    server.emplace(std::vector<std::string>{ProgramPath("zarn-sample-server"), "--root", folder / "site", "--http-port",
                                            std::to_string(webPort), "--rpc-port", std::to_string(gamePort)});
    server->ReadLine();
    server->ReadLine();
  }

  ~TourSoakTest() override {
    unsetenv("SAMPLE_WEB_ADDRESS");
    unsetenv("SAMPLE_GAME_PORT");
  }

  /// The frames of the soak after its first rounds.
  static int Frames() {
    const char* asked = std::getenv("ZARN_TOUR_FRAMES");
    return asked ? std::atoi(asked) : 0;
  }

  /// Plays until the tour has begun its next round, giving the web view and the servers real time too.
  void PlayRound() {
    const std::string round = Eval("rounds");
    for (int frame = 0; Eval("rounds") == round; ++frame) {
      ASSERT_LT(frame, 10'000) << "the tour is stuck";
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  /// Taken when the scripts' garbage has gone. What the host held for it goes a frame after the collection that let it
  /// go, and may hold more garbage in turn: so a few rounds of both.
  ProcessMeasures Measure() {
    for (int round = 0; round < 5; ++round) {
      Lua("collectgarbage('collect')");
      Step();
    }
    return ProcessMeasures::Take();
  }

  const int webPort = FreePort();
  const int gamePort = FreePort();
  std::optional<BackgroundProgram> server;
};

TEST_F(TourSoakTest, RoundsOfTheTourLeaveNothingBehind) {
  ASSERT_TRUE(Start());
  Engine::Service<Engine::Display>();
  // Counts the rounds by the title screen, which each round opens first, and never lets the tour end.
  Lua(R"(rounds = 0
         local Screens = require("App.Screens")
         local open = Screens.Open
         Screens.Open = function(name, ...)
           if name == "Title" then rounds = rounds + 1 end
           return open(name, ...)
         end
         require("App.Tour").Start(math.huge))");
  // The first rounds fill what is kept for good: caches, the workers, connections, and the files that the web view
  // watches the memory by, which it opens a few seconds after it starts.
  for (int round = 0; round < 6; ++round) PlayRound();
  const ProcessMeasures before = Measure();
  // What the graphics driver holds for the textures and draws of the moment swings by a dozen megabytes from one round
  // to the next, so the resident size is judged by its floor over the first rounds and over the last: a leak lifts it.
  constexpr int kSpan = 5;
  std::vector<long> resident;
  const int firstFrame = Engine::Time::Get().frameCount;
  while (Engine::Time::Get().frameCount - firstFrame < Frames() || std::ssize(resident) < 2 * kSpan) {
    PlayRound();
    resident.push_back(Measure().residentKiB);
  }
  const ProcessMeasures after = ProcessMeasures::Take();
  const long firstFloor = *std::ranges::min_element(resident.begin(), resident.begin() + kSpan);
  const long lastFloor = *std::ranges::min_element(resident.end() - kSpan, resident.end());

  std::string rounds;
  for (const long kib : resident) rounds += fmt::format(" {}", kib / 1024);
  const std::string figures = fmt::format("{} frames in {} rounds; MiB resident by round:{}\nbefore: {}\nafter: {}",
                                          Engine::Time::Get().frameCount - firstFrame, resident.size(), rounds,
                                          before.Describe(), after.Describe());
  RecordProperty("figures", figures);
  std::cout << figures << "\n";
  if (ProcessMeasures::kResidentShowsLeaks) {
    EXPECT_LE(lastFloor, firstFloor + 16 * 1024) << "KiB resident, the floor of the last rounds against the first\n"
                                                 << figures;
  }
  EXPECT_EQ(after.threads, before.threads) << figures;
  EXPECT_EQ(after.descriptors, before.descriptors) << figures;
  EXPECT_EQ(after.gpuObjects, before.gpuObjects) << figures;
}

}  // namespace
