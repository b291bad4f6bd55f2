#include "rig/host_test.h"

using testing::HasSubstr;

namespace {

using ContentScriptTest = HostTest;

TEST_F(ContentScriptTest, ScriptsReachFilesAssetsAndPreferences) {
  Write("assets/cfg/de/a.txt", "German");
  Write("bundles/Data/Levels.csv", "1,2");
  Write("resources/Props/Tree.template", "{}");
  Write("resources/I18nSetting.json", R"({"allLang": ["de"], "lang": "de"})");
  Lua("files, Assets, Preferences = Zarn.FileUtils.Instance, Zarn.AssetsUtils, Engine.Preferences");

  EXPECT_EQ(Eval("files:LuaGetDataFromFile('cfg/a.txt'), files:GetDataFromFile('cfg/de/a.txt').Length, "
                 "files:GetDataFromFile('x')"),
            "German 6 nil");
  Lua("files:AddSearchPath('front'); Zarn.I18nUtils.Instance.Setting.lang = nil");
  EXPECT_EQ(Eval("files.SearchPathArray[0], files:IsFileExists(nil)"), "front false");
  EXPECT_THAT(LuaError("files:LuaGetDataFromFile('cfg/a.txt')"), HasSubstr("cfg/a.txt"));

  EXPECT_EQ(Eval("Assets.LoadTextAsset('Data/Levels').text, Assets.Instance.m_sc.Count"), "1,2 0");
  Lua("Assets.LoadSpriteAsync('Data/Levels', note)");
  Step();
  EXPECT_EQ(Notes(), "nil");
  EXPECT_THAT(LuaError("Assets.Unload()"), HasSubstr("invalid arguments to method: Zarn.AssetsUtils.Unload"));
  EXPECT_THAT(LuaError("Assets.Unload('Data/Levels', -1)"), HasSubstr("-1 references cannot be given back"));
  Lua("Assets.OpenEmail('a@b.org', 'Hi \xc3\xa4')");
  EXPECT_EQ(log.Take("mailto:a@b.org?subject=Hi%20%C3%A4"), 1);

  EXPECT_EQ(Eval("Engine.Resources.Load('Props/Tree', typeof(Engine.SceneObject)).name"), "Tree");
  Lua("Preferences.SetInt('level', 4)");
  EXPECT_EQ(Eval("Preferences.GetInt('level'), Preferences.GetFloat('volume', 0.5)"), "4 0.5");
}

}  // namespace
