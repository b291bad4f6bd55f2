// What the former scripts left to host objects that outlive their interpreter: each callback that only those scripts
// could hear is dropped with one warning, never logged as an exception nor reported as a crash.

#include <latch>

#include "native/core_test.h"
#include "platform/base/files.h"
#include "platform/base/text.h"
#include "platform/base/thread_pool.h"
#include "platform/base/zip_writer.h"
#include "platform/engine/scene/service.h"
#include "rig/scripted_peer.h"
#include "rig/web_servers.h"

namespace {

constexpr char kDropped[] = "A callback of closed scripts is dropped, as are its later calls: ";

/// Keeps every worker of the pool busy until `Free`, and at the latest until its end.
class BusyPool {
 public:
  BusyPool() {
    ThreadPool& pool = Engine::Service<ThreadPool>();
    const auto busy = std::make_shared<std::latch>(static_cast<std::ptrdiff_t>(pool.MaxThreads()));
    for (std::size_t worker = 0; worker < pool.MaxThreads(); ++worker) {
      pool.Run([busy, free = m_free](std::stop_token) {
        busy->count_down();
        free->wait();
      });
    }
    busy->wait();
  }
  BusyPool(const BusyPool&) = delete;
  ~BusyPool() { Free(); }

  void Free() {
    if (!std::exchange(m_freed, true)) m_free->count_down();
  }

 private:
  std::shared_ptr<std::latch> m_free = std::make_shared<std::latch>(1);
  bool m_freed = false;
};

class RestartLeftoversTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    // With the hub, whatever is logged as an error or an exception becomes a crash report.
    Lua("old = true Zarn.SDKCenter.GetBugReport()");
  }

  /// Restarts the way a finished update does, and waits for the new scripts.
  void Restart() {
    Lua("Zarn.UpdateManager.Instance:PostUpdateFinish()");
    ASSERT_TRUE(StepUntil("old == nil"));
  }

  /// How many warnings said that a callback of this kind was dropped.
  int Dropped(std::string_view kind) { return log.Take(fmt::format("{}{}", kDropped, kind)); }

  /// How many crash reports the native core has had since this was last asked.
  int CrashReports() {
    const std::string calls = TakeCalls();
    int count = 0;
    for (const std::string_view call : Split(calls, '\n')) count += call.starts_with("CBugReportReport");
    return count;
  }
};

// The link is not the restart's to close: the run-loop object that drives it outlives the scripts as every service
// does, and only a script's `Destory`, the quit or the next connection that the run-loop object drives ends it.
TEST_F(RestartLeftoversTest, AGameServerThatKeepsPushingAcrossARestartIsHeardByNoOne) {
  ScriptedPeer peer;
  Lua(fmt::format(R"(client = Zarn.RPCClient.New()
                     client.ConnectTimeout = 1e6
                     client.OnConnectResultCallback = function(ok) connected = ok end
                     client.OnOneRPCDataFinishCallback = function(data) last = data.Cmd end
                     client:Connect('127.0.0.1', {}))",
                  peer.Port()));
  peer.Accept();
  peer.Welcome();
  ASSERT_TRUE(StepUntil("connected"));
  peer.Respond("before");
  ASSERT_TRUE(StepUntil("last == 'before'"));

  Lua("Zarn.UpdateManager.Instance:PostUpdateFinish()");
  for (int push = 0; push < 20; ++push) {
    peer.Respond("pushed");
    Step(5);
  }
  ASSERT_EQ(Eval("old, last"), "nil nil");
  EXPECT_EQ(Dropped("Zarn.RPCClient.OnOneRPCDataFinish"), 1);
  EXPECT_EQ(CrashReports(), 0);

  // The new scripts' own connection takes the run-loop object over, and the one that nobody hears is closed.
  ScriptedPeer next;
  Lua(fmt::format("client = Zarn.RPCClient.New() client:Connect('127.0.0.1', {})", next.Port()));
  next.Accept();
  Step(5);
  EXPECT_FALSE(peer.Receive());
}

// Each member sets a callback before the restart, and is made to raise it after. Those whose work runs on a thread
// are held back until the former scripts have gone: web requests by their servers, file jobs by a busy worker pool.
TEST_F(RestartLeftoversTest, EveryHostObjectThatOutlivesTheScriptsDropsTheirCallbacksWithOneWarningEach) {
  const struct {
    const char* member;
    const char* before;
    const char* after;
    std::vector<const char*> kinds;
  } members[] = {
      {"web request",
       "data = Zarn.HttpDataTask.New() data.OnTaskFinishCallback = function() end "
       "data:Start(Zarn.HttpRequest.New(dataUrl))",
       "",
       {"Zarn.HttpDataTask.OnDataTaskFinish"}},
      {"download",
       "download = Zarn.HttpDownloadTask.New() download.SavePath = root .. 'got' "
       "download.OnTaskProgressCallback = function() end download.OnTaskFinishCallback = function() end "
       "download:Start(downloadUrl)",
       "",
       {"Zarn.HttpDownloadTask.OnTaskProgress", "Zarn.HttpDownloadTask.OnTaskFinish"}},
      {"unzip",
       "unzip = Zarn.Unzip.Create(root .. 'a.zip', root .. 'out') unzip.OnUnzipProgressCallback = function() "
       "end unzip.OnUnzipFinishCallback = function() end unzip:Open() unzip:AsynUnzip()",
       "",
       {"Zarn.Unzip.OnUnzipProgress", "Zarn.Unzip.OnUnzipFinish"}},
      {"copy",
       "copy = Zarn.FileCoper.Create(root .. 'a.zip', root .. 'b.zip') "
       "copy.OnHandleFileFinishCallback = function() end "
       "copy:Open() copy:AsynHandleFile()",
       "",
       {"Zarn.FileCoper.OnFileCoperFinish"}},
      {"account",
       "Zarn.SDKCenter.GetAccount().DidLoginFinishedCallback = function() end",
       "Zarn.SDKCenter.GetAccount():Login()",
       {"Zarn.Account.DidLoginFinished"}},
      {"remote notices",
       "Zarn.SDKCenter.GetRemotePush().DidRegisterFinishCallback = function() end",
       "Zarn.SDKCenter.GetRemotePush():RegisterPush()",
       {"Zarn.RemotePush.DidRegisterFinish"}},
      {"Java side",
       "Zarn.PermissionManager.DidPermissionGranted = function() end",
       "Zarn.PermissionManager.RequestPermission()",
       {"Zarn.PermissionManager.DidPermissionGrantedDelegate"}},
      {"reachability",
       "Zarn.Reachability.Instance().DidApplicationNotPauseCallback = function() end",
       "",
       {"Zarn.Reachability.DidApplicationNotPause"}},
      {"tween", "Tween.Value(function() return 0 end, function() end, 1, 1)", "", {"Tween.FloatSetter"}},
      {"screen",
       "Engine.SceneObject.New('Left'):AddComponent(typeof(Engine.UI.Button)).onClick:AddListener("
       "function() end)",
       "Engine.SceneObject.Find('Left'):GetComponent(typeof(Engine.UI.Button)).onClick:Invoke()",
       {"Engine.Events.Action"}},
  };

  ZipWriter archive;
  archive.Add("a.txt", ToBytes("a"), ZipWriter::kStored);
  Files::Write(folder / "a.zip", archive.Finish());
  HeldServer dataServer, downloadServer;
  Lua(fmt::format("root, dataUrl, downloadUrl = '{}/', '{}', '{}'", folder.Path(), dataServer.Url(),
                  downloadServer.Url()));

  BusyPool pool;
  for (const auto& each : members) {
    SCOPED_TRACE(each.member);
    Lua(each.before);
  }
  dataServer.Take();
  downloadServer.Take();

  Restart();
  for (const auto& each : members) EXPECT_NO_THROW(Lua(each.after)) << each.member;
  pool.Free();
  dataServer.Answer("text");
  downloadServer.Answer("0123456789");
  application->SetPaused(true);
  application->SetPaused(false);
  std::ptrdiff_t kinds = 0;
  for (const auto& each : members) kinds += std::ssize(each.kinds);
  EngineTest::StepUntil([&] {
    return std::ranges::count_if(log.Messages(), [](const std::string& text) { return Contains(text, kDropped); }) >=
           kinds;
  });
  Step(10);

  for (const auto& each : members) {
    for (const char* kind : each.kinds) EXPECT_EQ(Dropped(kind), 1) << each.member << ": " << kind;
  }
  EXPECT_EQ(CrashReports(), 0);
}

}  // namespace
