// The sample's App/Updater.lua and tools/make_update.sh, in a game just large enough to tell its versions apart.

#include <csignal>
#include <filesystem>
#include <random>

#include "platform/base/digest.h"
#include "platform/base/files.h"
#include "platform/base/text.h"
#include "rig/host_test.h"
#include "rig/programs.h"
#include "rig/web_servers.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// With KILL, the host updates at once and kills itself: at that many new lines of the updater, or in the download.
constexpr std::string_view kMain = R"lua(
Updater = require("App.Updater")

function Contents()
  local function read(name) return Zarn.FileUtils.Instance:LuaGetDataFromFile(name) end
  return Zarn.UpdateManager.Instance.Final.Version, require("App.Edition"), read("a.txt"), read("deep/er/same as a.txt"),
         read("only in 2.txt"), Zarn.AssetsUtils.LoadTextAsset("Note").text
end

function Update(address)
  Updater.Check(address)
  StartRoutine(function()
    repeat Yield() until Updater.state ~= "checking"
    Updater.Install()
    repeat Yield() until Updater.state ~= "installing"
    Updater.Restart()
  end)
end

function Main()
  local kill, seen = os.getenv("KILL"), {}
  if not kill then return end
  if Zarn.UpdateManager.Instance.IsFromLastUpdate then return Engine.Application.Quit(0) end
  local function die() os.execute("kill -KILL $PPID") end
  Engine.Application.targetFrameRate = 0
  Frame.OnUpdate(function()
    if kill == "download" and Updater.progress > 0.1 then die() end
    if Updater.failure then Engine.Application.Quit(3) end
  end)
  local left = tonumber(kill) or math.huge
  debug.sethook(function(_, line)
    if seen[line] or not debug.getinfo(2, "S").source:find("Updater") then return end
    seen[line], left = true, left - 1
    if left == 0 then die() end
  end, "l")
  Update(os.getenv("ADDRESS"))
end

function OnLevelWasLoaded() end
function OnApplicationPause() end
)lua";

// Indexed by version, hence the empty first entry. The values are what Contents() returns, in its
// order: the manifest's version, the edition script, the three files and the note. A mix of
// versions therefore shows as a mix of numbers.
constexpr const char* kContents[] = {"", "1 1 1 1 no 1", "2 2 2 2 yes 2", "3 3 3 3 no 3"};

class UpdaterTest : public HostTest {
 protected:
  UpdaterTest() {
    CopyFromRepository("sample/assets/Lua/App/Updater.lua", "assets/Lua/App/Updater.lua");
    Write("assets/Lua/App/Main.lua", kMain);
    // Version 1 comes last, so that the package and the loose files the game starts from are its
    // own. The numbered copies are what Publish works with.
    for (int version : {3, 2, 1}) {
      const std::string number = std::to_string(version);
      Write("assets/manifest.txt", "version=" + number);
      Write("assets/Lua/App/Edition.lua", "return " + number);
      for (const char* name : {"assets/a.txt", "assets/deep/er/same as a.txt", "bundles/Note.txt"}) Write(name, number);
      // The file is in all three versions, whatever its name says. Its text is what differs.
      Write("assets/only in 2.txt", version == 2 ? "yes" : "no");
      std::string noise(200'000, 0);
      // Noise does not compress, so the archive stays large enough for a download to be caught
      // halfway. The version as seed makes it differ between versions and stay the same from run
      // to run.
      std::ranges::generate(noise, std::minstd_rand(version));
      Write("assets/noise", noise);
      Pack();
      fs::copy(options.packagePath, folder / (number + ".zip"));
    }
  }

  // The update is always made against 1.zip, even when the game has already moved on to version 2.
  void Publish(int version) {
    const auto result = RunCommand(
        fmt::format("cd {} && {} site {}.zip 1.zip", folder.Path(), RepositoryPath("tools/make_update.sh"), version));
    ASSERT_EQ(result.status, 0) << result.output;
  }

  /// The updater's last state, or "restarted".
  std::string Update(const Nginx& from) {
    // "old" marks the present Lua state. A restart brings a new state without it, which is how the
    // wait and the result tell a restart from an updater that stopped in this one.
    Lua(fmt::format("old = true Update('{}')", from.Url("")));
    StepUntil("not old or Updater.state == 'failed' or Updater.state == 'current'");
    return Eval("old and Updater.state or 'restarted'");
  }

  int UpdateAndKill(std::string_view when, const Nginx& from) {
    // The game in this process must let go of the data folder before another process works in it.
    // That process ends with 0 when it comes up again after its update, with 3 when the updater
    // fails, and otherwise by its own kill.
    application.reset();
    return RunCommand(fmt::format("KILL={} ADDRESS={} {} {} --headless --data {}", when, from.Url(""),
                                  ProgramPath("zarn-host"), options.packagePath, options.dataFolder))
        .status;
  }

  std::string Manifest() { return std::string(AsText(Files::Read(folder / "site/1/manifest.txt"))); }

  // Serves at full speed and without conditions. Tests that need a limit or a refusal set up
  // another server over the same folder.
  Nginx server{folder / "site"};
};

TEST_F(UpdaterTest, ASecondUpdateReplacesTheFirstWhole) {
  // In the second round the game holds version 2. Reading "no" afterwards shows that the "yes" of
  // version 2 has not outlived it.
  for (int version : {2, 3}) {
    Publish(version);
    EXPECT_EQ(Eval("Contents()"), kContents[version - 1]);
    EXPECT_EQ(Update(server), "restarted");
    EXPECT_EQ(Eval("Contents()"), kContents[version]);
    EXPECT_EQ(Update(server), "current");
  }
  // An offer older than what is installed counts as current, and the next start still shows
  // version 3.
  Publish(2);
  ASSERT_TRUE(Start());
  EXPECT_EQ(Update(server), "current");
  EXPECT_EQ(Eval("Contents()"), kContents[3]);
}

TEST_F(UpdaterTest, KilledAtAnyLineItStartsWhollyOldOrWhollyNew) {
  Publish(2);
  ASSERT_EQ(Update(server), "restarted");
  application.reset();
  // Keeps the data folder as it is with version 2 installed, so that each round can begin from the
  // same state.
  fs::copy(options.dataFolder, folder / "before", fs::copy_options::recursive);
  Publish(3);

  std::map<std::string, int> starts;
  // Round n dies at the n-th line of the updater not run before. Once n exceeds the lines there
  // are, the update completes, the status is 0 and the loop ends. A failure ends it too, since it
  // might otherwise go on without end.
  for (int line = 1; !HasFailure(); ++line) {
    SCOPED_TRACE(line);
    application.reset();
    fs::remove_all(options.dataFolder);
    fs::copy(folder / "before", options.dataFolder, fs::copy_options::recursive);
    const int status = UpdateAndKill(std::to_string(line), server);
    if (status == 0) break;
    ASSERT_EQ(status, 128 + SIGKILL);

    // Starts the game on whatever the kill left. Should it come up as version 2, the update must
    // still go through; as version 3, there must be nothing left to do.
    const std::string contents = Eval("Contents()");
    ++starts[contents];
    EXPECT_EQ(Update(server), contents == kContents[3] ? "current" : "restarted");
    EXPECT_EQ(Eval("Contents()"), kContents[3]);
  }
  // The map sorts its keys, so version 2 comes first. Exactly these two may occur, and both must,
  // which shows that kills fell on either side of the switch and none left a mixture.
  EXPECT_THAT(starts, testing::ElementsAre(testing::Key(kContents[2]), testing::Key(kContents[3])));
}

TEST_F(UpdaterTest, AKilledDownloadResumes) {
  Publish(2);
  // At 40 KB a second the 200,000 bytes of noise take about five seconds, which leaves time to die
  // once a tenth has come.
  const Nginx slow(folder / "site", "limit_rate 40k;");
  ASSERT_EQ(UpdateAndKill("download", slow), 128 + SIGKILL);
  EXPECT_EQ(Eval("Contents()"), kContents[1]);

  // Refuses an archive request unless its range starts above zero: "bytes=5000-" passes, while
  // "bytes=0-" or no range gets 403. An update that succeeds here must have used the part already
  // on disk.
  const Nginx onlyTheRest(folder / "site", R"(location ~ zip$ { if ($http_range !~ "=[1-9]") { return 403; } })");
  EXPECT_EQ(Update(onlyTheRest), "restarted");
  EXPECT_EQ(Eval("Contents()"), kContents[2]);
}

TEST_F(UpdaterTest, ABadManifestOrArchivePromotesNothing) {
  Publish(2);
  const std::string sound = Manifest(), hash = Digest::Md5(AsBytes("2")), other(32, '0');
  // The last line with its newline. The search starts before the final newline so as not to find
  // that one: in "x\nyy\n" it starts at 3, finds the newline at 1 and yields "yy\n".
  const std::string archiveLine = sound.substr(sound.rfind('\n', sound.size() - 2) + 1);
  const auto listing = [&](std::string_view path) { return fmt::format("{}{}|{}|1\n", sound, path, hash); };
  folder.Write("site/1/" + other + ".zip", "not what was promised");

  // Each manifest goes with a part of the failure it must cause. The newline before "a.txt" keeps
  // the replacement off "deep/er/same as a.txt", whose line ends alike. The length 13 is given so
  // that the zero byte after the name becomes part of the string.
  const std::pair<std::string, std::string> cases[] = {
      {ReplaceAll(sound, "\na.txt|" + hash, "\na.txt|" + other), "a.txt is damaged"},
      {ReplaceAll(sound, archiveLine.substr(0, 32), other), ".zip is damaged"},
      {listing("absent.txt"), "absent.txt is damaged"},
      {listing("../../../escape"), "bad line"},
      {listing("/tmp/escape"), "bad line"},
      {listing("..\\escape"), "bad line"},
      {listing("manifest.txt"), "bad line"},
      {listing("./manifest.txt"), "bad line"},
      {listing(std::string("manifest.txt\0", 13)), "bad line"},
      {ReplaceAll(sound, archiveLine, ""), "incomplete"},
      {ReplaceAll(sound, "version=2", "version=99999999999"), "32-bit"},
      {"<html>Log in to our network</html>", "no manifest"}};
  for (const auto& [manifest, reason] : cases) {
    SCOPED_TRACE(manifest);
    folder.Write("site/1/manifest.txt", manifest);
    EXPECT_EQ(Update(server), "failed");
    EXPECT_THAT(Eval("Updater.failure"), HasSubstr(reason));
    // The host's own parser tells of the lines that climb out of their folder.
    log.Take("leads out of the folder");
    // A new start would bring up anything the failed update had put in place, so the contents are
    // read after it.
    ASSERT_TRUE(Start());
    EXPECT_EQ(Eval("Contents()"), kContents[1]);
  }

  // What the archive holds beyond the manifest's list stays out.
  folder.Write("site/1/manifest.txt", ReplaceAll(sound, "\na.txt|" + hash + "|1", ""));
  EXPECT_EQ(Update(server), "restarted");
  // The third value stays 1: a.txt was struck from the list, so the package's own copy still
  // answers while the rest is version 2.
  EXPECT_EQ(Eval("Contents()"), "2 2 1 2 yes 2");
}

}  // namespace
