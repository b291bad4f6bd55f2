// Many restarts of the scripts, each with work of every kind still under way, must leave nothing behind.

#include <algorithm>
#include <latch>
#include <random>

#include "platform/base/files.h"
#include "platform/base/thread_pool.h"
#include "platform/engine/device/display.h"
#include "rig/host_test.h"
#include "rig/process_measures.h"
#include "rig/web_servers.h"

namespace {

// Each start sets going a slow download, a load of a bundle over frames, a tween, a timer and a login that the native
// core answers from its own thread, and shows the sky and a header that the tween moves. Like a real game, it clears
// away its scene objects when it quits; what it leaves in flight is the host's to end.
constexpr std::string_view kMain = R"lua(
local noiseUrl = require("App.Address")
local layer
shown = {}

local function show(root)
  if root then shown[#shown + 1] = Engine.Object.Instantiate(root, layer) end
end

function Main()
  layer = UIRoot2d.GetInstance().lowPriorityLayer.transform
  local starts = Engine.Preferences.GetInt("starts") + 1
  local download = Zarn.HttpDownloadTask.New()
  download.SavePath = Zarn.FileUtils.Instance:GetWritablePath() .. "/noise-" .. starts
  download.OnTaskFinishCallback = function() end
  download:Start(noiseUrl)
  Zarn.AssetsUtils.LoadAsync("UI/Backdrop", show)
  show(Zarn.AssetsUtils.Load("UI/Header"))
  Tween.AnchoredPosition(shown[1]:GetComponent(typeof(Engine.LayoutRect)), Vector2.New(60, 430), 30):SetLoops(-1, false)
  Timer.New(function() end, 0.1):Start()
  local account = Zarn.SDKCenter.GetAccount()
  account.DidLoginFinishedCallback = function() signedIn = true end
  account:Login()
  Engine.Preferences.SetInt("starts", starts)
end

function OnApplicationQuit()
  for _, object in ipairs(shown) do Engine.Object.Destroy(object) end
end

function OnLevelWasLoaded() end
function OnApplicationPause() end
)lua";

class RestartSoakTest : public HostTest {
 protected:
  RestartSoakTest() {
    std::string noise(40'000, 0);
    std::ranges::generate(noise, std::minstd_rand());
    folder.Write("site/noise", noise);
    CopyFromRepository("sample/bundles/UI", "bundles/UI");
    Write("assets/Lua/App/Address.lua", fmt::format("return '{}'", nginx.Url("/noise")));
    Write("assets/Lua/App/Main.lua", kMain);
  }

  /// Waits until the downloads of the first `starts` starts have been saved, and the last start shows the sky and the
  /// header and has heard from the native core.
  void Settle(int starts) {
    ASSERT_TRUE(EngineTest::StepUntil([&] {
      for (int start = 1; start <= starts; ++start) {
        if (!Files::IsFile(fmt::format("{}/noise-{}", options.dataFolder, start))) return false;
      }
      return true;
    }));
    ASSERT_TRUE(StepUntil("#shown == 2 and signedIn"));
  }

  /// The worker pool starts threads as work comes, up to its limit, so it would seem to grow unless it is full first.
  /// Frames go on meanwhile, for work of the host's own that the workers may be waiting for.
  void StartEveryWorker() {
    ThreadPool& pool = Engine::Service<ThreadPool>();
    const auto count = static_cast<std::ptrdiff_t>(pool.MaxThreads());
    const auto arrived = std::make_shared<std::latch>(count), leave = std::make_shared<std::latch>(1);
    for (std::ptrdiff_t job = 0; job < count; ++job) {
      pool.Run([arrived, leave](std::stop_token) {
        arrived->count_down();
        leave->wait();
      });
    }
    EXPECT_TRUE(EngineTest::StepUntil([&] { return arrived->try_wait(); }));
    leave->count_down();
  }

  /// Restarts the way a finished update does, after a few frames of the former start's work.
  void Restart() {
    const std::string starts = Eval("Engine.Preferences.GetInt('starts')");
    Step(3);
    Lua("Zarn.UpdateManager.Instance:PostUpdateFinish()");
    ASSERT_TRUE(StepUntil(fmt::format("Engine.Preferences.GetInt('starts') > {}", starts)));
  }

  /// What the host and the scripts hold once the scripts' garbage has gone. What the host held for it goes a frame
  /// after the collection that let it go, and may hold more garbage in turn: so a few rounds of both.
  struct Held {
    ProcessMeasures process;
    double scriptKiB;
  };
  Held Measure() {
    for (int round = 0; round < 5; ++round) {
      Lua("collectgarbage('collect')");
      Step();
    }
    return {ProcessMeasures::Take(), std::stod(Eval("collectgarbage('count')"))};
  }

  const Nginx nginx{folder / "site", "limit_rate 100k; keepalive_timeout 0;"};
};

// A leak is judged by what leaks: the host's live objects, the interpreter's heap, threads, descriptors and GPU
// objects, each taken with nothing in flight. The resident size would tell too, but the load of the machine moves it.
TEST_F(RestartSoakTest, AHundredRestartsWithWorkInFlightLeaveNothingBehind) {
  ASSERT_TRUE(Start());
  Engine::Service<Engine::Display>();
  constexpr int kWarmUp = 10;
  Held before{};
  for (int start = 1; start <= kWarmUp + 100; ++start) {
    Restart();
    if (start == kWarmUp) {
      Settle(start + 1);
      StartEveryWorker();
      before = Measure();
    }
  }
  Settle(kWarmUp + 101);
  // The last connection may still be closing.
  EngineTest::StepUntil([&] { return ProcessMeasures::Take().descriptors <= before.process.descriptors; });
  const Held after = Measure();

  SCOPED_TRACE(fmt::format("before: {}, {} KiB of scripts\nafter: {}, {} KiB of scripts", before.process.Describe(),
                           before.scriptKiB, after.process.Describe(), after.scriptKiB));
  // One object left behind by each restart would be a hundred more.
  EXPECT_LE(after.process.objects, before.process.objects + 10);
  EXPECT_LE(after.scriptKiB, before.scriptKiB + 16);
  EXPECT_EQ(after.process.threads, before.process.threads);
  EXPECT_EQ(after.process.descriptors, before.process.descriptors);
  EXPECT_EQ(after.process.gpuObjects, before.process.gpuObjects);
  EXPECT_GT(before.process.gpuObjects, 3) << "more than the frame's own";
  // Each in-flight callback that comes back after its interpreter has closed is dropped.
  log.Take("A callback of closed scripts is dropped");
}

}  // namespace
