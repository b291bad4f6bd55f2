// The screens that need a server, and the workshop, as a player works them.

#include <filesystem>

#include "platform/base/files.h"
#include "rig/finger.h"
#include "rig/host_test.h"
#include "rig/picture.h"
#include "rig/programs.h"
#include "rig/web_servers.h"

namespace {

using testing::HasSubstr;

// Starts without a server, so a test can first see how a screen copes alone and then call
// StartServer. The ports are chosen beforehand, which lets the game know the addresses before
// anything listens there.
class ServiceScreensTest : public HostTest {
 protected:
  ServiceScreensTest() {
    CopyFromRepository("sample", ".");
    Files::CreateFolder(folder / "site");
    setenv("SAMPLE_WEB_ADDRESS", fmt::format("http://127.0.0.1:{}", webPort).c_str(), 1);
    setenv("SAMPLE_GAME_PORT", std::to_string(gamePort).c_str(), 1);
  }

  // The variables belong to the whole process and would otherwise reach the tests that run after
  // this one.
  ~ServiceScreensTest() override {
    unsetenv("SAMPLE_WEB_ADDRESS");
    unsetenv("SAMPLE_GAME_PORT");
  }

  // Leaves the opened screen in the Lua global "view", which the later checks read. Opening
  // another screen replaces it.
  void Open(std::string_view screen) {
    Lua(fmt::format("view = require('App.Screens').Open('{}')", screen));
    Step(2);
  }

  void StartServer() {
    server.emplace(std::vector<std::string>{ProgramPath("zarn-sample-server"), "--root", folder / "site", "--http-port",
                                            std::to_string(webPort), "--rpc-port", std::to_string(gamePort)});
    // One line for each of the two ports. Reading both holds the test back until the server has
    // announced them.
    server->ReadLine();
    server->ReadLine();
  }

  // The text is put into a quoted Lua pattern, so a quote in it would break the script, and
  // characters such as "." or "-" would not stand for themselves.
  bool StatusComesTo(std::string_view text) { return StepUntil(fmt::format("view.status.text:find('{}')", text)); }

  const int webPort = FreePort();
  const int gamePort = FreePort();
  std::optional<BackgroundProgram> server;
};

TEST_F(ServiceScreensTest, TheUpdateBringsNewScriptsAndANewSky) {
  // The sample is packed twice, as it is and with the update laid over it, and the published
  // update is made from the two packages. Copying the sample back and writing version 1 then makes
  // the game the old one again.
  Pack();
  std::filesystem::rename(options.packagePath, folder / "old.zip");
  CopyFromRepository("sample/update", ".");
  Pack();
  const auto published = RunCommand(
      fmt::format("cd {} && {} site/update game.zip old.zip", folder.Path(), RepositoryPath("tools/make_update.sh")));
  ASSERT_EQ(published.status, 0) << published.output;
  CopyFromRepository("sample", ".");
  Write("assets/manifest.txt", "version=1");

  Open("Update");
  // The first check has no server to ask. The same button then tries again once there is one.
  StatusComesTo("did not get through");
  StartServer();
  Finger().Tap(Finger::On("Panel/Button"));
  StatusComesTo("Version 2 is waiting");
  // The colour of one point of the sky before the update, compared at the end with the same point
  // after it.
  const Engine::Color32 dusk = Picture::OfNextFrame().At(20, 300);

  Finger().Tap(Finger::On("Panel/Button"));
  StatusComesTo("Done");
  EXPECT_EQ(Number("view.bar.value"), 1);
  // Drawing the wait would only cost time.
  Step(1, 1);
  // The restart replaces the Lua state and its globals with it, so the missing "view" is the sign
  // that the new scripts are running.
  StepUntil("not view");
  // The new state has no "view" of its own, so it is found again through an object of the screen
  // now showing.
  Lua("view = Engine.SceneObject.Find('Panel/Version'):GetComponentInParent(typeof(Zarn.LuaViewBehaviour))");
  StatusComesTo("latest version");
  EXPECT_EQ(Eval("view.version.text"), "Version 2: Aurora");
  EXPECT_THAT(Picture::OfNextFrame().At(20, 300), testing::Not(IsColor(dusk.r, dusk.g, dusk.b, 20)));
}

TEST_F(ServiceScreensTest, TheAccountWorksWithoutAServerAndFindsItLater) {
  Open("Account");
  Finger().Tap(Finger::On("Buttons/SignIn"));
  StatusComesTo("cannot be reached");
  // Sharing and the ad are answered while no server runs, unlike the sign-in.
  Finger().Tap(Finger::On("Buttons/Share"));
  StatusComesTo("friends");
  Finger().Tap(Finger::On("Buttons/Ad"));
  StatusComesTo("Thank you");
  EXPECT_EQ(Eval("view.wishes.text"), "1");

  StartServer();
  // The screen has stayed open since the failure, so a second tap has to be enough to find the
  // server.
  Finger().Tap(Finger::On("Buttons/SignIn"));
  StatusComesTo("Welcome");
  EXPECT_EQ(Eval("view.rank.text, view.coins.text"), "Lamplighter, level 12 2450");

  // Ends the server while the player is signed in. The next sign-in must report this and not
  // repeat the earlier welcome.
  server.reset();
  Finger().Tap(Finger::On("Buttons/SignIn"));
  StatusComesTo("cannot be reached");

  // An answer that comes after the screen has gone troubles nobody.
  Finger().Tap(Finger::On("Buttons/Ad"));
  Open("Menu");
  // Gives the late answer frames to arrive in.
  Step(20);
}

TEST_F(ServiceScreensTest, TheListsFetchTheirRows) {
  Open("Mail");
  StepUntil("view.notice.text:find('cannot be reached')");

  // The mail's answer comes after its screen has gone, and must not be taken for the bag's.
  StartServer();
  Open("Mail");
  Open("Bag");
  StepUntil("view.fetch.isDone");
  // Eval joins several results with a space: 238 items, then the title "Moon leaf".
  EXPECT_EQ(Eval("#view.items, view.title.text"), "238 Moon leaf");
}

TEST_F(ServiceScreensTest, TheWorkshopAnswersEveryGesture) {
  Open("Workshop");
  Finger left(0), right(1);
  // A pinch outwards: the fingers land close together, then go 60 to the left and 150 to the
  // right, which widens the gap by 210. The left one stays down while the right one moves, or
  // there would be no second finger to measure against.
  left.Press(Finger::On("Chart/View", {0.45f, 0.5f}));
  right.Press(Finger::On("Chart/View", {0.55f, 0.5f}));
  left.MoveBy({-60, 0}, 4);
  right.MoveBy({150, 0}, 8).Release();
  left.Release();
  const double pinched = Number("view.chart.content.localScale.x");
  EXPECT_GT(pinched, 1.3);
  Finger().Tap(Finger::On("Chart/ZoomOut")).Hold(15);
  EXPECT_LT(Number("view.chart.content.localScale.x"), pinched);

  // A drag across the chart turns the page, which the tabs must follow.
  Finger().Drag(Finger::On("Chart/Hint"), Finger::On("Chart/View")).Hold(20);
  EXPECT_EQ(Eval("view.tab1.isOn, view.tab2.isOn"), "false true");
  Finger().Drag(Finger::On("Tray/potion"), Finger::On("Sockets/Left")).Hold(1);
  Finger().Drag(Finger::On("Tray/leaf"), Finger::On("Charms/Web")).Hold(1);
  EXPECT_EQ(Eval("unpack(view.values)"), "7 5 3 3 3");

  Finger().Tap(Finger::On("Tabs/Chart")).Hold(20).Tap(Finger::On("Tabs/Flame")).Hold(40);
  EXPECT_EQ(Eval("view.pager:LuaCurPage()"), "3");
  // Thirty frames are too short a hold: the ring falls back to 0 and nothing pops up. Eighty are
  // enough.
  Finger().Press(Finger::On("Flame/Wick")).Hold(30).Release();
  EXPECT_EQ(Eval("view.popup.activeSelf, view.ring.fillAmount"), "false 0");
  Finger().Press(Finger::On("Flame/Wick")).Hold(80).Release();
  EXPECT_THAT(Eval("view.verdict.text"), HasSubstr("glow of 7"));

  // The pop-up shields all that is behind it, the header included.
  Finger().Tap(Finger::On("Header/Back"));
  // This finds its button only if the tap on Back did not leave the workshop.
  Finger().Tap(Finger::On("Card/Close"));
  EXPECT_EQ(Eval("view.popup.activeSelf"), "false");
}

}  // namespace
