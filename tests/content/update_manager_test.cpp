/*
 * Sets downloaded update folders beside a package and checks which content the host ends up
 * running. Main scripts name the folder they came from, so the tests can tell who won. Some tests
 * start the host through the fixture and question its scripts with Eval; others pack the package,
 * run zarn-host as a program and read its output and status. A complete backup replaces the live
 * update, a rejected folder first moves to a name ending in Temp and is then deleted, and the
 * package is the last resort. The closing tests cover pruning, path limits and manifest
 * comparison.
 */
#include <filesystem>

#include "content/jobs/file_tree.h"
#include "platform/base/digest.h"
#include "platform/base/files.h"
#include "platform/base/text.h"
#include "platform/base/zip_reader.h"
#include "rig/background_program.h"
#include "rig/host_test.h"
#include "rig/programs.h"
#include "rig/web_servers.h"

namespace {

using testing::HasSubstr;

// Gives each test a package at version 120 with zip version 3, so 121 or 4 in an update counts as
// newer. Tests that change these files for a zarn-host run must call Pack afterwards.
class UpdateManagerTest : public HostTest {
 protected:
  UpdateManagerTest() {
    Write("assets/manifest.txt", "version=120\n");
    Write("assets/zipUpdate.txt", "ver=3\n");
    Write("assets/Lua/App/Main.lua", Main("package"));
  }

  // The assignments stand outside Main, so they run as soon as the chunk is loaded. `origin` then
  // tells which folder's script won, and `updates` gives later snippets the manager.
  static std::string Main(std::string_view origin) {
    return fmt::format("origin, updates = '{}', Zarn.UpdateManager.Instance function Main() end", origin);
  }

  // The script is written before Seal because Seal hashes what is on disk at that moment. With
  // another version file, such as zipUpdate.txt or manifest.txt.new, the given text is the whole
  // file and no hashes are listed.
  void Download(const std::string& name, std::string_view versionFile, std::string_view version) {
    folder.Write(fmt::format("data/{}/Lua/App/Main.lua", name), Main(name));
    if (versionFile == "manifest.txt") return Seal(name, version);
    folder.Write(fmt::format("data/{}/{}", name, versionFile), version);
  }

  /// Writes the manifest of an update folder, which lists each of its files as it is now.
  void Seal(const std::string& name, std::string_view header, const std::string& manifestName = "manifest.txt") {
    const std::string root = folder / ("data/" + name);
    std::string manifest = fmt::format("{}\n", header);
    for (const std::string& file : Zarn::FilesBelow(root)) {
      // A manifest can't hold its own hash. Only the name being written is skipped, so a manifest
      // under another name in the same folder is listed like an ordinary file.
      if (file == manifestName) continue;
      const Bytes content = Files::Read(root + "/" + file);
      // One entry reads path|md5|size. A test that changes a file after this must seal the folder
      // again, or the entry no longer matches.
      manifest += fmt::format("{}|{}|{}\n", file, Digest::Md5(content), content.size());
    }
    folder.Write(fmt::format("data/{}/{}", name, manifestName), manifest);
  }

  bool Has(const std::string& name) {
    return Files::IsFile(folder / ("data/" + name)) || Files::IsFolder(folder / ("data/" + name));
  }
};

// Equal versions lose to the package, as the first row shows: 120 against 120 leaves "package 120
// 3" and removes both folders. The third row accepts a space and a line break around the 4. "soon"
// is no number, so both updates of the fourth row are reported, while the empty zip version of the
// last row is passed over silently.
TEST_F(UpdateManagerTest, OnlyNewerContentWins) {
  const struct {
    std::string update, zipUpdate, result;
    int warnings;
  } cases[] = {{"version=120", "ver=3", "package 120 3", 0},
               {"version=121", "a=4=5", "Update 121 3", 0},
               {"version=121", "ver= 4\r\n", "ZipUpdate 121 4", 0},
               {"version=soon", "ver=soon", "package 120 3", 2},
               {"version=121\n\n\na|hash|large", "", "package 120 3", 1}};
  for (const auto& row : cases) {
    Download("Update", "manifest.txt", row.update);
    Download("ZipUpdate", "zipUpdate.txt", row.zipUpdate);
    ASSERT_TRUE(Start());
    EXPECT_EQ(Eval("origin, updates.Final.Version, updates.ZipVersion"), row.result);
    EXPECT_EQ(log.Take("counts as version 0"), row.warnings);
    // A winning zip update doesn't displace the ordinary one: "ZipUpdate 121 4" also contains 121,
    // so both folders must still be there.
    EXPECT_EQ(Has("Update"), Contains(row.result, "121"));
    EXPECT_EQ(Has("ZipUpdate"), row.result.starts_with("Zip"));
    // Rejected folders lose their name during the start, but their contents go only while frames
    // are stepped. Waiting here keeps one row's remains out of the next.
    StepUntil([&] { return !Has("UpdateTemp") && !Has("ZipUpdateTemp"); });
  }
}

// The name manifest.txt marks a backup as complete. With only manifest.txt.new in it the backup is
// ignored and 121 runs; once manifest.txt exists, the next start moves it into place as 122.
TEST_F(UpdateManagerTest, ABackupIsPromotedOnceItHasItsManifest) {
  Download("Update", "manifest.txt", "version=121");
  folder.Write("data/Update/old", "");
  // Download sealed the folder before `old` was in it, so the manifest is written anew to list
  // that file as well.
  Seal("Update", "version=121");
  Download("UpdateBackup", "manifest.txt.new", "version=122");
  EXPECT_EQ(Eval("origin"), "Update");
  Download("UpdateBackup", "manifest.txt", "version=122");
  ASSERT_TRUE(Start());
  EXPECT_EQ(Eval("origin, updates.Final.Version"), "UpdateBackup 122");
  // `old` was part of the former update only. Its absence shows that the backup replaces the
  // folder as a whole instead of being copied over it.
  EXPECT_FALSE(Has("UpdateBackup") || Has("Update/old"));
}

// Versions alone don't decide: an update that is newer but unreadable is set aside, and the next
// one down is tried. In the second row the zip update has half a bundle manifest, so version 121
// runs with one warning; in the last row both fail in the same start, giving two.
TEST_F(UpdateManagerTest, AnUpdateThatCannotBeReadGivesWayToTheContentBelowIt) {
  Write("bundles/Note.txt", "updated");
  Pack();
  const ZipReader built = ZipReader::FromFile(options.packagePath);
  const std::string manifest(AsText(built.Read("assets/assetbundle/assetbundle")));
  const std::string note(AsText(built.Read("assets/assetbundle/rawassets/note")));
  // The bytes read above still say "updated", while the package now says "packaged". The last word
  // of each result therefore tells whose bundle was loaded.
  Write("bundles/Note.txt", "packaged");

  // kCutManifest cuts the asset bundles' manifest, not manifest.txt, and kBadMain leaves a main
  // script that can't be compiled.
  enum Fault { kNone, kAbsent, kCutManifest, kBadMain };
  const struct {
    Fault update, zipUpdate;
    std::string result;
    int warnings;
  } cases[] = {{kNone, kNone, "ZipUpdate 121 4 updated", 0},
               {kNone, kCutManifest, "Update 121 3 updated", 1},
               {kBadMain, kAbsent, "package 120 3 packaged", 1},
               {kCutManifest, kBadMain, "package 120 3 packaged", 2}};
  for (const auto& row : cases) {
    for (const auto& [name, versionFile, version, fault] :
         {std::tuple("Update", "manifest.txt", "version=121", row.update),
          std::tuple("ZipUpdate", "zipUpdate.txt", "ver=4", row.zipUpdate)}) {
      // An earlier row may have left this folder in place, and kAbsent relies on there being none.
      std::filesystem::remove_all(folder / ("data/" + std::string(name)));
      if (fault == kAbsent) continue;
      Download(name, versionFile, version);
      folder.Write(fmt::format("data/{}/assetbundle/assetbundle", name),
                   fault == kCutManifest ? manifest.substr(0, manifest.size() / 2) : manifest);
      folder.Write(fmt::format("data/{}/assetbundle/rawassets/note", name), note);
      if (fault == kBadMain) folder.Write(fmt::format("data/{}/Lua/App/Main.lua", name), "function Main(");
      // Sealing comes after the damage, so hashes and sizes agree with the faulty files. The fault
      // shows only when the content itself is used.
      if (versionFile == std::string_view("manifest.txt")) Seal(name, version);
    }
    // The second start finds the faulty update gone.
    for (const int warnings : {row.warnings, 0}) {
      ASSERT_TRUE(Start()) << row.result;
      EXPECT_EQ(Eval("origin, updates.Final.Version, updates.ZipVersion, Zarn.AssetsUtils.LoadTextAsset('Note').text"),
                row.result);
      // Take also removes what it counts, which is why the second start can expect 0 after the
      // first one's warnings.
      EXPECT_EQ(log.Take("counts as version 0"), warnings) << row.result;
      EXPECT_EQ(Has("Update"), Contains(row.result, "121"));
      EXPECT_EQ(Has("ZipUpdate"), row.result.starts_with("Zip"));
    }
  }
}

// Deleting an old update may outlast the process that began it. Two runs end early here, one by
// quitting in Main and one by being stopped, and later starts have to finish the work.
TEST_F(UpdateManagerTest, NoStartLeavesAnOldUpdateBehind) {
  // As an older start that was killed while it deleted them would have.
  folder.Write("data/UpdateTempTemp/old", "");
  folder.Write("data/ZipUpdateTemp/old", "");
  const std::string precious = folder.Write("outside/precious", "");
  // The name matches a leftover, but it is a link to a folder outside the data folder. The link
  // has to go while `precious` behind it stays.
  std::filesystem::create_directory_symlink(folder / "outside", folder / "data/UpdateTempTempTemp");
  const std::vector<std::string> host{ProgramPath("zarn-host"), "--headless", "--data", options.dataFolder,
                                      options.packagePath};
  const std::string command = fmt::format("{} {} {} {} {}", host[0], host[1], host[2], host[3], host[4]);
  const auto promote = [&](std::string_view main) {
    // With 2000 files the deletion of the replaced update takes a while, so it may well be
    // unfinished when the host ends.
    for (int i = 0; i < 2000; ++i) folder.Write(fmt::format("data/Update/old/{}", i), "");
    Download("UpdateBackup", "manifest.txt", "version=122");
    folder.Write("data/UpdateBackup/Lua/App/Main.lua", fmt::format("function Main() {} end", main));
    // Download already sealed the backup with its usual script. The line above replaced that
    // script, so the manifest has to be made again.
    Seal("UpdateBackup", "version=122");
  };
  Pack();
  promote("Engine.Application.Quit(0)");
  EXPECT_EQ(RunCommand(command).status, 0);
  // The flush matters because output into a pipe is normally buffered, and the loop below would
  // otherwise wait for a line that is still held back.
  promote("print('promoted') io.stdout:flush()");
  {
    // The block ends this program's lifetime as soon as the promoted script has reported, while
    // the old update may still be on its way out.
    BackgroundProgram killed(host);
    std::string line;
    while (!(line = killed.ReadLine()).empty() && line != "promoted") continue;
    EXPECT_EQ(line, "promoted");
  }

  // Neither the live update, nor a backup still on its way, nor the scripts' own folder is a leftover.
  folder.Write("data/UpdateBackup/part", "");
  folder.Write("data/Temp/part", "");
  // The live update still has the script that only prints. This one sets `origin`, which the Eval
  // below reads, and the folder is sealed again to match.
  folder.Write("data/Update/Lua/App/Main.lua", Main("UpdateBackup"));
  Seal("Update", "version=122");
  for (int start = 0; start < 3; ++start) ASSERT_TRUE(Start());
  EXPECT_EQ(Eval("origin, updates.Final.Version"), "UpdateBackup 122");
  // "UpdateTemp" also occurs in ZipUpdateTemp and UpdateTempTempTemp, but not in Temp or
  // UpdateBackup, so the wait covers the leftovers and ignores the folders that must stay.
  StepUntil([&] {
    return std::ranges::none_of(std::filesystem::directory_iterator(options.dataFolder), [](const auto& entry) {
      return Contains(entry.path().filename().native(), "UpdateTemp");
    });
  });
  EXPECT_TRUE(Has("UpdateBackup/part") && Has("Temp/part") && Has("Update/manifest.txt") && Files::IsFile(precious));
}

// A leftover is the name of one of the host's folders followed by one or more whole "Temp". Thus
// TempTemp goes, being Temp plus one, while Temp itself, TempTempo, MyTemp and the incomplete
// UpdateBackupTem stay.
TEST_F(UpdateManagerTest, TheSweepTakesWhatTheDeletionOfAFolderOfTheHostLeftAndNothingElse) {
  const std::vector<std::string> leftovers = {"UpdateTemp",           "ZipUpdateTempTemp", "UpdateBackupTemp",
                                              "UpdateBackupTempTemp", "TempTemp",          "TempTempTemp"};
  const std::vector<std::string> kept = {"UpdateBackup", "Temp", "Tempo", "TempTempo", "MyTemp", "UpdateBackupTem"};
  for (const auto& names : {leftovers, kept}) {
    for (const std::string& name : names) folder.Write("data/" + name + "/a", "");
  }
  ASSERT_TRUE(Start());
  StepUntil([&] { return std::ranges::none_of(leftovers, [&](const std::string& name) { return Has(name); }); });
  for (const std::string& name : kept) EXPECT_TRUE(Has(name + "/a")) << name;
}

// Being denied access counts as a fault of the update, not of the host: the run still ends with
// status 0 on the package. The test is skipped where no suitable user can be found.
TEST_F(UpdateManagerTest, AnUpdateFolderThatThePlayerMayNotOpenIsSetAside) {
  std::string whyNot;
  const std::optional<KeptOutUser> player = KeptOutUser::Find(whyNot);
  if (!player) GTEST_SKIP() << whyNot;
  Write("assets/Lua/Other/Util.lua", "return 'packaged'");
  Write("assets/Lua/App/Main.lua",
        "local util = require('Other.Util') function Main() print('the package with ' .. util) end");
  Pack();
  folder.Write("data/Update/manifest.txt", "version=121");
  // This module stays readable although App is closed. Printing "the package with packaged"
  // therefore proves that the package's main script was not mixed with a module of the rejected
  // update.
  folder.Write("data/Update/Lua/Other/Util.lua", "return 'updated'");
  const std::string main = folder.Write("data/Update/Lua/App/Main.lua", "function Main() print('the update') end");
  player->Own(folder.Path());
  std::filesystem::permissions(folder / "data/Update/Lua/App", std::filesystem::perms::none);
  // If the script were readable after all, the update would simply run and the checks below would
  // say nothing about denied access.
  ASSERT_FALSE(player->Can("-r " + main)) << "the player must not reach the update's main script";

  const auto run = [&] {
    return RunCommand(fmt::format("{} {} --headless --frames 20 --data {} {}", player->prefix, ProgramPath("zarn-host"),
                                  options.dataFolder, options.packagePath));
  };
  const CommandResult first = run();
  EXPECT_EQ(first.status, 0) << first.output;
  EXPECT_THAT(first.output, AllOf(HasSubstr("the package with packaged"), HasSubstr("Permission denied"),
                                  HasSubstr(fmt::format("The update {} counts as version 0", folder / "data/Update"))));
  // Nor may the player delete it, and each later start says where that failed.
  const std::string aside = folder / "data/UpdateTemp";
  // Renaming the folder needs no access to its closed subfolder, but deleting it does. This start
  // thus finds no Update to warn about, only UpdateTemp, which it fails to sweep.
  const CommandResult second = run();
  EXPECT_EQ(second.status, 0) << second.output;
  EXPECT_THAT(second.output,
              AllOf(HasSubstr("the package with packaged"), Not(HasSubstr("counts as version 0")),
                    HasSubstr(fmt::format("The sweep of what former deletions left failed: cannot delete {}", aside)),
                    HasSubstr(aside + "/Lua/App")));
  // The folder has only one of the two names by now. The error code absorbs the failure for the
  // other, and restored permissions let the test's files be cleaned up.
  std::error_code gone;
  for (const std::string& update : {aside, folder / "data/Update"})
    std::filesystem::permissions(update + "/Lua/App", std::filesystem::perms::owner_all, gone);
}

// A restart closes the running scripts while one of their downloads is still open. The new scripts
// must not get the old task's callbacks, yet they can continue from the bytes it saved.
TEST_F(UpdateManagerTest, RestartsOnTheNewScriptsWithWorkInFlight) {
  ScriptedServer server;
  // The reply promises 4 bytes, sends "ha" and stalls, which keeps the first task unfinished. The
  // second reply delivers bytes 2-3, so the repeated download must resume at offset 2.
  server.Reply("200 OK", {"Content-Length: 4"}, "ha", ScriptedServer::Then::Stall);
  server.Reply("206 Partial Content", {"Content-Range: bytes 2-3/4"}, "lf");
  const std::string download = fmt::format(R"(task = Zarn.HttpDownloadTask.New()
                                              task.SavePath = updates:PathFromTemp("big")
                                              task.OnTaskProgressCallback = function(_, count) written = count end
                                              task.OnTaskFinishCallback = function(_, err) finished = not err end
                                              task:Start("{}"))",
                                           server.Url());
  Lua(download);
  StepUntil("written == 2");

  Download("UpdateBackup", "manifest.txt", "version=121");
  // The order matters: CheckBackup moves the backup into place before ParseFromWritable reads the
  // live folder, and PostUpdateFinish comes last because it asks for the restart.
  Lua("updates:Clean() updates:CheckBackup() updates:ParseFromWritable() updates:BundleDiffWritable() "
      "updates:PostUpdateFinish()");
  // The restart waits for the next frame, so the calling script can run to its end on the old
  // state.
  EXPECT_EQ(Eval("origin"), "package");
  Step();
  // `task` is nil because the new scripts start with fresh globals, and IsFromLastUpdate tells
  // them that they come from a restart.
  EXPECT_EQ(Eval("origin, task, updates.IsFromLastUpdate, updates.Final.Version"), "UpdateBackup nil true 121");
  EXPECT_EQ(log.Take("UpdateManager Operate"), 1);

  Lua(download);
  StepUntil("finished");
  // "ha" from before the restart and "lf" from after it make up the file, so the Temp folder has
  // survived the change of content.
  EXPECT_EQ(Files::ReadText(folder / "data/Temp/big"), "half");
  EXPECT_EQ(log.Take("closed scripts is dropped, as are its later calls: Zarn.HttpDownloadTask.OnTaskFinish"), 1);
}

// The update's manifest is in order and only its script is broken, so the fault appears in the
// middle of the restart. The package must then be started again in the same process.
TEST_F(UpdateManagerTest, ARestartOnAnUpdateThatDoesNotCompileGoesBackToThePackage) {
  ASSERT_TRUE(Start());
  Download("UpdateBackup", "manifest.txt", "version=121");
  folder.Write("data/UpdateBackup/Lua/App/Main.lua", "function Main(");
  Seal("UpdateBackup", "version=121");
  // Clearing `origin` first ensures that "package" below comes from a main script that has run
  // again, not from the value set at the first start.
  Lua("origin = nil updates:Clean() updates:CheckBackup() updates:ParseFromWritable() updates:BundleDiffWritable() "
      "updates:PostUpdateFinish()");
  Step();
  EXPECT_EQ(Eval("origin, updates.Final.Version, updates.FromWritable.Version"), "package 120 0");
  EXPECT_EQ(log.Take("counts as version 0"), 1);
  StepUntil([&] { return !Has("Update") && !Has("UpdateTemp"); });
}

// Each fault is tried in a live update at a start and in a backup promoted by the running package.
// Both times the update is set aside, the package runs within the same process, and the next run
// has nothing left to complain about.
TEST_F(UpdateManagerTest, AnUpdateThatFailsTheScriptsGivesWayAtEveryStartAndRestart) {
  // A bundle whose text asset is cut short, for an update to bring.
  Write("bundles/Note.txt", R"({"note": )");
  Pack();
  // These bytes form a sound bundle whose text is incomplete JSON. Loading it succeeds, and only
  // decoding the text in the main script fails.
  const std::string brokenNote(
      AsText(ZipReader::FromFile(options.packagePath).Read("assets/assetbundle/rawassets/note")));
  Write("bundles/Note.txt", R"({"note": 1})");
  // The package's main chunk reads a script, a config file, a level script as text and a bundle's text asset. Its Main
  // promotes a backup that waits under another name, and restarts on it.
  Write("assets/Lua/App/Util.lua", "return 'package'");
  Write("assets/Config/game.json", R"({"lives": 3})");
  Write("assets/Levels/one.lua", "return 1");
  // The expected messages below contain line numbers of this script: 3 for the config file, 4 for
  // the level script, 5 for the text asset. A line added above those shifts them. The
  // IsFromLastUpdate check keeps Main from restarting a second time.
  Write("assets/Lua/App/Main.lua", R"(local origin = require('App.Util')
    local json, files = require('cjson'), Zarn.FileUtils.Instance
    json.decode(files:LuaGetDataFromFile('Config/game.json'))
    assert(loadstring(files:LuaGetDataFromFile('Levels/one.lua')))()
    json.decode(Zarn.AssetsUtils.LoadTextAsset('Note').text)
    function Main()
      local updates = Zarn.UpdateManager.Instance
      print('Main on ' .. origin .. ' ' .. tostring(updates.IsFromLastUpdate))
      local waiting = updates:PathFromBackup('manifest.txt')
      if not updates.IsFromLastUpdate and files:IsFileExists(waiting .. '.new') then
        files:Rename(waiting .. '.new', waiting)
        updates:Clean() updates:CheckBackup() updates:ParseFromWritable() updates:BundleDiffWritable()
        updates:PostUpdateFinish()
      end
    end)");
  Pack();
  const auto run = [&] {
    return RunCommand(fmt::format("{} --headless --fixed-time --frames 4 --data {} {}", ProgramPath("zarn-host"),
                                  options.dataFolder, options.packagePath));
  };
  const std::string setAside = fmt::format("The update {} counts as version 0", folder / "data/Update");
  const struct {
    std::string file, content, reason;
  } faults[] = {{"Lua/App/Main.lua", "", "App/Main.lua defines no global function Main"},
                {"Lua/App/Main.lua", "error('the update fails')", "the update fails"},
                {"Lua/App/Main.lua", "require('App.Gone') function Main() end", "module 'App.Gone' not found"},
                {"Lua/App/Util.lua", "return {", "App/Util.lua:1:"},
                {"Lua/App/Util.lua", "error('its module fails')", "its module fails"},
                // An update of data alone.
                {"Config/game.json", R"({"lives": )", "App/Main.lua:3: Expected value but found T_END"},
                {"Levels/one.lua", "return {", R"(App/Main.lua:4: [string "return {"]:1:)"},
                {"assetbundle/rawassets/note", brokenNote, "App/Main.lua:5: Expected value but found T_END"},
                // Its Main has run, so the update is to blame as much as before it.
                {"Lua/App/Main.lua", "function Main() error('the update fails inside Main') end",
                 "App/Main.lua:1: the update fails inside Main"}};
  for (const auto& [file, content, reason] : faults) {
    for (const bool restart : {false, true}) {
      SCOPED_TRACE(fmt::format("{} holding \"{}\", {}", file, content, restart ? "at a restart" : "at a start"));
      std::filesystem::remove_all(options.dataFolder);
      const std::string update = restart ? "data/UpdateBackup/" : "data/Update/";
      folder.Write(update + file, content);
      // Under the name manifest.txt.new the backup isn't promoted at the start. Main renames the
      // file itself and so triggers the restart that is being tested.
      Seal(restart ? "UpdateBackup" : "Update", "version=121", restart ? "manifest.txt.new" : "manifest.txt");
      const CommandResult first = run();
      EXPECT_EQ(first.status, 0) << first.output;
      // The package's Main prints true after a failed restart and false after a failed start, so
      // the text shows by which way it was reached.
      EXPECT_THAT(first.output, AllOf(HasSubstr(setAside), HasSubstr(reason),
                                      HasSubstr(restart ? "Main on package true" : "Main on package false")));
      EXPECT_FALSE(Has("Update"));
      const CommandResult second = run();
      EXPECT_EQ(second.status, 0) << second.output;
      EXPECT_THAT(second.output, AllOf(HasSubstr("Main on package false"), Not(HasSubstr("counts as version 0"))));
    }
  }

  // The package's own failure in Main ends the start, also beside an update that gave nothing by then.
  Write("assets/Lua/App/Main.lua", "function Main() error('Main fails') end");
  Pack();
  // An update is blamed only if the scripts had something from it. Nothing reads
  // Config/other.json, so the failure belongs to the package: the status is 1, no warning appears
  // and the update folder stays.
  for (const bool besideAnUpdate : {false, true}) {
    std::filesystem::remove_all(options.dataFolder);
    if (besideAnUpdate) {
      folder.Write("data/Update/Config/other.json", "{}");
      Seal("Update", "version=121");
    }
    const CommandResult failed = run();
    EXPECT_EQ(failed.status, 1);
    EXPECT_THAT(failed.output, AllOf(HasSubstr("App/Main.lua:1: Main fails"), Not(HasSubstr("counts as version 0"))));
    EXPECT_EQ(Has("Update/Config/other.json"), besideAnUpdate);
  }
}

// A link inside a zip update, whether the script itself or a folder above it, makes the whole
// update count as version 0. The row without a link is the control, showing that the same update
// otherwise runs.
TEST_F(UpdateManagerTest, AZipUpdateRunsNoFileThroughALink) {
  const auto main = [](std::string_view origin) {
    return fmt::format("function Main() print('Main on {}') end", origin);
  };
  Write("assets/Lua/App/Main.lua", main("package"));
  Pack();
  const std::string elsewhere = folder.Write("elsewhere/Lua/App/Main.lua", main("elsewhere"));
  const struct {
    const char* link;
    const char* to;
  } links[] = {{"Lua/App/Main.lua", "elsewhere/Lua/App/Main.lua"}, {"Lua", "elsewhere/Lua"}, {nullptr, nullptr}};
  for (const auto& [link, to] : links) {
    SCOPED_TRACE(link ? link : "no link");
    std::filesystem::remove_all(options.dataFolder);
    folder.Write("data/ZipUpdate/zipUpdate.txt", "ver=4\n");
    folder.Write("data/ZipUpdate/Lua/App/Main.lua", main("ZipUpdate"));
    if (link) {
      const std::string linked = folder / fmt::format("data/ZipUpdate/{}", link);
      // The real file or folder has to make way first, since a symlink can't be created under a
      // name that is taken.
      std::filesystem::remove_all(linked);
      std::filesystem::create_symlink(folder / to, linked);
    }
    const CommandResult result =
        RunCommand(fmt::format("{} --headless --fixed-time --frames 2 --data {} {}", ProgramPath("zarn-host"),
                               options.dataFolder, options.packagePath));
    EXPECT_EQ(result.status, 0) << result.output;
    if (link) {
      EXPECT_THAT(result.output,
                  AllOf(HasSubstr("Main on package"), Not(HasSubstr("Main on elsewhere")),
                        HasSubstr(fmt::format("The update {} counts as version 0", folder / "data/ZipUpdate"))));
    } else {
      EXPECT_THAT(result.output, HasSubstr("Main on ZipUpdate"));
    }
    // Removing the rejected update may delete the link but must not reach through it to the file
    // it points to.
    EXPECT_TRUE(Files::IsFile(elsewhere));
  }
}

// Pruning deletes files that the manifest doesn't list, so an absent or half-read manifest must
// delete nothing. Otherwise sound files would be lost merely because their lines were never
// reached.
TEST_F(UpdateManagerTest, PrunesOnlyByAManifestThatWasParsedWhole) {
  ASSERT_TRUE(Start());
  for (const char* name : {"Lua/a.lua", "Lua/b.lua"}) folder.Write(Files::Join("data/Update", name), "");
  const auto prune = [&] {
    // The first deletion comes right after Clean, when no manifest has been parsed, and must be
    // harmless; the second goes by whatever the parse yielded.
    Lua("updates:Clean() updates:DeleteInvalidInUpdate() updates:ParseFromWritable() updates:DeleteInvalidInUpdate()");
  };
  prune();
  // The first line is valid, but "two" is no size, so the whole manifest is refused. Both files
  // must stay, including b.lua, whose line is the bad one.
  folder.Write("data/Update/manifest.txt", "Lua/a.lua|1|1\nLua/b.lua|2|two");
  prune();
  EXPECT_EQ(log.Take("counts as version 0"), 1);
  EXPECT_TRUE(Has("Update/Lua/a.lua") && Has("Update/Lua/b.lua"));

  folder.Write("data/Update/manifest.txt", "Lua/a.lua|1|1");
  prune();
  // The listed hash and size don't fit the empty a.lua, yet it stays, because pruning goes by path
  // alone. The manifest survives too, although it doesn't list itself.
  EXPECT_TRUE(Has("Update/Lua/a.lua") && Has("Update/manifest.txt"));
  EXPECT_FALSE(Has("Update/Lua/b.lua"));

  // An update folder that is a link to one elsewhere, whose files its manifest does not describe.
  const std::string elsewhere = folder / "elsewhere";
  std::filesystem::rename(folder / "data/Update", elsewhere);
  std::filesystem::create_directory_symlink(elsewhere, folder / "data/Update");
  // No manifest line names this file, so pruning through the link would delete it.
  folder.Write("elsewhere/precious", "");
  prune();
  EXPECT_TRUE(Files::IsFile(elsewhere + "/precious"));
  EXPECT_EQ(log.Take("is a link"), 1);
}

// A path may step up as long as it never rises above its folder. "a/../b" goes down one and back,
// so it passes; "a/../../x" ends one level too high, so it is refused. Backslashes separate as
// slashes do, and absolute paths are refused.
TEST_F(UpdateManagerTest, PathsInsideTheFoldersStayThere) {
  Write("assets/new.txt", "version=2\nLua/a.lua|1|1\n../../evil.lua|2|1\n/etc/x|3|1\na/../../y|4|1\na/../b|5|1\n");
  const std::string data = options.dataFolder;
  const struct {
    std::string subPath;
    bool inside;
  } cases[] = {{"Lua/App/Main.lua", true}, {"a/../b", true},         {"./a/../", true},    {"", true},
               {"a\\..\\..\\b", false},    {"../../outside", false}, {"a/../../x", false}, {"..", false},
               {"a/./../..", false},       {"/etc/passwd", false},   {"//x", false}};
  for (const auto& row : cases) {
    for (const auto& [method, name] : {std::pair("Update", "Update"), std::pair("Backup", "UpdateBackup"),
                                       std::pair("ZipUpdate", "ZipUpdate"), std::pair("Temp", "Temp")}) {
      // Lua's long brackets take the text literally, so the backslashes of the one row reach the
      // method unchanged.
      const std::string call = fmt::format("updates:PathFrom{}([[{}]])", method, row.subPath);
      if (row.inside) {
        // An accepted path comes back as it was given, with its "." and ".." still in it.
        EXPECT_EQ(Eval(call), fmt::format("{}/{}/{}", data, name, row.subPath));
      } else {
        EXPECT_THAT(LuaError(call), HasSubstr(fmt::format("{} leads out of {}/{}", row.subPath, data, name)));
      }
    }
  }

  // A manifest's line for such a path is left out, so that no download is written there.
  Lua("new = updates:ParseFromTemp('new.txt') diff = updates:DifferentInfo(Zarn.Manifest.New(), new)");
  // Of the five entries, three lead outside and are dropped. Compared with an empty manifest, both
  // remaining ones count as different.
  EXPECT_EQ(Eval("new.List.Count, new.PathList.Count, diff.Count, diff:Get(0).Path, diff:Get(1).Path"),
            "2 2 2 Lua/a.lua a/../b");
  EXPECT_EQ(log.Take("new.txt: skipped 3 line(s) whose path leads out of the folder, the first ../../evil.lua"), 1);
}

// Entries are matched by hash, so a file that only moved needs no download: "here" has the hash of
// the old "moved" and isn't in the difference.
TEST_F(UpdateManagerTest, ComparesManifestsByHash) {
  Write("assets/old.txt", "moved|same|1|extra\n");
  Write("assets/new.txt",
        "\nv=7\r\n\ndev=1.2\r\n\nforce=1.1\nz|twice|1\nhere|same|1\nshort|line\n\na=b|other|2000000000\r\ny|twice|"
        "2000000000");
  Write("assets/bad.txt", "v=8\n\n\na|first|1\nb|second|2147483648");
  Lua("old, new = updates:ParseFromTemp('old.txt'), updates:ParseFromTemp('new.txt') diff = updates:DifferentInfo(old, "
      "new)");
  EXPECT_EQ(Eval("old.Version, new.Version, new.DevVersion, new.ForceVersion"), "0 7 1.2\r 1.1");
  // z and y share the hash "twice", which leaves 3 hashes for 4 paths. "short|line" lacks a size
  // and is passed over without an error.
  EXPECT_EQ(Eval("new.List.Count, new.PathList.Count"), "3 4");
  // y, the later path, stands for the shared hash. The total of 2 x 2000000000 exceeds a signed
  // 32-bit integer, although each single size fits into one.
  EXPECT_EQ(Eval("diff.Count, diff.TotalBytes, diff:Get(0).Path, diff:Get(1).Path, diff:Get(2)"),
            "2 4000000000 y a=b nil");
  EXPECT_NE(LuaError("diff:Get(-1)"), "");
  EXPECT_EQ(Eval("new.List:Remove('twice'), new.List:Get('other').Path"), "true a=b");

  // 2147483648 is one more than the largest signed 32-bit integer, so this size is refused.
  EXPECT_THAT(LuaError("old:Parse('bad.txt')"), HasSubstr("bad.txt: \"2147483648\""));
  // A failed Parse isn't undone: the version is already 8, and "first" has joined the earlier
  // "same". Callers must not take such a manifest for a complete one.
  EXPECT_EQ(Eval("old.Version, old.List.Count"), "8 2");
}

}  // namespace
