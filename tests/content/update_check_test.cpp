// An installed update runs only as its manifest describes it, checked once with the real program.

#include <filesystem>

#include "platform/base/digest.h"
#include "platform/base/files.h"
#include "platform/base/text.h"
#include "rig/host_test.h"
#include "rig/programs.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

constexpr std::string_view kMain = "function Main() print('from the update') end";

std::string Upper(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::toupper(letter); });
  return text;
}

class UpdateCheckTest : public HostTest {
 protected:
  UpdateCheckTest() {
    Write("assets/manifest.txt", "version=120\n");
    Write("assets/Lua/App/Main.lua", "function Main() print('from the package') end");
    Pack();
  }

  /// An update of version 121 in `name`, whose manifest has `lines`; "{md5}" and "{size}" stand for the main script's.
  void Install(std::string_view name, std::string_view lines, std::string_view main = kMain) {
    const std::string folderName = fmt::format("data/{}/", name);
    folder.Write(folderName + "Lua/App/Main.lua", main);
    const std::string md5 = Digest::Md5(AsBytes(kMain)), size = std::to_string(kMain.size());
    const std::string listed = ReplaceAll(ReplaceAll(lines, "{md5}", md5), "{size}", size);
    folder.Write(folderName + "manifest.txt", "version=121\n" + listed);
  }

  /// What the program's scripts printed, or the failure.
  std::string Run() {
    last = RunCommand(fmt::format("{} {} --headless --frames 1 --data {}", ProgramPath("zarn-host"),
                                  options.packagePath, options.dataFolder));
    if (last.status != 0) return last.output;
    if (Contains(last.output, "from the package")) return "package";
    return Contains(last.output, "from the ") ? "update" : last.output;
  }

  std::string Main() { return folder / "data/Update/Lua/App/Main.lua"; }

  CommandResult last;
};

TEST_F(UpdateCheckTest, AnUpdateRunsOnlyAsItsManifestListsIt) {
  const std::string main = "Lua/App/Main.lua|{md5}|{size}\n";
  const std::size_t size = kMain.size();
  const struct {
    std::string lines, main, refusal;
  } cases[] = {
      {main, std::string(kMain), ""},
      {"Lua/App/Main.lua|h1|{size}\n", std::string(kMain), ""},
      // The archive that brought the files is listed too.
      {main + "0123456789abcdef0123456789abcdef.zip|0123456789abcdef0123456789abcdef|7\n", std::string(kMain), ""},
      {ReplaceAll(main, "{md5}", Upper(Digest::Md5(AsBytes(kMain)))), std::string(kMain), ""},
      {main, ReplaceAll(kMain, "update", "UPDATE"), "Lua/App/Main.lua does not have the MD5"},
      {main, std::string(kMain) + " ", fmt::format("Main.lua has {} bytes, and its manifest says {}", size + 1, size)},
      {"Lua/App/Other.lua|{md5}|{size}\n", std::string(kMain), "Lua/App/Main.lua is not in the update's manifest"},
      {"Lua/App/Main.lua|h1|1\n", std::string(kMain), fmt::format("Main.lua has {} bytes", size)},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.lines + row.main);
    fs::remove_all(options.dataFolder);
    Install("Update", row.lines, row.main);
    EXPECT_EQ(Run(), row.refusal.empty() ? "update" : "package");
    if (row.refusal.empty()) {
      EXPECT_THAT(last.output, Not(HasSubstr("counts as version 0")));
    } else {
      EXPECT_THAT(last.output, HasSubstr(row.refusal));
    }
  }

  // Nor does a file run that the manifest does not list, or one behind a link.
  fs::remove_all(options.dataFolder);
  Install("Update", main);
  folder.Write("data/Update/Lua/App/Extra.lua", "");
  EXPECT_EQ(Run(), "package");
  EXPECT_THAT(last.output, HasSubstr("Lua/App/Extra.lua is not in the update's manifest"));
  const std::string elsewhere = folder.Write("elsewhere/App/Main.lua", kMain);
  Install("Update", main);
  fs::remove_all(folder / "data/Update/Lua");
  fs::create_directory_symlink(folder / "elsewhere", folder / "data/Update/Lua");
  EXPECT_EQ(Run(), "package");
  EXPECT_THAT(last.output, HasSubstr("Lua is a link"));
  EXPECT_TRUE(Files::IsFile(elsewhere));
}

TEST_F(UpdateCheckTest, AFileChangedAfterTheCheckIsRefused) {
  const std::string main = "Lua/App/Main.lua|{md5}|{size}\n";
  const std::string changed = "Lua/App/Main.lua has changed since the update was checked";
  const auto keepingItsTime = [&](const std::function<void()>& change) {
    const fs::file_time_type time = fs::last_write_time(Main());
    change();
    fs::last_write_time(Main(), time);
  };
  const struct {
    std::string change;
    std::function<void()> make;
    std::string refusal;
  } cases[] = {
      {"none", [] {}, ""},
      {"longer", [&] { folder.Write("data/Update/Lua/App/Main.lua", std::string(kMain) + " "); }, changed},
      {"newer", [&] { fs::last_write_time(Main(), fs::last_write_time(Main()) + std::chrono::seconds(1)); }, changed},
      {"replaced",
       [&] {
         keepingItsTime([&] {
           folder.Write("data/Update/Lua/App/Next.lua", kMain);
           fs::rename(folder / "data/Update/Lua/App/Next.lua", Main());
         });
       },
       changed},
      {"gone", [&] { fs::remove(Main()); }, "Lua/App/Main.lua has gone since the update was checked"},
      {"added", [&] { folder.Write("data/Update/Lua/App/Extra.lua", ""); },
       "Lua/App/Extra.lua has come since the update was checked"},
      {"came and went", [&] { fs::remove(folder.Write("data/Update/Lua/App/Extra.lua", "")); }, ""},
      // Later starts hash nothing: a change that keeps the size, the time and the file is not seen.
      {"kept",
       [&] {
         keepingItsTime([&] { folder.Write("data/Update/Lua/App/Main.lua", ReplaceAll(kMain, "update", "UPDATE")); });
       },
       ""},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.change);
    fs::remove_all(options.dataFolder);
    Install("Update", main);
    ASSERT_EQ(Run(), "update");
    ASSERT_EQ(Run(), "update");
    row.make();
    EXPECT_EQ(Run(), row.refusal.empty() ? "update" : "package");
    EXPECT_THAT(last.output, HasSubstr(row.refusal.empty() ? "from the" : row.refusal));
  }
}

TEST_F(UpdateCheckTest, APromotedBackupIsCheckedAnew) {
  const std::string main = "Lua/App/Main.lua|{md5}|{size}\n";
  Install("Update", main);
  ASSERT_EQ(Run(), "update");
  Install("UpdateBackup", main, ReplaceAll(kMain, "update", "backup"));
  EXPECT_EQ(Run(), "package");
  EXPECT_THAT(last.output, HasSubstr("Lua/App/Main.lua does not have the MD5"));

  // So is an update that the scripts promote and restart on.
  ASSERT_TRUE(Start());
  Install("UpdateBackup", main, ReplaceAll(kMain, "update", "backup"));
  Lua("local updates = Zarn.UpdateManager.Instance updates:Clean() updates:CheckBackup() updates:ParseFromWritable() "
      "updates:BundleDiffWritable() updates:PostUpdateFinish()");
  Step();
  EXPECT_EQ(Eval("Zarn.UpdateManager.Instance.Final.Version"), "120");
  EXPECT_EQ(log.Take("Lua/App/Main.lua does not have the MD5"), 1);
  EXPECT_EQ(log.Take("from the package"), 2);
}

}  // namespace
