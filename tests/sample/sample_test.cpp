/*
 * Judges the sample from two sides. The tour and the click run the play script as a child process
 * and read its status, output and pictures, while the other two tests start the game in the
 * fixture's own host and tap through its screens. Those two copy the sample into the fixture's
 * folder first and start the game twice, so that what the first start saved meets the second.
 */
#include <filesystem>
#include <regex>

#include "platform/base/files.h"
#include "platform/base/text.h"
#include "rig/finger.h"
#include "rig/host_test.h"
#include "rig/programs.h"

namespace {

using testing::HasSubstr;
using testing::Not;

class SampleTest : public HostTest {
 protected:
  // Gives the start of a shell command, so a caller can put variables before it and options after
  // it.
  static std::string Play() { return fmt::format("{} {}", RepositoryPath("sample/play.sh"), Files::ProgramFolder()); }
};

TEST_F(SampleTest, TheTourShowsEveryScreenWithoutComplaint) {
  const auto result = RunCommand(
      fmt::format("SAMPLE_TOUR=1 {} --headless --fixed-time --size 667x375 --data {}", Play(), options.dataFolder));
  EXPECT_EQ(result.status, 0) << result.output;
  // On a machine that cannot show web pages, the notices go without theirs, and the one warning says why.
  const std::string output = std::regex_replace(result.output, std::regex("Warning: WebView: web pages cannot.*"), "");
  EXPECT_THAT(output, Not(testing::ContainsRegex("(Warning|Error|Exception): ")));
  // The expected pictures follow from the screens' scripts, so a new screen that the tour misses
  // fails here: Menu.lua would need tour-menu.png.
  for (const auto& script : std::filesystem::directory_iterator(RepositoryPath("sample/assets/Lua/Screens"))) {
    const std::string picture =
        fmt::format("{}/tour-{}.png", options.dataFolder, ToLower(script.path().stem().string()));
    EXPECT_TRUE(Files::IsFile(picture)) << picture;
  }
}

TEST_F(SampleTest, TheChosenLanguageShowsAtOnceAndAfterTheNextStart) {
  CopyFromRepository("sample", ".");
  ASSERT_TRUE(Start());
  Step(2);
  const auto textOf = [this](std::string_view path) {
    return Eval(fmt::format("Engine.SceneObject.Find('{}'):GetComponent(typeof(Engine.UI.Text)).text", path));
  };
  Finger().Tap(Finger::On("Title/Settings"));
  Finger().Tap(Finger::On("Panel/Arabic"));
  // Going through Arabic makes the open screen change its language twice, and the last choice must
  // win.
  Finger().Tap(Finger::On("Panel/Chinese"));
  EXPECT_EQ(textOf("Header/Title"), "设置");

  ASSERT_TRUE(Start());
  EXPECT_EQ(textOf("Title/Play/Text"), "开始");
}

TEST_F(SampleTest, OnlyTheFirstGameOpensWithTheFilmWhichCanBeSkipped) {
  CopyFromRepository("sample", ".");
  for (const bool first : {true, false}) {
    ASSERT_TRUE(Start());
    Step(2);
    Finger().Tap(Finger::On("Title/Play")).Hold(2);
    // The loop variable is also the expectation: the film is there in the first round and absent
    // in the second, yet both must reach the menu.
    ASSERT_EQ(Engine::SceneObject::Find("Film/Projector") != nullptr, first);
    if (first) Finger().Tap(Finger::On("Film/Skip")).Hold(2);
    EXPECT_EQ(log.Take("Opened Menu"), 1);
  }
}

// The loop also ends when the background job has died, so a game that fails to start cannot hang
// the test. The signal goes to the host below the script, not to the script, and the wait lets the
// script finish before the log is printed.
TEST_F(SampleTest, AClickInARealWindowOpensTheSettings) {
  // The click is repeated until the game is there to take it.
  const std::string script = folder.Write("click.sh", fmt::format(R"(
    log={1}/output
    {0} --size 667x375 --frames 20000 --data {1} >$log &
    until grep -q "Opened Settings" $log || ! kill -0 $!; do
      xdotool search --name lanternisles mousemove --window %1 333 270 click 1
      sleep 0.3
    done
    pkill -TERM -P $! -x zarn-host
    wait
    cat $log)",
                                                                  Play(), options.dataFolder));
  // With an authority file of its own, the server leaves nothing in the temporary folder to clean up.
  const auto result =
      RunCommand(fmt::format("env -u SDL_VIDEODRIVER xvfb-run -a -f {} bash {}", folder / "Xauthority", script));
  EXPECT_THAT(result.output, HasSubstr("Opened Settings"));
}

}  // namespace
