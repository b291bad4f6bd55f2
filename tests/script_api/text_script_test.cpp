#include "platform/base/files.h"
#include "platform/engine/scene/instantiate.h"
#include "platform/engine/scene/template.h"
#include "platform/engine/widgets/text.h"
#include "rig/host_test.h"
#include "ui/effects/vertex_colors.h"

using namespace Engine;
using testing::HasSubstr;

namespace {

class TextScriptTest : public HostTest {
 protected:
  static SceneObject& Load(std::string_view json) {
    return Instantiate(New<Template>("Object", Json::Parse(json), AssetResolver())->Root());
  }
};

TEST_F(TextScriptTest, TheTableReadsBothFilesAndForgetsThemOnUnload) {
  Write("assets/Lang/lang.json",
        "\xEF\xBB\xBF"
        R"({"lang": ["Title=old", "TITLE=a=b", "two=one\\ntwo", "no pair", "=x"]})");
  Write("assets/Lang/lang_extra.json", R"({"lang": ["title=extra", "More= more"]})");
  Lua("Get = Zarn.Lang.Get");
  EXPECT_EQ(Eval("Get('Title'), Get('two'), Get('more'), Get('no pair') .. Get('') .. Get(nil) == ''"),
            "a=b one\ntwo  more true");
  EXPECT_EQ(Eval("Zarn.Lang.EnableArabic"), "false");

  folder.Write("data/New/Lang/lang.json", R"({"lang": ["title=new", 5, "two=late"]})");
  Lua("local files = Zarn.FileUtils.Instance; files:AddSearchPath('" + options.dataFolder +
      "/New', true); files:PurgeCachedEntries()");
  EXPECT_EQ(Eval("Get('title')"), "a=b");
  Lua("Zarn.Lang.Unload()");
  EXPECT_EQ(Eval("Get('title'), Get('two') == '', Zarn.Lang.EnableArabic"), "new true false");
  EXPECT_EQ(log.Take("Lang/lang.json"), 1);
}

TEST_F(TextScriptTest, AnUnreadableTableSetsTheFlagAndLeavesTheExtraOne) {
  Write("assets/Lang/lang.json", R"({"lang": ["a=)");
  Write("assets/Lang/lang_extra.json", R"({"lang": ["a=extra"]})");
  EXPECT_EQ(Eval("Zarn.Lang.Get('a'), Zarn.Lang.EnableArabic"), "extra true");
  EXPECT_EQ(log.Take("Lang/lang.json"), 1);
}

TEST_F(TextScriptTest, LabelsTakeTheirKeysTextAndCorrectItOnce) {
  Write("assets/Lang/lang.json", R"({"lang": ["door=باب"]})");
  ASSERT_TRUE(Start());
  SceneObject& panel = Load(R"({"name": "Panel", "children": [
      {"name": "Door", "components": [{"type": "Engine.UI.Text"}, {"type": "Zarn.LangLabel", "langKey": "Door"},
                                      {"type": "Zarn.ArabicLineCorrect", "Text": "."}]},
      {"name": "Lost", "components": [{"type": "Engine.UI.Text", "text": "draft"},
                                      {"type": "Zarn.LangLabel", "langKey": "lost"}]}]})");
  const auto labels = panel.GetComponentsInChildren<Text>();
  EXPECT_EQ(labels[0]->GetText(), "باب");
  EXPECT_EQ(labels[1]->GetText(), "");
  EXPECT_EQ(log.Take(panel.Name() + "/Lost/ LangLable is empty"), 1);
  Step();
  EXPECT_EQ(labels[0]->GetText(), "\uFE8F\uFE8E\uFE91");
}

TEST_F(TextScriptTest, TheFilterReadsItsListAndPassesTextWithoutOne) {
  EXPECT_EQ(Eval("Zarn.WordFilter.Filter('a foo')"), "a foo");
  Write("assets/Lang/badwords.txt",
        "\xEF\xBB\xBF"
        "foo,b.r,\n");
  ASSERT_TRUE(Start());
  EXPECT_EQ(Eval("Zarn.WordFilter.Filter('a foo'), Zarn.WordFilter.GetInstance():Replace('bar')"), "a ** **");
}

TEST_F(TextScriptTest, GreyAndRadarAnswerToScripts) {
  Lua(R"(
    local object = Engine.SceneObject.New('Icon')
    local image = object:AddComponent(typeof(Engine.UI.Image))
    image:SetGrey(false)
    local grey = object:AddComponent(typeof(Zarn.Grey))
    note(grey:GetIsGrey())
    image:SetGrey(false)
    note(grey:GetIsGrey())
    radar = object:AddComponent(typeof(UIDrawRadar))
    radar:UpdateDate({1, 1}, {1, 1}))");
  EXPECT_EQ(Notes(), "true; false");
  EXPECT_THAT(LuaError("radar:UpdateDate({1, 1, 1, 1}, {1, 1, 1, 1})"), HasSubstr("index"));
  EXPECT_THAT(LuaError("radar:ModifyMesh(1)"), HasSubstr("invalid arguments to method: UIDrawRadar.ModifyMesh"));
}

}  // namespace
