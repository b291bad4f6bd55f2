/*
 * Runs Lua snippets against services that scripts use: the file logger, a string map and the scene
 * loader. The tests then compare the log file, the values read back and the notes left by
 * callbacks with what is expected.
 */
#include "platform/base/files.h"
#include "rig/host_test.h"

namespace {

using testing::HasSubstr;
using CoreTest = HostTest;

// Init and Enable each subscribe the logger, so "twice" is written two times. Disable takes one
// subscription away, and the filter then lets the exception through but not the plain message.
TEST_F(CoreTest, TheFileLoggerWritesWhatPassesOncePerSubscription) {
  Lua(R"(
    LogSys.Init(FileLogger.Instance)
    LogSys.Enable()
    print("twice")
    LogSys.Disable()
    LogSys.Filter(Engine.LogType.Error)
    print("filtered")
    Engine.Log.Exception("always")
    LogSys.Init(false)
    Engine.Log.Exception("off"))");
  EXPECT_EQ(log.Take("always"), 1);
  const std::string stamp = R"(\[[0-9]{4}/[0-9]{2}/[0-9]{2} [0-9:]{8}\] )";
  EXPECT_THAT(
      Files::ReadText(options.dataFolder + "/log.txt"),
      testing::MatchesRegex(fmt::format("\xEF\xBB\xBF({0}Log: twice\n\n){{2}}{0}Exception: always\n\n", stamp)));

  Lua("FileLogger.New(true)");
  EXPECT_FALSE(Files::IsFile(options.dataFolder + "/log.txt"));
  EXPECT_THAT(LuaError("FileLogger.Instance:Log('a', 'b')"), HasSubstr("invalid arguments to method: FileLogger.Log"));
}

TEST_F(CoreTest, TheStringMapRefusesASecondValueForAKey) {
  Lua("map = Zarn.BrivoDirectoryStringString.New(); map:Add('a', 1)");
  EXPECT_THAT(LuaError("map:Add('a', 'b')"), HasSubstr("already has the key"));
  // The number 1 was stored as text, and the refused second value left it untouched.
  EXPECT_EQ(Eval("map:ToTable().a, map.Data.Count"), "1 1");
}

TEST_F(CoreTest, OnlyTheLatestSceneLoadReports) {
  Write("settings.json", R"({"scenes": ["Start", "Field", "City"]})");
  Write("scenes/Field.scene", R"({"objects": [{"name": "Tree"}]})");
  Write("scenes/City.scene", R"({"objects": [{"name": "Camera"}, {"name": "Canvas"},
    {"components": [{"type": "MainCitySceneMgr", "mainCityCamera": "/Camera", "mainCityCanvas": "/Canvas"}]}]})");
  Write("assets/Lua/App/Main.lua", "function Main() end; function OnLevelWasLoaded(index) level = index end");
  Lua("");
  Step();
  Lua(R"(
    SceneLoadManager.Instance:LoadAsyncScene("Field", nil, function() note("field") end)
    SceneLoadManager.Instance:LoadAsyncScene("City", note, function() note("city", level) end))");
  Step(4);
  // Field's callback stays silent because the load of City replaced it. The 2 is City's zero-based
  // place in the scene list, already set by OnLevelWasLoaded when the callback runs.
  EXPECT_EQ(Notes(), "0; 0; 0.5; city 2");

  Lua("city = MainCitySceneMgr.GetInstance(); city:SetVisible(false)");
  EXPECT_EQ(Eval("Engine.SceneObject.Find('Tree'), city.mainCityCamera.activeSelf, city.mainCityCanvas.activeSelf"),
            "nil false false");

  Lua("SceneLoadManager.Instance:LoadAsyncScene('Nowhere', note, nil)");
  Step(2);
  EXPECT_EQ(log.Take("no scene \"Nowhere\""), 1);
  EXPECT_EQ(Notes(), "");
}

}  // namespace
