/*
 * Calls the file, asset and preference classes from Lua the way game scripts do, checking returned
 * values, nil results and the text of errors. Content is written first, then one script binds the
 * classes to globals that the later calls use.
 */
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
  // Without a language the plain cfg/a.txt is looked up. Just its German variant exists, so the
  // read that succeeded above now fails with the path in its message.
  Lua("files:AddSearchPath('front'); Zarn.I18nUtils.Instance.Setting.lang = nil");
  EXPECT_EQ(Eval("files.SearchPathArray[0], files:IsFileExists(nil)"), "front false");
  EXPECT_THAT(LuaError("files:LuaGetDataFromFile('cfg/a.txt')"), HasSubstr("cfg/a.txt"));

  EXPECT_EQ(Eval("Assets.LoadTextAsset('Data/Levels').text, Assets.Instance.m_sc.Count"), "1,2 0");
  // The asset exists but is a text, so the callback gets nil, and not before a frame has passed.
  Lua("Assets.LoadSpriteAsync('Data/Levels', note)");
  Step();
  EXPECT_EQ(Notes(), "nil");
  EXPECT_THAT(LuaError("Assets.Unload()"), HasSubstr("invalid arguments to method: Zarn.AssetsUtils.Unload"));
  EXPECT_THAT(LuaError("Assets.Unload('Data/Levels', -1)"), HasSubstr("-1 references cannot be given back"));
  // The address in its escaped form: an escape that is there stays, and a "%" that begins none is escaped too.
  const std::pair<const char*, const char*> mails[] = {
      {"'a@b.org', 'Hi \xc3\xa4'", "mailto:a@b.org?subject=Hi%20%C3%A4"},
      {"'me@example.com', '100% sure'", "mailto:me@example.com?subject=100%25%20sure"},
      {"'a@b.org', '%41%4g%'", "mailto:a@b.org?subject=%41%254g%25"},
  };
  for (const auto& [arguments, address] : mails) {
    Lua(fmt::format("Assets.OpenEmail({})", arguments));
    EXPECT_EQ(log.Take(fmt::format("open {}", address)), 1) << arguments;
  }

  EXPECT_EQ(Eval("Engine.Resources.Load('Props/Tree', typeof(Engine.SceneObject)).name"), "Tree");
  Lua("Preferences.SetInt('level', 4)");
  // volume was not set, so the default passed in comes back.
  EXPECT_EQ(Eval("Preferences.GetInt('level'), Preferences.GetFloat('volume', 0.5)"), "4 0.5");
}

}  // namespace
