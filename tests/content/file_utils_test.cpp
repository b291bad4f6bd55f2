/*
 * Checks how FileUtils finds files across its search roots and language folders, and how copying,
 * renaming and deleting treat sources and links. Each test packs a game with Play and then reads,
 * copies or deletes by relative or absolute path. Found paths are remembered between reads, so the
 * order of reading, adding a root and purging matters. The last test covers ApkReader's background
 * copy of packed files.
 */
#include "content/file_utils.h"

#include <filesystem>

#include "content/apk_reader.h"
#include "content/i18n_utils.h"
#include "content/packed_test.h"

using namespace Zarn;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class FileUtilsTest : public PackedTest {
 protected:
  static FileUtils& Utils() { return FileUtils::Instance(); }
  static std::string Read(const std::string& path) {
    return std::string(AsText(Utils().GetDataFromFile(path).value_or(ToBytes("(absent)"))));
  }
};

TEST_F(FileUtilsTest, RootsAreSearchedInOrderAndHitsAreRemembered) {
  // A package whose own path contains "/assets", inside the writable folder.
  Play({{"resources/I18nSetting.json", R"({"allLang": ["de", "fr"]})"},
        {"assets/fr/cfg/a.txt", "fr"},
        {"assets/cfg/a.txt", "plain"},
        {"assets/b.txt", "packed"}},
       "data/assets/game");
  EXPECT_EQ(Read("cfg\\a.txt"), "fr");
  // The package lies in data/assets/game, so this path contains "/assets" twice, and the second
  // one separates the package from the file inside it.
  EXPECT_EQ(Read(options.packagePath + "/assets/cfg/a.txt"), "plain");
  EXPECT_EQ(Read("b.txt"), "packed");
  // A file that exists on disk but lies under no search root counts as absent.
  EXPECT_EQ(Read(folder.Write("outside.txt", "x")), "(absent)");
  EXPECT_EQ(Utils().FullPathForFilename({}), "");

  folder.Write("data/Update/b.txt", "updated");
  const std::string added = folder.Write("data/Update/c.txt", "added");
  Utils().AddSearchPath(folder / "data/Update");
  Utils().AddSearchPath(folder / "data/Update");
  EXPECT_EQ(Utils().SearchPathArray()->items.size(), 4u);
  // b.txt was read before the root was added, and the remembered hit in the package holds until
  // the purge. The update folder then comes first.
  EXPECT_EQ(Read("b.txt"), "packed");
  Utils().PurgeCachedEntries();
  EXPECT_EQ(Read("b.txt"), "updated");

  EXPECT_EQ(Read("c.txt"), "added");
  std::filesystem::remove(added);
  // A remembered path is not enough: the file behind it has been removed and must be reported as
  // missing.
  EXPECT_FALSE(Utils().IsFileExists("c.txt"));
}

TEST_F(FileUtilsTest, ScriptsReadTheVariantOfTheirLanguage) {
  Play({{"resources/I18nSetting.json", R"({"lang": "de"})"},
        {"assets/cfg/de/a.txt", "German"},
        {"assets/cfg/a.txt", "plain"},
        {"assets/de/code.txt", "German"},
        {"assets/code.txt", "plain"}});
  EXPECT_FALSE(I18nUtils::Instance().Setting()->allLang) << "the setting names no folders";
  EXPECT_EQ(Utils().LuaGetDataFromFile("cfg/a.txt"), "German");
  EXPECT_EQ(I18nUtils::Instance().GetLangPath("cfg/a.txt"), "cfg/de/a.txt");
  // "code.txt" contains "de" and is therefore taken for a path that already names the language, so
  // no variant is looked for although de/code.txt exists.
  EXPECT_EQ(Utils().LuaGetDataFromFile("code.txt"), "plain") << "the path contains the language's name";
  EXPECT_THAT(FailureOf([] { Utils().LuaGetDataFromFile("x.txt"); }), HasSubstr("x.txt"));
}

TEST_F(FileUtilsTest, WithoutALocaleSettingTheDefaultLanguageApplies) {
  Play({{"resources/I18nSetting.json", ""}, {"assets/a.txt", "plain"}});
  EXPECT_FALSE(I18nUtils::Instance().Setting());
  EXPECT_EQ(Utils().LuaGetDataFromFile("a.txt"), "plain");

  // An empty file gives no setting at all, whereas the JSON text null gives one without values.
  // Reading by the plain path works in both cases.
  Play({{"resources/I18nSetting.json", "null"}, {"assets/a.txt", "plain"}});
  const Ref<I18nSetting> empty = I18nUtils::Instance().Setting();
  ASSERT_TRUE(empty);
  EXPECT_TRUE(!empty->allLang && empty->IsDefault());
  EXPECT_EQ(Utils().LuaGetDataFromFile("a.txt"), "plain");
}

TEST_F(FileUtilsTest, CopyNeverTruncatesItsSource) {
  Play({{"assets/a.txt", "packed"}});
  FileUtils::Copy("a.txt", "b.txt");
  // Both names lead to data/b.txt, one absolute, one relative to the writable folder. Opening the
  // target for writing would empty the source, so the call is refused and logged; the copy after
  // it shows that the text is intact.
  FileUtils::Copy(folder / "data/b.txt", "./b.txt");
  EXPECT_EQ(log.Take("can not same when copy"), 1);
  FileUtils::Copy(folder / "data/b.txt", "c.txt");
  EXPECT_EQ(Files::ReadText(folder / "data/c.txt"), "packed");

  FileUtils::Copy(folder / "data/none.txt", "c.txt");
  EXPECT_EQ(log.Take("Source file not exists"), 1);
  // Both files exist at this point, and the rename has to fail.
  FailureOf([&] { Utils().Rename(folder / "data/b.txt", folder / "data/c.txt"); });
}

TEST_F(FileUtilsTest, DeletingNeverFollowsALink) {
  Play({});
  const std::string precious = folder.Write("outside/precious.txt", "x");
  folder.Write("data/cache/deep/a.txt", "x");
  std::filesystem::create_directory_symlink(folder / "outside", folder / "data/cache/link");
  std::filesystem::create_directory_symlink(folder / "outside", folder / "data/link");
  // The link inside the cleaned folder is removed as an entry, while the file in the folder it
  // leads to stays.
  Utils().CleanDirectory(folder / "data/cache");
  // A slash or "/." at the end makes the system look through the link, so each spelling has to be
  // recognized as one.
  for (const char* link : {"data/link", "data/link/", "data/link/.", "data/link/./"}) {
    EXPECT_THAT(FailureOf([&] { Utils().CleanDirectory(folder / link); }), HasSubstr("is a link")) << link;
  }
  // Deleting removes the link alone, which is why the same call further down fails: nothing is
  // left there.
  Utils().DeleteDirectory(folder / "data/link/.");
  EXPECT_TRUE(std::filesystem::is_empty(folder / "data/cache"));
  EXPECT_TRUE(Files::IsFile(precious));
  FailureOf([&] { Utils().DeleteDirectory(folder / "data/link"); });
}

TEST_F(FileUtilsTest, ACopyJobReportsProgressAndAlwaysFinishes) {
  Play({{"assets/a.txt", "a"}, {"assets/ui/b.txt", "b"}});
  std::vector<std::string> events;
  const auto copy = [&](const std::string& target) {
    events.clear();
    ApkReader::Instance().AsynCopyFiles(
        {"a.txt", "missing", "ui/b.txt"}, target,
        [&](int count, int total) { events.push_back(fmt::format("{}/{}", count, total)); },
        [&](const Ref<Error>& error) { events.push_back(error ? "failed" : "done"); });
    // Progress events contain a "/" and the finish event does not, so the wait ends with the
    // finish.
    StepUntil([&] { return !events.empty() && !Contains(events.back(), "/"); });
  };
  copy(folder / "data/out");
  // The missing file is counted like the others and does not make the job fail.
  EXPECT_THAT(events, ElementsAre("1/3", "2/3", "3/3", "done"));
  EXPECT_EQ(Files::ReadText(folder / "data/out/ui/b.txt"), "b");
  // The target is now an existing file, in which no folder can be made: the job fails without
  // progress but still calls finish.
  copy(folder / "data/out/a.txt");
  EXPECT_THAT(events, ElementsAre("failed"));

  // The relative target is placed in the writable data folder.
  EXPECT_TRUE(ApkReader::Instance().CopyDirectory("ui", "whole"));
  EXPECT_EQ(Files::ReadText(folder / "data/whole/b.txt"), "b");
}

}  // namespace
