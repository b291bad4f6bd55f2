/*
 * Checks how the host starts, runs and ends a game, both inside the test process and as a separate
 * program. The tests inside the process write scripts into the game folder, start the application
 * and read its log or evaluate Lua in it. The others write the scripts, pack the folder into a
 * package, run zarn-host on it and compare its exit status and output. A package is a snapshot, so
 * a changed script or bundle reaches the program only after another `Pack`.
 */
#include <csignal>
#include <filesystem>

#include "app/game_application.h"
#include "app/lua_engine.h"
#include "platform/base/files.h"
#include "platform/base/thread_pool.h"
#include "platform/base/zip_reader.h"
#include "platform/base/zip_writer.h"
#include "platform/engine/render/image_codec.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/scene/service.h"
#include "rig/background_program.h"
#include "rig/host_test.h"
#include "rig/programs.h"

namespace {

using testing::HasSubstr;

class StartUpTest : public HostTest {
 protected:
  // Replaces the main script in the game folder. An application that is already running and a
  // package that is already packed keep the former one.
  void WriteMain(std::string_view script) { Write("assets/Lua/App/Main.lua", script); }

  // Runs the host to its end without a window, on this test's data folder; `arguments` has to name
  // the package as well as any further options.
  CommandResult RunHost(std::string_view arguments) {
    return RunCommand(
        fmt::format("{} --headless --data {} {}", ProgramPath("zarn-host"), options.dataFolder, arguments));
  }
};

TEST_F(StartUpTest, TellsTheScriptsOfItsWholeLifeInOrder) {
  // Each handler prints its name and what it was given, so the log alone shows which calls came,
  // in what order and with which arguments.
  WriteMain(R"(
    function Main() print("main", Engine.SceneObject.Find("Runloop"), Engine.Application.targetFrameRate) end
    function OnLevelWasLoaded(index) print("level", index) end
    function OnApplicationPause(paused) print("pause", paused) end
    function OnPlatformMessage(texts) print("message", texts.Length, texts[0]) end
    function FromJava(map) print("java", map.a, map.__lua__function) end
    function OnApplicationQuit() print("quit") end)");
  ASSERT_TRUE(Start());
  Step();
  EXPECT_EQ(Engine::Service<ThreadPool>().MaxThreads(), 5u);
  application->SetPaused(true);
  Engine::SceneObject::Find("GameApplication")->SendMessage("OnPlatformMessage", "hello");
  const auto map = New<StringMap>();
  // This key picks the global function to call. The script is expected to see nil under it, while
  // the other keys arrive as they were added.
  map->Add("__lua__function", "FromJava");
  map->Add("a", "b");
  Zarn::LuaNativeBridgeCallback::OnNativeCallback(map);
  // The restart makes the old scripts quit and runs Main again in the same process. The second
  // Main finds the Runloop object that was still nil for the first, because that object outlives
  // the interpreter.
  Zarn::GameApplication::GetInstance()->Restart();
  Step();
  // Ending the application gives the second "quit", so this has to come before the log is read.
  application.reset();

  auto messages = log.Messages();
  // Lua's print joins its arguments with tabs, so a tab marks a line of this script. "quit" is
  // printed with a single argument, has no tab and must be let through by name; the host's own
  // messages go.
  std::erase_if(messages, [](const std::string& message) { return !Contains(message, "\t") && message != "quit"; });
  EXPECT_THAT(messages, testing::ElementsAre("main\tnil\t45", "level\t0", "pause\ttrue", "message\t1\thello",
                                             "java\tb\tnil", "quit", "main\tRunloop (Engine.SceneObject)\t45", "quit"));
}

TEST_F(StartUpTest, ScriptsRunCompiledFromMainOn) {
  WriteMain("function Main() compiling = jit.status() end");
  ASSERT_TRUE(Start());
  // The inner parentheses cut jit.status() down to its first result, the on/off flag; without them
  // its list of further settings would follow in the text.
  EXPECT_EQ(Eval("compiling, (jit.status())"), "true true");
}

TEST_F(StartUpTest, MainCanLoadAnotherScene) {
  Write("scenes/City.scene", R"({"objects": []})");
  WriteMain("function Main() SceneLoadManager.Instance:LoadAsyncScene('City', nil, function() arrived = true end) end");
  ASSERT_TRUE(Start());
  // The scene loads over several frames, and the callback sets `arrived` only once it is done.
  Step(4);
  EXPECT_EQ(Eval("arrived, Engine.Scenes.activeName"), "true City");
}

TEST_F(StartUpTest, AScriptCanStartTheSwitchOfInterpretersItself) {
  // `app` is a global of the interpreter that is being replaced. Reading nil from it afterwards
  // proves that the new interpreter is the one answering.
  Lua("app = Zarn.GameApplication.GetInstance(); app:StartRoutine(app:SwitchLuaEngine())");
  Step();
  EXPECT_EQ(Eval("app"), "nil");
}

TEST_F(StartUpTest, TheSupportFolderWinsOverTheGamesOnEveryRoot) {
  Write("assets/LuaSupport/ui/main.lua", "return 'support'");
  Write("assets/Lua/ui/other.lua", "return 'packaged'");
  folder.Write("data/Newer/Lua/ui/main.lua", "return 'newer'");
  folder.Write("data/Newer/Lua/ui/other.lua", "\xEF\xBB\xBFreturn 'newer'");
  // The data folder's root is searched before the package. So ui/other comes from there, and its
  // leading UTF-8 byte order mark must not upset the parser, but ui/main still comes from the
  // package, since LuaSupport on any root goes before Lua on every root.
  Lua("local files = Zarn.FileUtils.Instance; files:AddSearchPath(files:GetWritablePath() .. '/Newer', true)");
  EXPECT_EQ(Eval("require('ui.main'), dofile('ui/other.lua')"), "support newer");
}

TEST_F(StartUpTest, TheProgramsStatusTellsHowItEnded) {
  struct Case {
    const char* main;
    const char* arguments;
    int status;
    const char* output;
  };
  // Status 0 is a normal end, 1 a game that failed and 2 a command line that is wrong. A process
  // status keeps only eight bits, so 256 would reach the shell as 0 and look like success; it is
  // expected to be refused with status 1.
  const Case cases[] = {
      {"function Main() Frame.OnUpdate(function() print(Engine.Time.frameCount) end) end", "--frames 3", 0,
       "1\n2\n3\n"},
      {"function Main() Frame.OnLateUpdate(function() Engine.Application.Quit(7) end) end", "", 7, ""},
      {"function Main() Engine.Application.Quit(256) end", "", 1, "Quit(256)"},
      {"function Main()\n error('boom') end", "", 1, "App/Main.lua:2: boom\nstack traceback:"},
      {"function Main(", "", 1, "App/Main.lua:1:"},
      {"", "", 1, "App/Main.lua defines no global function Main"},
      {"", "--size 0x5", 2, "--size"},
  };
  // A failed start, too, leaves nothing for the leak checker.
  const auto clean = Not(HasSubstr("Sanitizer"));
  // The program reads the package and not the folder, so every case is packed anew.
  for (const Case& one : cases) {
    WriteMain(one.main);
    Pack();
    const auto result = RunHost(fmt::format("{} --fixed-time {}", options.packagePath, one.arguments));
    EXPECT_EQ(result.status, one.status) << one.main;
    EXPECT_THAT(result.output, AllOf(HasSubstr(one.output), clean));
  }

  const std::string whole = Files::ReadText(options.packagePath);
  const ZipReader packed = ZipReader::FromFile(options.packagePath);
  const std::string manifest = "assets/assetbundle/assetbundle";
  ZipWriter twice, cutManifest;
  for (const ZipEntry& entry : packed.Entries()) {
    Bytes content = packed.Read(entry);
    twice.Add(entry.name, content);
    // `twice` has taken the whole content by now. Only the copy for `cutManifest` is halved, so
    // its archive is sound and just the manifest inside is damaged.
    if (entry.name == manifest) content.resize(content.size() / 2);
    cutManifest.Add(entry.name, std::move(content));
  }
  // The archive writer refuses a second entry of one name, so it is renamed in the archive's bytes.
  twice.Add("assets/Lua/App/Main.lux", ToBytes("function Main() end"));
  // The false name is as long as the real one, so replacing it moves no offset in the archive, and
  // an entry's checksum covers its content, not its name. Half of an archive lacks the directory
  // of entries, which a zip keeps at its end.
  const struct {
    std::string package, named;
  } packages[] = {{folder / "absent.zip", folder / "absent.zip"},
                  {folder.Write("cut.zip", whole.substr(0, whole.size() / 2)), folder / "cut.zip"},
                  {folder.Write("twice.zip", ReplaceAll(AsText(twice.Finish()), "Main.lux", "Main.lua")),
                   "twice.zip holds assets/Lua/App/Main.lua twice"},
                  {folder.Write("manifest.zip", AsText(cutManifest.Finish())), folder / ("manifest.zip/" + manifest)}};
  for (const auto& [package, named] : packages) {
    const auto result = RunHost(package);
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.output, AllOf(HasSubstr(named), clean));
  }
}

TEST_F(StartUpTest, ADataFolderThatCannotBeWrittenEndsTheStart) {
  std::string whyNot;
  const std::optional<KeptOutUser> player = KeptOutUser::Find(whyNot);
  // Without such a user on the machine the test cannot show anything, so it is skipped with the
  // reason.
  if (!player) GTEST_SKIP() << whyNot;
  Pack();
  player->Own(folder.Path());
  namespace fs = std::filesystem;
  // The write permission goes for the owner too, since the player has just been made the owner.
  fs::permissions(options.dataFolder, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  // Checks the premise first: if the player could still write there, the runs below would prove
  // nothing.
  ASSERT_FALSE(player->Can("-w " + options.dataFolder)) << "the player must not write the data folder";
  // The first folder exists but takes no files; the second is missing, and its parent does not let
  // it be created.
  const struct {
    std::string data, message;
  } cases[] = {{options.dataFolder, "cannot write in the folder " + options.dataFolder + ": Permission denied"},
               {options.dataFolder + "/game", "cannot create the folder " + options.dataFolder + "/game"}};
  // The prefix makes the host run as the player, and a single frame bounds the run should it start
  // after all.
  for (const auto& [data, message] : cases) {
    const auto result = RunCommand(fmt::format("{} {} --headless --frames 1 --data {} {}", player->prefix,
                                               ProgramPath("zarn-host"), data, options.packagePath));
    EXPECT_EQ(result.status, 1) << result.output;
    EXPECT_THAT(result.output, HasSubstr(message));
  }
}

TEST_F(StartUpTest, WhatIsWrongWithTheCommandIsNamedWithWhatToDo) {
  WriteMain("function Main() end");
  Pack();
  const std::string package = options.packagePath, game = folder / "game";
  const std::string data = "--data " + options.dataFolder;
  Files::DeleteFile(game + "/assets/Lua/App/Main.lua");
  Pack();
  const std::string withoutMain = folder / "without-main.zip";
  // `Pack` writes to the same path each time, so the package without a main script is moved aside
  // before the script is restored and packed again.
  std::filesystem::rename(options.packagePath, withoutMain);
  WriteMain("function Main() end");
  Pack();
  struct Case {
    std::string arguments;
    int status;
    std::string said;
  };
  // Status 2 stands for an option whose value makes no sense, 1 for a file or folder that cannot
  // be played. The game folder is given with a trailing slash, which the suggested command must
  // not repeat, or it would name "game/.zip".
  const Case cases[] = {
      {game + "/ " + data, 1,
       fmt::format("{0} is a game folder, and zarn-host plays a package: pack it with `zarn-pack {0} {0}.zip`", game)},
      {fmt::format("{} {} --frames abc", package, data), 2,
       "--frames: the number of frames to play before quitting is expected, a whole number from 0 up"},
      {fmt::format("{} {} --frames -1", package, data), 2, "--frames: the number of frames"},
      {fmt::format("{} {} --expansion {}", package, data, folder / "nosuch.zip"), 1,
       fmt::format("--expansion: cannot open {}: No such file", folder / "nosuch.zip")},
      {package + " --data ''", 2, "--data: an empty path names no folder; leave --data out"},
      {withoutMain + " " + data, 1,
       fmt::format("cannot find the script App/Main.lua in {0}/assets/LuaSupport, {0}/assets/Lua: a game folder has it "
                   "as assets/Lua/App/Main.lua",
                   withoutMain)},
  };
  for (const Case& one : cases) {
    const auto result = RunCommand(fmt::format("{} --headless {}", ProgramPath("zarn-host"), one.arguments));
    EXPECT_EQ(result.status, one.status) << one.arguments;
    EXPECT_THAT(result.output, HasSubstr(one.said)) << one.arguments;
  }
}

TEST_F(StartUpTest, TheOptionsReachTheGame) {
  // A bundle that the package lacks, in an expansion zip.
  Write("bundles/Far.txt", "far away");
  // This first package serves only to have the bundle built. Its entry goes into the expansion
  // without the leading "assets/", and the package is then made again without the bundle, so "far
  // away" can come from nowhere but the expansion.
  Pack();
  ZipWriter expansion;
  const std::string bundle = "assetbundle/rawassets/far";
  expansion.Add(bundle, ZipReader::FromFile(options.packagePath).Read("assets/" + bundle));
  const std::string expansionPath = folder.Write("main.obb", AsText(expansion.Finish()));
  Files::DeleteFile(folder / "game/bundles/Far.txt");
  WriteMain(R"(function Main()
    print(Engine.Application.persistentDataPath, Zarn.AssetsUtils.LoadTextAsset("Far").text)
  end)");
  Pack();

  const std::string picture = folder / "last.png";
  // No --data is given here, so the data folder must follow from XDG_DATA_HOME and the game's
  // identifier.
  const auto result =
      RunCommand(fmt::format("XDG_DATA_HOME={} {} {} --headless --size 64x32 --frames 2 --expansion {} "
                             "--screenshot {}",
                             folder / "xdg", ProgramPath("zarn-host"), options.packagePath, expansionPath, picture));
  EXPECT_EQ(result.status, 0) << result.output;
  EXPECT_THAT(result.output, HasSubstr(folder / "xdg/com.example.game\tfar away"));
  const Engine::Bitmap shot = Engine::DecodeImage(Files::Read(picture));
  EXPECT_EQ(shot.width, 64);
  EXPECT_EQ(shot.height, 32);
}

TEST_F(StartUpTest, AStopSignalEndsARunWithoutAWindowAsClosingTheWindowDoes) {
  WriteMain(R"(function Main() print("started") end
    function OnApplicationQuit() print("quit") end)");
  Pack();
  struct Case {
    std::vector<std::string> before;
    bool headless;
    int signal;
    const char* notice;
  };
  // Without a display the window system falls back to the same surface that --headless asks for.
  const Case cases[] = {{{}, true, SIGINT, "the game runs without a window"},
                        {{"env", "SDL_VIDEODRIVER=offscreen"}, false, SIGTERM, "there is no display"},
                        // The terminal was closed.
                        {{}, true, SIGHUP, "the game runs without a window"}};
  for (const Case& one : cases) {
    SCOPED_TRACE(one.signal);
    const std::string picture = folder / fmt::format("last{}.png", one.signal);
    const std::string errors = folder / "errors.txt";
    std::vector<std::string> command = one.before;
    command.insert(command.end(), {ProgramPath("zarn-host"), options.packagePath, "--data", options.dataFolder,
                                   "--size", "64x32", "--screenshot", picture});
    if (one.headless) command.push_back("--headless");
    BackgroundProgram host(command, errors);
    // The signal must not come before Main has run, or there would be no game to end in an orderly
    // way.
    ASSERT_TRUE(host.SkipPast("started"));
    // Status 0 means that the host ended by itself; a process killed by the signal would not
    // report it.
    EXPECT_EQ(host.Stop(one.signal), 0);
    EXPECT_TRUE(host.SkipPast("quit"));
    // The last picture is still saved on this way out.
    EXPECT_EQ(Engine::DecodeImage(Files::Read(picture)).width, 64);
    const std::string noticed = Files::ReadText(errors);
    EXPECT_THAT(noticed, HasSubstr(one.notice));
    EXPECT_THAT(noticed, HasSubstr("Ctrl-C"));
    // Looks for a second occurrence after the first, so the notice may not be repeated. If the
    // phrase is absent, npos + 1 wraps to 0, the search covers the whole text and finds nothing,
    // and the check holds as well.
    EXPECT_EQ(noticed.find("without a window", noticed.find("without a window") + 1), std::string::npos) << noticed;
  }
}

}  // namespace
