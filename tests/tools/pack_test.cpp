/*
 * Checks how a game folder becomes a package and how that package is read back. PackAs packs a
 * list of paths and contents under a given name, Play packs one and runs it, and FailureOf returns
 * the message of the error that its call throws. The last test runs the zarn-pack program itself
 * and looks at its exit status, its output and the files it leaves.
 */
#include "content/packed_test.h"
#include "platform/engine/assets/package.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/scene/template.h"
#include "rig/programs.h"

using namespace Engine;
using testing::AllOf;
using testing::HasSubstr;

namespace {

using PackTest = PackedTest;

TEST_F(PackTest, TheSameGameGivesTheSameBytes) {
  // Two pictures of the same size give the packer a tie, which it has to settle the same way each
  // time. The long script gives compression something to do.
  const Game game = {{"assets/Lua/App/Main.lua", std::string(2000, '-')},
                     {"bundles/Icons/.atlas", ""},
                     {"bundles/Icons/a.png", Png(3, 3)},
                     {"bundles/Icons/b.png", Png(3, 3)}};
  EXPECT_EQ(Files::Read(PackAs("one", game)), Files::Read(PackAs("two", game)));
}

TEST_F(PackTest, APackageCarriesSettingsScenesAndResources) {
  Play({{"settings.json", R"({"identifier": "org.test.game"})"},
        {"scenes/Start.scene", R"({"objects": [{"name": "Ground"}]})"},
        {"resources/Props/Tree.template", "{}"}});
  EXPECT_EQ(Package::ReadSettings(options.packagePath).identifier, "org.test.game");
  // The name is the path below resources without its ending. The template is empty, so its root
  // takes the file's name.
  EXPECT_EQ(Resources::Load<Template>("Props/Tree")->Root().Name(), "Tree");
  EXPECT_FALSE(Resources::Load<Template>("Tree"));
  Scenes::Get().Load("Start");
  EXPECT_TRUE(SceneObject::Find("Ground"));

  const std::string whole = Files::ReadText(options.packagePath);
  // A zip keeps its directory at the end, so the half file has entries but no list of them.
  for (const std::string& path : {folder / "missing.zip", folder.Write("cut.zip", whole.substr(0, whole.size() / 2)),
                                  folder.Write("empty.zip", ""), folder / "data"}) {
    EXPECT_THAT(FailureOf([&] { Package::ReadSettings(path); }), HasSubstr(path));
  }
}

TEST_F(PackTest, AFaultIsReportedWithItsFileAndLeavesNoPackage) {
  // The braces are doubled because fmt would take single ones for placeholders.
  const auto listing = [](std::string_view sprite) {
    return fmt::format(R"({{"components": [{{"type": "SpritesContainer", "spriteList": [{{"sprite": "{}"}}]}}]}})",
                       sprite);
  };
  // A fault is blamed on the file where it must be mended: a scene that the settings list but
  // nobody wrote is named by its own path. In the last case template A lists sprite B and template
  // B lists sprite A. Files that differ only in their ending go together under one name, so a and
  // b need each other.
  const struct {
    Game game;
    // The message has to contain both texts. For a wrong filter it offers a valid one, hence
    // Bilinear and not Soft.
    std::string file, fault;
  } cases[] = {
      {{{"settings.json", R"({"colour": 1})"}}, "settings.json", "colour"},
      {{{"settings.json", R"({"scenes": ["Town"]})"}}, "scenes/Town.scene", "missing"},
      {{{"scenes/Start.scene", "{"}}, "scenes/Start.scene", "line 1"},
      {{{"resources/A.template", R"({"components": [{"type": "Nope"}]})"}}, "resources/A.template", "Nope"},
      {{{"bundles/UI/A.template", listing("UI/None")}}, "bundles/UI/A.template", "UI/None"},
      {{{"bundles/Town.scene", R"({"things": []})"}}, "bundles/Town.scene", "things"},
      {{{"bundles/A.shader", "@name A\n@pass alpha\nvec4 Shade() { return nope; }"}}, "bundles/A.shader", "nope"},
      {{{"bundles/A.png", "x"}}, "bundles/A.png", "PNG"},
      {{{"bundles/A.png", Png(2, 2)}, {"bundles/A.png.import", R"({"filter": "Soft"})"}}, "bundles/A.png", "Bilinear"},
      {{{"bundles/A.png.import", "{}"}}, "bundles/A.png.import", "no file"},
      {{{"bundles/I/.atlas", ""}, {"bundles/I/a.png", "x"}}, "bundles/I/a.png", "PNG"},
      {{{"bundles/A.template", listing("B")},
        {"bundles/A.png", Png(1, 1)},
        {"bundles/B.template", listing("A")},
        {"bundles/B.png", Png(1, 1)}},
       "rawassets/a",
       "circle"},
  };
  int number = 0;
  for (const auto& bad : cases) {
    // A name of its own for each case keeps a package left by one from being taken for another's.
    const std::string name = std::to_string(++number);
    EXPECT_THAT(FailureOf([&] { PackAs(name, bad.game); }), AllOf(HasSubstr(bad.file), HasSubstr(bad.fault)));
    EXPECT_FALSE(Files::IsFile(folder / (name + ".zip")));
  }
}

TEST_F(PackTest, TheProgramsStatusTellsHowItEnded) {
  folder.Write("game/assets/Lua/App/Main.lua", "function Main() end");
  const std::string out = folder / "out.zip";
  const auto pack = [&](const std::string& arguments) {
    return RunCommand(fmt::format("{} {}", ProgramPath("zarn-pack"), arguments));
  };
  // The blank inside "game " separates the two arguments, since / binds tighter than + here.
  EXPECT_EQ(pack(folder / "game " + out).status, 0);
  const std::string packed = Files::ReadText(out);

  const std::string faulty = folder.Write("game/bundles/A.png", "x");
  const auto failed = pack(folder / "game " + out);
  // Status 1 means a fault in the game, while 2 below means wrong arguments.
  EXPECT_EQ(failed.status, 1);
  EXPECT_THAT(failed.output, AllOf(HasSubstr(faulty), HasSubstr("PNG")));
  EXPECT_EQ(Files::ReadText(out), packed) << "the former package stays as it was";
  // No half-written file may stay beside the package after a failure either.
  EXPECT_FALSE(Files::IsFile(out + ".part"));

  for (const std::string& arguments : {std::string(), folder / "game"}) {
    const auto refused = pack(arguments);
    EXPECT_EQ(refused.status, 2);
    EXPECT_THAT(refused.output, HasSubstr("usage: zarn-pack GAME_DIR OUT.zip"));
  }
}

}  // namespace
