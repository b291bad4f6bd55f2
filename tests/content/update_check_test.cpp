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

// The tests swap "update" for "UPDATE" or "backup", which have the same length. The script stays
// at 44 bytes, so only its hash can tell the difference.
constexpr std::string_view kMain = "function Main() print('from the update') end";
// Only the package holds this script, which lets a manifest list a file that the update lacks.
constexpr std::string_view kHelper = "return 'package'";

// The letters pass as unsigned char because toupper is undefined for negative values.
std::string Upper(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::toupper(letter); });
  return text;
}

// Writes updates into the data folder and starts the real program on them, then tells from its
// output which copy of the main script ran.
class UpdateCheckTest : public HostTest {
 protected:
  // The package has version 120, below the 121 of the installed updates. Pack comes last because
  // the files have to be written before they are packed.
  UpdateCheckTest() {
    Write("assets/manifest.txt", "version=120\n");
    Write("assets/Lua/App/Main.lua", "function Main() print('from the package') end");
    Write("assets/Lua/App/Helper.lua", kHelper);
    Pack();
  }

  /// An update of version 121 in `name`, whose manifest has `lines`; "{md5}" and "{size}" stand for the main script's,
  /// "{helper}" for the hash and size of the package's helper script.
  void Install(std::string_view name, std::string_view lines, std::string_view main = kMain) {
    const std::string folderName = fmt::format("data/{}/", name);
    folder.Write(folderName + "Lua/App/Main.lua", main);
    // The hash and size are those of kMain even when `main` holds something else. That is how a
    // row gets a manifest that disagrees with its file.
    const std::string md5 = Digest::Md5(AsBytes(kMain)), size = std::to_string(kMain.size());
    const std::string helper = fmt::format("{}|{}", Digest::Md5(AsBytes(kHelper)), kHelper.size());
    const std::string listed =
        ReplaceAll(ReplaceAll(ReplaceAll(lines, "{md5}", md5), "{size}", size), "{helper}", helper);
    folder.Write(folderName + "manifest.txt", "version=121\n" + listed);
  }

  /// What the program's scripts printed, or the failure. `prefix` goes in front of the command.
  std::string Run(const std::string& prefix = "") {
    // Each call is a new process, so only the data folder carries anything from one start to the
    // next.
    last = RunCommand(fmt::format("{} {} {} --headless --frames 1 --data {}", prefix, ProgramPath("zarn-host"),
                                  options.packagePath, options.dataFolder));
    if (last.status != 0) return last.output;
    // The package is tested first, since "from the " is part of its line too. "update" therefore
    // covers any other script's line, including those that say "UPDATE" or "backup"; the tests
    // look into `last` to tell them apart.
    if (Contains(last.output, "from the package")) return "package";
    return Contains(last.output, "from the ") ? "update" : last.output;
  }

  std::string Main() { return folder / "data/Update/Lua/App/Main.lua"; }

  CommandResult last;
};

TEST_F(UpdateCheckTest, AnUpdateRunsOnlyAsItsManifestListsIt) {
  const std::string main = "Lua/App/Main.lua|{md5}|{size}\n";
  const std::size_t size = kMain.size();
  // An empty `refusal` means that the update runs. The hash "h1" is accepted when the size is
  // right, and with a size of 1 the refusal names the 44 bytes. One added space gives 45 bytes
  // against the listed 44.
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
      // A missing file is read from the package: only as listed, or the update would run mixed with it.
      {main + "Lua/App/Helper.lua|{helper}\n", std::string(kMain), ""},
      {main + "Lua/App/Helper.lua|{md5}|{size}\n", std::string(kMain),
       "Lua/App/Helper.lua is missing, and the content below holds another copy"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.lines + row.main);
    // Clearing the data folder also removes the record of the last check, so each row is checked
    // afresh.
    fs::remove_all(options.dataFolder);
    Install("Update", row.lines, row.main);
    // A refused update does not stop the program: the package's script runs instead.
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
  // The script behind the link has the listed content, so hash and size would both match and the
  // link alone is the reason for the refusal.
  const std::string elsewhere = folder.Write("elsewhere/App/Main.lua", kMain);
  Install("Update", main);
  // The real folder has to go first, because the link takes its name.
  fs::remove_all(folder / "data/Update/Lua");
  fs::create_directory_symlink(folder / "elsewhere", folder / "data/Update/Lua");
  EXPECT_EQ(Run(), "package");
  EXPECT_THAT(last.output, HasSubstr("Lua is a link"));
  // Refusing the update must not delete anything through the link.
  EXPECT_TRUE(Files::IsFile(elsewhere));
}

TEST_F(UpdateCheckTest, AFileChangedAfterTheCheckIsRefused) {
  const std::string main = "Lua/App/Main.lua|{md5}|{size}\n";
  const std::string changed = "Lua/App/Main.lua has changed since the update was checked";
  // Puts the old modification time back after the change, so that the time cannot be what gives
  // the change away.
  const auto keepingItsTime = [&](const std::function<void()>& change) {
    const fs::file_time_type time = fs::last_write_time(Main());
    change();
    fs::last_write_time(Main(), time);
  };
  // Each row makes one kind of change after a passed check. In "came and went" the folder has been
  // written to, but its list of files is the same again, so the update still runs.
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
         // Content, size and time all stay as they were, so only the identity of the file on disk
         // differs.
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
    // The first start checks the files and leaves a record; the second has to accept that record
    // before the row makes its change.
    ASSERT_EQ(Run(), "update");
    ASSERT_EQ(Run(), "update");
    row.make();
    EXPECT_EQ(Run(), row.refusal.empty() ? "update" : "package");
    EXPECT_THAT(last.output, HasSubstr(row.refusal.empty() ? "from the" : row.refusal));
  }
}

TEST_F(UpdateCheckTest, ABackupIsCheckedBeforeItReplacesTheUpdate) {
  const std::string main = "Lua/App/Main.lua|{md5}|{size}\n";
  // The message names the backup's folder, so it cannot be confused with a refusal of the update
  // itself.
  const std::string refused = fmt::format("The update {} counts as version 0: ", folder / "data/UpdateBackup");
  const struct {
    std::string lines, main, refusal;
  } backups[] = {
      {main, ReplaceAll(kMain, "update", "backup"), "Lua/App/Main.lua does not have the MD5"},
      {main + "Lua/App/Helper.lua|{md5}|{size}\n", std::string(kMain), "Lua/App/Helper.lua is missing"},
      {"Lua/App/Main.lua|{md5}|large\n", std::string(kMain), R"(manifest.txt: "large" is not a 32-bit decimal)"},
  };
  for (const auto& row : backups) {
    SCOPED_TRACE(row.lines + row.main);
    fs::remove_all(options.dataFolder);
    Install("Update", main);
    ASSERT_EQ(Run(), "update");
    Install("UpdateBackup", row.lines, row.main);
    // Run would answer "update" for the backup's script too, so the refusal looked for next is
    // what shows that the backup was not taken.
    EXPECT_EQ(Run(), "update");
    EXPECT_THAT(last.output, AllOf(HasSubstr(refused), HasSubstr(row.refusal)));
    // The refused backup is removed, which is why the next start has nothing to complain about.
    EXPECT_FALSE(fs::exists(folder / "data/UpdateBackup"));
    EXPECT_EQ(Run(), "update");
    EXPECT_THAT(last.output, Not(HasSubstr("counts as version 0")));
  }

  // A sound one replaces it, and the record of its check goes along, so that no start hashes it again.
  Install("UpdateBackup", main);
  EXPECT_EQ(Run(), "update");
  EXPECT_TRUE(Files::IsFile(folder / "data/Update.checked") && !fs::exists(folder / "data/UpdateBackup.checked"));
  // The edit keeps size and time, so the changed script runs only if this start hashes nothing.
  // "from the UPDATE" therefore proves that the backup's record was carried over.
  const fs::file_time_type time = fs::last_write_time(Main());
  folder.Write("data/Update/Lua/App/Main.lua", ReplaceAll(kMain, "update", "UPDATE"));
  fs::last_write_time(Main(), time);
  EXPECT_EQ(Run(), "update");
  EXPECT_THAT(last.output, HasSubstr("from the UPDATE"));

  // So is a backup that the scripts promote and restart on.
  fs::remove_all(options.dataFolder);
  Install("Update", main);
  // Here the host runs inside the test, so that Lua can promote the backup itself.
  ASSERT_TRUE(Start());
  Install("UpdateBackup", main, ReplaceAll(kMain, "update", "backup"));
  Lua("local updates = Zarn.UpdateManager.Instance updates:Clean() updates:CheckBackup() updates:ParseFromWritable() "
      "updates:BundleDiffWritable() updates:PostUpdateFinish()");
  Step();
  EXPECT_EQ(Eval("Zarn.UpdateManager.Instance.Final.Version"), "121");
  EXPECT_EQ(log.Take(refused + "Lua/App/Main.lua does not have the MD5"), 1);
  // The installed script printed once at the first start and once after the restart, so the backup
  // never took its place.
  EXPECT_EQ(log.Take("from the update"), 2);
}

TEST_F(UpdateCheckTest, ARecordThatCannotBeReadOrIsNotWholeCountsAsNone) {
  const std::string record = folder / "data/Update.checked";
  // As a start under another user leaves it, whose files the player may not read.
  std::string whyNot;
  const std::optional<KeptOutUser> player = KeptOutUser::Find(whyNot);
  // An unusable record leads to a full check, not to a refusal. The first two rows leave the files
  // intact, so that check passes; the last also alters the script, so it fails.
  const struct {
    std::string damage;
    std::function<void()> make;
    std::string result;
  } cases[] = {
      {"unreadable", [&] { fs::permissions(record, fs::perms::none); }, "update"},
      {"cut mid-line", [&] { fs::resize_file(record, fs::file_size(record) / 2); }, "update"},
      {"without the line of a file changed since",
       [&] {
         // Cuts out the one line that ends in the script's name. `start` is the position after the
         // previous newline, or 0 when there is none, because npos + 1 wraps to 0.
         const std::string text = Files::ReadText(record);
         const std::size_t line = text.find(" Lua/App/Main.lua\n");
         const std::size_t start = text.rfind('\n', line) + 1;
         Files::Write(record, AsBytes(text.substr(0, start) + text.substr(text.find('\n', line) + 1)));
         folder.Write("data/Update/Lua/App/Main.lua", ReplaceAll(kMain, "update", "UPDATE"));
       },
       "package"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.damage);
    // Root reads any file.
    if (!player && row.damage == "unreadable") {
      std::cout << "The unreadable record is not tried: " << whyNot << "\n";
      continue;
    }
    fs::remove_all(options.dataFolder);
    Install("Update", "Lua/App/Main.lua|{md5}|{size}\n");
    ASSERT_EQ(Run(), "update");
    // The files change hands only after the first start, since that start creates the record.
    if (player) player->Own(folder.Path());
    row.make();
    EXPECT_EQ(Run(player ? player->prefix : ""), row.result);
    if (row.result == "update") {
      EXPECT_THAT(last.output, Not(HasSubstr("counts as version 0")));
    } else {
      EXPECT_THAT(last.output, HasSubstr("Lua/App/Main.lua does not have the MD5"));
    }
  }
}

}  // namespace
