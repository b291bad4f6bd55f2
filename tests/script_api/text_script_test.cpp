/*
 * Checks from Lua how the game's text behaves: the language table, labels, the word filter, fonts
 * and fades, and also grey images and the radar. A test writes game files, runs script lines
 * through Lua, then compares what Eval prints or what the scripts passed to note, which Notes
 * returns joined by semicolons. A file has to be in place before the script that first needs it,
 * because the language table stays in memory once it is read.
 */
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
  // Keys ignore case, a later entry wins and only the first equals sign splits, so title becomes
  // a=b. Entries without a sign or without a key are dropped. The parsed string holds a backslash
  // and an n, which the table turns into a line break.
  Write("assets/Lang/lang.json",
        "\xEF\xBB\xBF"
        R"({"lang": ["Title=old", "TITLE=a=b", "two=one\\ntwo", "no pair", "=x"]})");
  // The main file wins over this one, so title stays a=b. The space after the sign belongs to the
  // value, hence the two spaces before "more" below.
  Write("assets/Lang/lang_extra.json", R"({"lang": ["title=extra", "More= more"]})");
  Lua("Get = Zarn.Lang.Get");
  // In Lua, .. binds tighter than ==, so the last value is true only if the three joined lookups
  // are all empty.
  EXPECT_EQ(Eval("Get('Title'), Get('two'), Get('more'), Get('no pair') .. Get('') .. Get(nil) == ''"),
            "a=b one\ntwo  more true");
  EXPECT_EQ(Eval("Zarn.Lang.EnableArabic"), "false");

  // Even with the new folder searched and the cached entries purged, a=b stays until Unload. Then
  // title, which stands before the 5, is read, while two, which stands after it, is not.
  folder.Write("data/New/Lang/lang.json", R"({"lang": ["title=new", 5, "two=late"]})");
  Lua("local files = Zarn.FileUtils.Instance; files:AddSearchPath('" + options.dataFolder +
      "/New', true); files:PurgeCachedEntries()");
  EXPECT_EQ(Eval("Get('title')"), "a=b");
  Lua("Zarn.Lang.Unload()");
  EXPECT_EQ(Eval("Get('title'), Get('two') == '', Zarn.Lang.EnableArabic"), "new true false");
  EXPECT_EQ(log.Take("Lang/lang.json"), 1);

  folder.Write("data/New/Lang/lang.json", R"({"lang": ["title=updated"]})");
  Lua("Zarn.UpdateManager.Instance:PostUpdateFinish()");
  Step(4);
  // Finishing an update gives the scripts a new start: the global Get is gone, and the table is
  // read again.
  EXPECT_EQ(Eval("Get, Zarn.Lang.Get('title')"), "nil updated");
}

TEST_F(TextScriptTest, AnUnreadableTableSetsTheFlagAndLeavesTheExtraOne) {
  // The JSON breaks off inside a string, so the whole file is unreadable, unlike the stray 5
  // above, which leaves the flag false.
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
  // A key that the table lacks clears the draft text instead of leaving it, and the log names the
  // object by its path.
  EXPECT_EQ(labels[1]->GetText(), "");
  EXPECT_EQ(log.Take(panel.Name() + "/Lost/ LangLable is empty"), 1);
  Step();
  // The letters now have their joined shapes and stand in reverse, for drawing from left to right:
  // isolated beh, final alef, initial beh.
  EXPECT_EQ(labels[0]->GetText(), "\uFE8F\uFE8E\uFE91");
}

TEST_F(TextScriptTest, TheFilterReadsItsListAndPassesTextWithoutOne) {
  EXPECT_EQ(Eval("Zarn.WordFilter.Filter('a foo')"), "a foo");
  Write("assets/Lang/badwords.txt",
        "\xEF\xBB\xBF"
        "(?i)foo,b.r,\n");
  ASSERT_TRUE(Start());
  // BAR is caught by b.r although (?i) stands only before foo, so the flag reaches the later entry
  // too.
  EXPECT_EQ(Eval("Zarn.WordFilter.Filter('a FOO'), Zarn.WordFilter.GetInstance():Replace('BAR')"), "a ** **");
}

TEST_F(TextScriptTest, AScriptFillsMeasuresAndFadesALabel) {
  Lua(R"(
    label = Engine.SceneObject.New('Label'):AddComponent(typeof(Engine.UI.Text))
    label:SetString('one two three')
    label.verticalOverflow = Engine.VerticalOverflow.Overflow
    note(label.text, label.lineCount, label.preferredWidth > 100)
    label.fontSize = 10
    note(label.lineCount)
    label:DoRichTextFade(0.9, 5):Kill()
    label:DoRichTextFade(0.25, 0.1))");
  // The counts are right without a frame in between, so reading lineCount lays the text out at
  // once. The preferred width ignores wrapping.
  EXPECT_EQ(Notes(), "one two three 2 true; 1");
  Step(10);
  const auto fades = SceneObject::Find("Label")->GetComponents<DoRichTextFade>();
  // The killed fade towards 0.9 must leave neither a second component nor its alpha behind.
  ASSERT_EQ(fades.size(), 1);
  EXPECT_FLOAT_EQ(fades[0]->Alpha(), 0.25f);
}

TEST_F(TextScriptTest, AFontComesFromABundleAndABadOneIsNamed) {
  Write("bundles/Fonts/Mono.ttf", Files::ReadText("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"));
  Write("bundles/Label.template", R"({"components": [{"type": "Engine.UI.Text", "font": "Fonts/Mono"}]})");
  Lua(R"(
    label = Engine.Object.Instantiate(Zarn.AssetsUtils.Load('Label')):GetComponent(typeof(Engine.UI.Text))
    function WidthOf(text) label.text = text return label.preferredWidth end)");
  // Equal widths for i and m prove that the monospaced font is really used and not just named.
  EXPECT_EQ(Eval("label.font.name, WidthOf('iii') == WidthOf('mmm')"), "Mono true");

  Write("bundles/Fonts/Mono.ttf", "garbage");
  EXPECT_THAT(FailureOf([&] { Pack(); }), testing::AllOf(HasSubstr("Mono.ttf"), HasSubstr("not a font")));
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
  // Adding Zarn.Grey turns the image grey. The second answer follows the image's own state, so the
  // component keeps no stale copy.
  EXPECT_EQ(Notes(), "true; false");
  EXPECT_THAT(LuaError("radar:UpdateDate({1, 1, 1, 1}, {1, 1, 1, 1})"), HasSubstr("index"));
  EXPECT_THAT(LuaError("radar:ModifyMesh(1)"), HasSubstr("invalid arguments to method: UIDrawRadar.ModifyMesh"));
}

}  // namespace
