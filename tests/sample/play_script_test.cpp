// The script that packs, serves and plays the sample, when something fails or a Ctrl-C comes.

#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <set>
#include <thread>

#include "platform/base/files.h"
#include "rig/background_program.h"
#include "rig/programs.h"
#include "rig/temp_folder.h"

namespace {

namespace fs = std::filesystem;

class PlayScriptTest : public testing::Test {
 protected:
  PlayScriptTest() {
    // The programs in a folder of their own, beside which the tour leaves its pictures.
    Files::CreateFolder(folder / "bin");
    for (const char* program : {"zarn-pack", "zarn-host", "zarn-sample-server"})
      fs::create_symlink(ProgramPath(program), folder / fmt::format("bin/{}", program));
    Files::CreateFolder(folder / "tmp");
  }

  /// Without a display and options, the script tours the screens; its work folder is in tmp.
  std::vector<std::string> Play() const {
    return {"env",
            "-u",
            "DISPLAY",
            "-u",
            "WAYLAND_DISPLAY",
            "TMPDIR=" + folder / "tmp",
            RepositoryPath("sample/play.sh"),
            folder / "bin"};
  }

  bool LeftNothing() const { return fs::is_empty(folder / "tmp"); }

  const TempFolder folder;
};

TEST_F(PlayScriptTest, AFailureLeavesNothingBehindAndEndsTheScriptWithItsOwnStatus) {
  // A program that fails before the server starts, and the server.
  const std::pair<const char*, int> failures[] = {{"zarn-pack", 4}, {"zarn-sample-server", 1}};
  for (const auto& [program, status] : failures) {
    SCOPED_TRACE(program);
    fs::remove(folder / fmt::format("bin/{}", program));
    const std::string replaced = folder.Write(fmt::format("bin/{}", program), "#!/bin/sh\nexit 4\n");
    chmod(replaced.c_str(), 0755);
    std::string command;
    for (const std::string& word : Play()) command += " '" + word + "'";
    EXPECT_EQ(RunCommand(command).status, status);
    EXPECT_TRUE(LeftNothing());
    fs::remove(replaced);
    fs::create_symlink(ProgramPath(program), replaced);
  }
}

TEST_F(PlayScriptTest, ACtrlCAtAnyMomentLeavesNothingBehindAndClaimsNoTour) {
  // The moment is so long after the so-manieth program of that name has started.
  struct Moment {
    const char* program;
    std::size_t count;
    int milliseconds;
  };
  const Moment moments[] = {{"zarn-pack", 1, 0},       {"zarn-pack", 2, 0}, {"zarn-pack", 2, 300},
                            {"zarn-sample-ser", 1, 0}, {"zarn-host", 1, 0}, {"zarn-host", 1, 3000}};
  const std::string claim = fmt::format("There is no display, so the sample toured its screens. The pictures are in {}",
                                        (fs::canonical(folder.Path()) / "tour").native());
  for (const auto& [program, count, milliseconds] : moments) {
    SCOPED_TRACE(fmt::format("{} ms after {} number {}", milliseconds, program, count));
    BackgroundProgram play(Play(), folder / "errors.txt", BackgroundProgram::Session::Own);
    std::set<std::string> started;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (started.size() < count && std::chrono::steady_clock::now() < end) {
      for (const std::string& process : play.Others()) {
        if (process.ends_with(fmt::format(" ({})", program))) started.insert(process);
      }
    }
    ASSERT_EQ(started.size(), count);
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    play.SignalGroup(SIGINT);
    EXPECT_FALSE(play.SkipPast(claim));
    EXPECT_EQ(play.Wait(std::chrono::seconds(30)), 128 + SIGINT);
    EXPECT_THAT(play.Others(), testing::IsEmpty());
    EXPECT_TRUE(LeftNothing());
  }
}

}  // namespace
